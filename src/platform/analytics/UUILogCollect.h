#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Listens to the engine's log. It reports grave failures to the account SDK and, in the editor and on test
/// channels, collects errors in a file for the testers.
class UUILogCollect : public engine::Component {
public:
    /// Null when the scene has none.
    static engine::Ref<UUILogCollect> Instance();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void ParseLog(const std::string& condition, const std::string& stackTrace, engine::LogKind type) const;
    /// File errors are swallowed: logging never fails the game.
    void WriteToFile(const std::string& message) const;

    /// Follows the server parameter "logCollect".
    bool NeedSendToServer = true;

private:
    int listenerToken = 0;
};

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// A page or question of the local services. It is none of the game's screens: it lies above them, takes the back
/// key from them, and outlasts scene loads.
class ServiceDialog : public engine::Component {
public:
    static void Describe(engine::Type<ServiceDialog>& type);
    /// Throws when the template is missing or is no such dialog.
    static engine::Ref<ServiceDialog> Open(const std::string& templatePath, engine::Ref<engine::Node> root);

    void SetTexts(const std::string& titleText, const std::string& bodyText);

    engine::Action onConfirm;
    /// Called once, when the dialog begins to close, however it is closed.
    engine::Action onClose;

private:
    void Confirm();
    void Close();

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> body;
    bool closing = false;
};

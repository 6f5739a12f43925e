#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Keeps a screen's analytics id on the page stack while the screen is shown.
class ULogPage : public engine::Component {
public:
    static void Describe(engine::Type<ULogPage>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Must be positive.
    int pageId = 0;
    /// The page's name, for designers.
    std::string CN_Name;
};

#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Plays a sound on every click of the button on its own object.
class ButtonSound : public engine::Component {
public:
    static void Describe(engine::Type<ButtonSound>& type);

    void OnCreate() override;

    std::string SoundName = "按钮点击音效";
};

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

/// A flip-book: cycles its object's image through a list of sprite names, in real time.
class SpriteFrameAnim : public engine::Component {
public:
    static void Describe(engine::Type<SpriteFrameAnim>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Seconds per picture.
    float frameSpeed = 0.2f;
    std::vector<std::string> spriteArr;
    engine::Ticker time;
    size_t spIndex = 0;
};

#pragma once

// Components for trying out the timing of an animation. No shipped template carries them.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"

/// One step of a `TestPlayerControl`.
struct AnimVO {
    static void Describe(engine::Type<AnimVO>& type);

    /// Its length in seconds.
    float time = 0.0f;
    /// The animator state that it starts; empty for none.
    std::string anim;
    /// Whose position and rotation are the goal; null to stay.
    engine::Ref<engine::Node> trans;
};

/// Walks its object through a list of goals, round and round.
class TestPlayerControl : public engine::Component {
public:
    static void Describe(engine::Type<TestPlayerControl>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<engine::Animator> anim;
    std::vector<AnimVO> voList;

private:
    size_t ind = 0;
    /// Where the step began.
    engine::Vec2 oldVec;
    engine::Vec3 oldRot;
    float time = 0.0f;
};

/// A stopwatch in game time.
class TimeTool : public engine::Component {
public:
    static void Describe(engine::Type<TimeTool>& type);

    /// Notes the time since the last mark and starts again. In an editor it also stops the game's time.
    void PauseHandler();

    void OnFrame() override { time += engine::Time::Delta(); }

    float time = 0.0f;
    std::vector<float> timeList;
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

/// Counts whole seconds down on its object's image, with the sprites named by the numbers. Each shrinks away.
class CountDownTime : public engine::Component {
public:
    static void Describe(engine::Type<CountDownTime>& type);

    /// At 0 it hides its object and calls `onTimeEnd`. A `time` of 0 or less is shown but never ends.
    void SetCountDownTime(int time, float scale, engine::Action onTimeEnd);
    /// Shows the number and starts its shrinking.
    void SetScale(int time);

    void OnFrame() override;

private:
    int initTime = 0;
    float initScale = 0.0f;
    engine::Action OnTimeEnd;
    float scaleTime = 1.0f;
    engine::Ticker delTime;
    engine::Tween shrink;
};

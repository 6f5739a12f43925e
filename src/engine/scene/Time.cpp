/*
 * Holds the game's clock in one shared state and gathers frame time towards fixed steps. `Advance`
 * sets the values that the getters return until its next call, so a changed scale shows in `Delta`
 * only from the next frame on.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/core/Slots.h"

namespace engine {
namespace {

struct TimeState {
    float delta = 0.0f, unscaledDelta = 0.0f, scale = 1.0f;
    double now = 0.0, real = 0.0;
    std::int64_t frames = 0;
};

}  // namespace

float Time::Delta() {
    return Slot<TimeState>().delta;
}
float Time::UnscaledDelta() {
    return Slot<TimeState>().unscaledDelta;
}
float Time::Now() {
    return static_cast<float>(Slot<TimeState>().now);
}
float Time::Real() {
    return static_cast<float>(Slot<TimeState>().real);
}
std::int64_t Time::FrameCount() {
    return Slot<TimeState>().frames;
}
float Time::Scale() {
    return Slot<TimeState>().scale;
}
void Time::SetScale(float scale) {
    Slot<TimeState>().scale = std::max(0.0f, scale);
}

void Time::Advance(float realSeconds) {
    TimeState& time = Slot<TimeState>();
    time.unscaledDelta = std::clamp(realSeconds, 0.0f, LongestFrame);
    // With a frame of 2 s and a scale of 0.5, `unscaledDelta` is 1/3 and `delta` 1/6; `now` grows
    // by that 1/6, but `real` by the full 2.
    time.delta = time.unscaledDelta * time.scale;
    time.now += time.delta;
    time.real += realSeconds;
    ++time.frames;
}

bool Ticker::Tick(float seconds, float step) {
    // Frame lengths are floats, whose sum falls a hair short of the step that they make.
    constexpr double Slack = 1e-6;
    // With a step of 1 and 0.9 gathered, a frame of 0.3 makes 1.2: a step is taken and 0.2 stays.
    // A frame of 5 counts as 1 and leaves 0.9.
    gathered = std::min<double>(gathered, step) + std::clamp<double>(seconds, 0.0, step);
    if (gathered < step - Slack) return false;
    gathered = std::max(0.0, gathered - step);
    return true;
}

}  // namespace engine

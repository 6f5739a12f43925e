#pragma once

#include <cstdint>

namespace engine {

/// Frame time, in seconds. The wall clock is `Clock`.
class Time {
public:
    /// A longer frame counts as this long for the game, so that a stall does not skip play.
    static constexpr float LongestFrame = 1.0f / 3.0f;

    /// Length of this frame, clamped and scaled.
    static float Delta();
    /// Length of this frame, clamped but not scaled.
    static float UnscaledDelta();
    /// Sum of all `Delta`s.
    static float Now();
    /// Time since start, neither clamped nor scaled.
    static float Real();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class World;
    static void Advance(float realSeconds);
};

}  // namespace engine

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

/// Gathers frame time towards a fixed step, such as a second of a countdown. A frame counts for at most one step, so
/// that a stall takes one step and skips none; what a frame brings beyond its step is kept for the next one, so that
/// sixty frames of 1/60 s make a second.
class Ticker {
public:
    explicit Ticker(float gathered = 0.0f) : gathered(gathered) {}

    /// Adds `seconds`; true when a whole `step` has gathered, which is then taken.
    bool Tick(float seconds, float step = 1.0f);
    /// Sets what has gathered so far; a whole step, or more, lets the next frame take one.
    void Set(float seconds) { gathered = seconds; }

private:
    double gathered = 0.0;
};

}  // namespace engine

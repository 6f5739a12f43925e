/*
 * Maps progress to eased progress, either by a named formula or by a line through keys. The basic
 * shapes all start slowly, and Out and InOut build the other variants by mirroring them. Evaluate
 * deals with both ends before it picks a shape, so the formulas need not be exact there.
 */
#include "engine/anim/Ease.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {
namespace {

// With this factor Back dips to about -0.1, near t = 0.42, before it rises.
constexpr float Overshoot = 1.70158f;

float Sine(float t) {
    return 1.0f - std::cos(t * Pi / 2.0f);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Back(float t) {
    return t * t * ((Overshoot + 1.0f) * t - Overshoot);
}
// InOut halves its shape, so this one dips to about -0.2 to leave the same tenth as Back.
float WideBack(float t) {
    return t * t * ((Overshoot * 1.525f + 1.0f) * t - Overshoot * 1.525f);
}

float Out(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}
// The halves meet at 0.5 because each shape reaches 1 at its end. With Quad, 0.25 gives 0.125 and
// 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

/// A fall, then three ever smaller hops.
float Bounce(float t) {
    const float x = t * 2.75f;
    // All pieces are the same parabola, shifted so that neighbours meet at height 1, at x = 1, 2
    // and 2.5.
    const auto hop = [x](float centre, float lowest) { return Quad(x - centre) + lowest; };
    if (x < 1.0f) return hop(0.0f, 0.0f);
    if (x < 2.0f) return hop(1.5f, 0.75f);
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Also what lets Step arrive at 1, and OutElastic end on exactly 1 rather than slightly off
    // it.
    if (t <= 0.0f || t >= 1.0f) return Clamp01(t);
    // clang-format off
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return (1.0f - std::cos(t * Pi)) / 2.0f;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(WideBack, t);
        case Ease::OutElastic: return 1.0f - std::exp2(-10.0f * t) * std::cos(t * 2.0f * Pi / 0.3f);
        case Ease::OutBounce: return Bounce(t);
        case Ease::Step: return 0.0f;
    }
    // clang-format on
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // `next` is the first key later than `time`, so the span used below is above zero.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (next == 0 || next == keys.size()) return next == 0 ? keys.front().value : keys.back().value;

    // A cubic whose slope at each key is that of the line through its neighbours, and level at a peak or a dip.
    const auto slope = [this](std::size_t i) {
        // An end key stands in for its missing neighbour, which leaves the slope of its only
        // segment.
        const Key &before = keys[i > 0 ? i - 1 : i], &after = keys[std::min(i + 1, keys.size() - 1)];
        const bool turns = (keys[i].value - before.value) * (after.value - keys[i].value) < 0.0f;
        return turns ? 0.0f : (after.value - before.value) / (after.time - before.time);
    };
    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span;
    // A smooth step plus a slope term that vanishes at both keys. For keys (0, 0), (1, 1), (2, 0),
    // time 0.5 gives 0.5 + 0.125 = 0.625.
    return Lerp(from.value, to.value, t * t * (3.0f - 2.0f * t)) +
           span * t * (1.0f - t) * (slope(next - 1) * (1.0f - t) - slope(next) * t);
}

}  // namespace engine

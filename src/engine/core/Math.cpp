/*
 * Rounds floats to ints, reads colours from text, and inverts and bounds plane transforms. The
 * rounding functions choose the whole number and leave range and NaN to Saturate.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

int Saturate(float whole) {
    if (std::isnan(whole)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, because a float cannot hold the largest int exactly and casting a value
    // beyond the range is undefined.
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}
int TruncateToInt(float value) {
    return Saturate(std::trunc(value));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        case 3:
            // Spreads the digits out, then doubles each: 0xabc becomes 0x0a0b0c, and times 0x11
            // that is 0xaabbcc.
            return Rgb(((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11);
        case 6:
            return Rgb(value);
        case 8:
            return Rgb(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255.0f);
        default:
            return std::nullopt;
    }
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = Determinant();
    // The negated comparison refuses a NaN determinant too.
    if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Needs the inverted axes set above. With scale 2 and origin (10, 0) the axes halve and the
    // origin becomes (-5, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Each side adds the absolute reach of both axes, so a quarter turn makes a 4 by 2 rectangle 2
    // wide and 4 high.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2.0f, center.y - height / 2.0f, width, height};
}

}  // namespace engine

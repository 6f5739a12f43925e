/*
 * Pins down how floats become whole numbers at halves, out of range and for NaN, and which colour
 * texts parse.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Math, RoundsHalvesToEvenAndSurvivesWildValues) {
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {1e20f, 2147483647}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, TruncatesTowardZeroAndSaturates) {
    // The lowest int is written as a subtraction because the literal 2147483648 does not fit an
    // int.
    const std::pair<float, int> cases[] = {
        {2.9f, 2}, {-2.9f, -2}, {3e9f, 2147483647}, {-3e9f, -2147483647 - 1}, {NAN, 0}};
    for (const auto& [value, truncated] : cases) EXPECT_EQ(TruncateToInt(value), truncated) << value;
}

TEST(Math, ParsesColours) {
    // In the short form each digit is doubled; in the eight-digit form the last pair is the alpha.
    EXPECT_EQ(Color::Parse("#f80"), Color::Rgb(0xff8800));
    EXPECT_EQ(Color::Parse("#4a2c1d00"), Color::Rgb(0x4a2c1d).WithAlpha(0.0f));
    for (const char* bad : {"", "#", "red", "#12345", "#12345g"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace engine

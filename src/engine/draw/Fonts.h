#pragma once

#include <memory>

#include "engine/draw/Bitmap.h"

namespace engine {

enum class FontStyle { Bold, Normal };
constexpr const char* EnumNames(FontStyle) {
    return "Bold Normal";
}

/// The game's typefaces: a rounded Latin one in two weights, and a Chinese one for the glyphs that it lacks.
/// Measures are for size 1 and unhinted, so that a text is laid out alike in every window.
class Fonts {
public:
    /// Baseline to baseline.
    static constexpr float kLineHeight = 1.25f;
    /// From the top of a line to its baseline, chosen so that capitals and digits sit in the line's middle.
    static constexpr float kAscent = 0.975f;

    struct Glyph {
        /// White, cropped to the ink; empty for a blank.
        Bitmap bitmap;
        /// From the pen on the baseline to the bitmap's top left corner, in pixels, y up.
        float left = 0;
        float top = 0;
    };

    /// Throws std::runtime_error when a font is not installed.
    Fonts();
    ~Fonts();
    static Fonts& Shared();

    /// Whether any of the typefaces can draw the character.
    bool HasGlyph(char32_t code) const;
    float Advance(char32_t code, FontStyle style);
    /// With an `outline`, the glyph grown by that many pixels on every side.
    Glyph Render(char32_t code, FontStyle style, int pixelSize, int outline);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Fonts.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr const char* EnumNames(Align) {
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

/// The point of a box that `align` names, as shares of its width and height from the bottom left.
Vec2 AlignPoint(Align align);

struct TextStyle {
    float size = 28;
    FontStyle font = FontStyle::Bold;
    Align align = Align::Center;
    float lineSpacing = 1;
    bool wrap = true;
    /// Shrinks the text until it fits its box, but not below `minSize`.
    bool bestFit = true;
    float minSize = 12;
    /// Drops the lines that do not fit under the first.
    bool truncate = false;
    /// Reads <color=#rrggbb>, <size=N>, <b> and <quad size=N width=RATIO/>; anything else is shown as written.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 text set into a box. Lines break at blanks, beside Chinese characters and, failing that, anywhere. A
/// paragraph's last line holds more than a single character wherever the line above can spare one.
struct TextLayout {
    struct Glyph {
        char32_t code;
        /// On the baseline.
        Vec2 pen;
        float size;
        FontStyle font;
        std::optional<Color> color;
    };

    /// A side of the box that is 0 or less sets no limit.
    static TextLayout Make(std::string_view text, const TextStyle& style, const Rect& box);

    /// Without blanks.
    std::vector<Glyph> glyphs;
    /// The room kept for each <quad> tag, in text order; tags on dropped lines have none.
    std::vector<Rect> placeholders;
    Vec2 extent{0, 0};
    /// The size that best fit chose.
    float size = 0;
    int lineCount = 0;
};

}  // namespace engine

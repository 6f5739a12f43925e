/*
 * Sets a text in three stages: tags and characters become measured items, items are gathered into
 * lines, and lines are placed in the box as glyphs and placeholder rectangles. Items are measured
 * once, at the style's full size. Best fit breaks the same items again for each smaller size,
 * widening the room instead of shrinking the items, so line measures stay in full-size units until
 * they are multiplied by the scale. In the box y runs upwards, and lines are placed from the top
 * down.
 */
#include "engine/draw/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/draw/Utf8.h"

namespace engine {
namespace {

// The Unicode object replacement character, standing for a quad tag among the letters.
constexpr char32_t kPlaceholder = 0xFFFC;
/// A box that was sized to a text's own extent must hold it despite rounding.
constexpr float kSlack = 0.01f;

/// A character or a placeholder, measured at the style's full size.
struct Item {
    char32_t code;
    float size;
    // Already multiplied by the size; 0 for a line feed.
    float advance;
    FontStyle font;
    std::optional<Color> color;
    /// The coloured run that the item belongs to, numbered from 1 in text order; 0 outside any.
    int run;
};

struct Line {
    // A half-open range of items. Blanks at the end are left out, so `end` may lie before the next
    // line's `begin`.
    std::size_t begin, end;
    float width;
    /// Of the tallest item, and of the tallest letter.
    float size, letterSize;
};

struct Lines {
    std::vector<Line> lines;
    // Tells best fit that the width was too small even if each piece now fits.
    bool splitAWord = false;
};

/// The number after `key` in a tag.
float Attribute(std::string_view tag, std::string_view key, float fallback) {
    const std::size_t at = tag.find(key);
    // On a malformed number from_chars leaves its target alone, so the fallback stands.
    if (at != std::string_view::npos) std::from_chars(tag.data() + at + key.size(), tag.data() + tag.size(), fallback);
    return fallback;
}

// Turns text into items with a stack for each kind of setting. The bottom entry is the style's own
// value and is not popped, so `back()` is valid however many closing tags the text has.
class Reader {
public:
    explicit Reader(const TextStyle& style) : style(style), sizes{style.size}, fonts{style.font} {}

    std::vector<Item> Read(std::string_view text) {
        while (!text.empty()) {
            // A '<' with no '>' after it, or with an unknown tag, is taken below as a plain
            // character, and reading goes on just behind it: "<c>" becomes three items.
            const std::size_t close = style.richText && text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            const char32_t code = Utf8::TakeFirst(text);
            if (code == '\n') {
                // A line feed stays among the items with no width, as BreakLines ends paragraphs
                // on it. Other control characters are dropped, except the tab, which becomes a
                // blank.
                Add(code, sizes.back(), 0);
            } else if (code >= ' ' || code == '\t') {
                const char32_t shown = code == '\t' ? ' ' : code;
                Add(shown, sizes.back(), Fonts::Shared().Advance(shown, fonts.back()) * sizes.back());
            }
        }
        return std::move(items);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "/color") {
            // A colour tag pushes on both stacks, so both must be popped together. After a nested
            // tag, the outer run's number applies again.
            Pop(runs);
            return Pop(colors);
        }
        if (tag == "/size") return Pop(sizes);
        if (tag == "/b") return Pop(fonts);
        if (tag == "b") {
            fonts.push_back(FontStyle::Bold);
        } else if (tag.starts_with("size=")) {
            sizes.push_back(std::max(1.0f, Attribute(tag, "size=", sizes.back())));
        } else if (tag.starts_with("color=")) {
            const std::optional<Color> color = Color::Parse(tag.substr(6));
            // An unreadable colour repeats the current one, so that its closing tag still has an
            // entry of its own to pop.
            colors.push_back(color ? color : colors.back());
            runs.push_back(++runCount);
        } else if (tag.starts_with("quad ") && tag.ends_with('/')) {
            // The height falls back to the current text size and the width is a ratio of it: size
            // 40 with width 1.5 reserves 60 by 40.
            const float height = Attribute(tag, " size=", sizes.back());
            Add(kPlaceholder, height, height * Attribute(tag, " width=", 1));
        } else {
            return false;
        }
        return true;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    void Add(char32_t code, float size, float advance) {
        items.push_back({code, size, advance, fonts.back(), colors.back(), runs.back()});
    }

    const TextStyle& style;
    std::vector<float> sizes;
    std::vector<FontStyle> fonts;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<int> runs{0};
    int runCount = 0;
    std::vector<Item> items;
};

/// Never the first of a line.
constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）》」』”’…,.!?:;)%";

bool IsDigit(char32_t code) {
    return (code >= '0' && code <= '9') || (code >= U'０' && code <= U'９');
}

/// A digit, or a Chinese numeral, counting words such as 两 and 几 among them.
bool IsNumeral(char32_t code) {
    constexpr std::u32string_view kNumerals = U"〇零一二三四五六七八九十百千万两几半";
    return IsDigit(code) || kNumerals.find(code) != kNumerals.npos;
}

// The rules go from strongest to weakest. Letters and digits of a Latin text part only after a
// blank or a hyphen, while an ideograph may part from either neighbour unless an earlier rule
// forbids it.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverLast = U"（《「『“‘(";
    constexpr char32_t kFirstIdeograph = 0x2E80;
    // Only the last of several blanks allows a break, so the whole gap stays on the upper line,
    // where it is trimmed.
    if (before == ' ') return after != ' ';
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    // A number keeps its measure word ("3个", "一片", "一下") and its ordinal sign ("第1", "第三").
    if (IsNumeral(before) && after >= kFirstIdeograph) return false;
    if (before == U'第' && IsNumeral(after)) return false;
    return before == '-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// The width of each coloured run, by its number.
std::vector<float> RunWidths(const std::vector<Item>& items) {
    // Entry 0 gathers what lies outside any run, so that run numbers can serve as indexes.
    std::vector<float> widths(1, 0.0f);
    for (const Item& item : items) {
        if (item.run >= static_cast<int>(widths.size())) widths.resize(item.run + 1, 0.0f);
        widths[item.run] += item.advance;
    }
    return widths;
}

// Fills each line until the next item would overflow, then goes back to the last permitted break.
// `maxWidth` is in full-size units and may be infinite, in which case only line feeds end a line.
Lines BreakLines(const std::vector<Item>& items, float maxWidth, float baseSize) {
    Lines result;
    const auto makeLine = [&](std::size_t begin, std::size_t end) {
        while (end > begin && items[end - 1].code == ' ') --end;
        // A line that is empty once its blanks are trimmed takes the base size, so an empty
        // paragraph keeps its height.
        Line line{begin, end, 0, begin == end ? baseSize : 0, 0};
        for (std::size_t i = begin; i < end; ++i) {
            line.width += items[i].advance;
            line.size = std::max(line.size, items[i].size);
            if (items[i].code != kPlaceholder) line.letterSize = std::max(line.letterSize, items[i].size);
        }
        return line;
    };
    const auto addLine = [&](std::size_t begin, std::size_t end) { result.lines.push_back(makeLine(begin, end)); };
    // Letters and pictures, but not blanks or the punctuation that closes a sentence.
    const auto countCharacters = [&](std::size_t begin, std::size_t end) {
        return std::count_if(items.begin() + begin, items.begin() + end,
                             [](const Item& item) { return kNeverFirst.find(item.code) == kNeverFirst.npos; });
    };
    // A coloured term is one word as long as it fits on a line.
    const std::vector<float> runWidths = RunWidths(items);
    const auto canBreakAt = [&](std::size_t i) {
        const Item &before = items[i - 1], &after = items[i];
        // A run wider than a line falls through to the ordinary rules, or it could only be cut
        // anywhere.
        if (before.run != 0 && before.run == after.run && runWidths[after.run] <= maxWidth + kSlack) return false;
        return CanBreakBetween(before.code, after.code);
    };
    // A paragraph whose last line would hold a single character ends on two, taken from the line above, where both
    // lines keep at least two and the last one still fits.
    std::size_t paragraphLine = 0;
    const auto endParagraph = [&](std::size_t end) {
        const std::size_t count = result.lines.size();
        if (count >= paragraphLine + 2 && countCharacters(result.lines[count - 1].begin, end) == 1) {
            const std::size_t from = result.lines[count - 2].begin;
            // Searching backwards moves as few characters as possible: "甲乙丙丁" over "戊" becomes
            // "甲乙丙" over "丁戊".
            for (std::size_t at = result.lines[count - 1].begin - 1; at > from; --at) {
                if (!canBreakAt(at)) continue;
                // Going further back would only shorten the upper line and lengthen the lower one,
                // so the search ends here with the lines as they were.
                if (countCharacters(from, at) < 2 || makeLine(at, end).width > maxWidth + kSlack) break;
                result.lines[count - 2] = makeLine(from, at);
                result.lines[count - 1] = makeLine(at, end);
                break;
            }
        }
        paragraphLine = result.lines.size();
    };
    // `lastBreak` counts only while it is greater than `begin`; a value left from an earlier line
    // is never greater, so it needs no reset.
    std::size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < items.size();) {
        const Item& item = items[i];
        if (i > begin && canBreakAt(i)) lastBreak = i;
        if (item.code == '\n') {
            addLine(begin, i);
            endParagraph(i);
            begin = ++i;
            // A blank may overhang, as it is trimmed if the line ends there. Requiring `i > begin`
            // gives each line at least one item, so even a letter wider than the box cannot stall
            // the loop.
            width = 0;
        } else if (i > begin && item.code != ' ' && width + item.advance > maxWidth + kSlack) {
            if (lastBreak > begin) {
                // Items behind the break are measured again for the next line. With items 10 wide
                // and room for 50, "ab cdef" overflows at 'e' and goes back to 'c', leaving "ab"
                // above.
                i = lastBreak;
            } else {
                result.splitAWord = true;
            }
            addLine(begin, i);
            begin = i;
            width = 0;
        } else {
            width += item.advance;
            ++i;
        }
    }
    if (!items.empty()) {
        // A text that ends in a line feed gets an empty last line here, whereas an empty text has
        // no lines at all.
        addLine(begin, items.size());
        endParagraph(items.size());
    }
    return result;
}

Vec2 Extent(const std::vector<Line>& lines, float lineSpacing) {
    Vec2 extent{0, 0};
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        // Spacing stretches the step to the next line, so the last line counts plainly: two equal
        // lines at spacing 1.5 take 2.5 line heights.
        extent.y += line.size * Fonts::kLineHeight * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return extent;
}

/// The empty room above the first line and below the last may overhang the box.
float NeededHeight(const std::vector<Line>& lines, float lineSpacing) {
    return lines.empty() ? 0 : Extent(lines, lineSpacing).y - lines.front().size * (Fonts::kLineHeight - 1);
}

}  // namespace

Vec2 AlignPoint(Align align) {
    // Relies on the enumerators running row by row from the top: Right, number 5, gives x = 2 / 2
    // and y = 1 - 1 / 2.
    const int index = static_cast<int>(align);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, const Rect& box) {
    // The scale below divides by this size.
    if (style.size <= 0) return {};
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    const Vec2 room{box.width > 0 ? box.width : kNoLimit, box.height > 0 ? box.height : kNoLimit};
    const std::vector<Item> items = Reader(style).Read(text);

    TextLayout layout;
    Lines broken;
    float scale = 1;
    const auto tooHigh = [&] { return NeededHeight(broken.lines, style.lineSpacing) * scale > room.y + kSlack; };
    // Goes down in steps of 1 and stops at the first size that fits or at the last one not below
    // the minimum, even if that does not fit: from 28 with a minimum of 12, the last try is 12.
    // The floor of 1 keeps the scale above zero.
    for (layout.size = style.size;; layout.size -= 1) {
        scale = layout.size / style.size;
        // At half the size, a box 100 wide offers 200 full-size units.
        broken = BreakLines(items, style.wrap ? room.x / scale : kNoLimit, style.size);
        const bool tooWide = broken.splitAWord || Extent(broken.lines, 1).x * scale > room.x + kSlack;
        if (!style.bestFit || layout.size - 1 < std::max(style.minSize, 1.0f) || (!tooWide && !tooHigh())) break;
    }
    while (style.truncate && broken.lines.size() > 1 && tooHigh()) broken.lines.pop_back();
    layout.lineCount = static_cast<int>(broken.lines.size());
    // Measured after lines were dropped, so that those left are aligned as a block of their own.
    layout.extent = Extent(broken.lines, style.lineSpacing) * scale;

    const Vec2 align = AlignPoint(style.align);
    // The upper edge of the block: the box's top for an alignment of 1, and the block's height
    // above the box's bottom for 0.
    float top = box.y + (box.height - layout.extent.y) * align.y + layout.extent.y;
    for (const Line& line : broken.lines) {
        const float lineHeight = line.size * scale * Fonts::kLineHeight;
        // Letters and pictures are both centred on the line.
        const float baseline =
            top - lineHeight / 2 - line.letterSize * scale * (Fonts::kAscent - Fonts::kLineHeight / 2);
        // Each line is aligned by its own width, within the box and not within the block.
        Vec2 pen{box.x + (box.width - line.width * scale) * align.x, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            const float size = item.size * scale;
            if (item.code == kPlaceholder) {
                // The rectangle starts at its lower edge, half its own height below the middle of
                // the line.
                layout.placeholders.push_back({pen.x, top - (lineHeight + size) / 2, item.advance * scale, size});
            } else if (item.code != ' ') {
                layout.glyphs.push_back({item.code, pen, size, item.font, item.color});
            }
            pen.x += item.advance * scale;
        }
        top -= lineHeight * style.lineSpacing;
    }
    return layout;
}

}  // namespace engine

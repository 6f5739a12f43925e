/*
 * Picks a typeface for each character, measures it and renders it to a white bitmap cropped to its
 * ink. `Faces` owns the open fonts, and measuring and rendering share them, so each call first
 * sets the size and outline it needs. Advances are measured once at a large size and kept per
 * style as fractions of the font size. Rendering turns positions in SDL's line image into offsets
 * from the pen on the baseline, then merges in a stroke where one is wanted.
 */
#include "engine/draw/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Slots.h"

namespace engine {
namespace {

/// Large enough that whole-pixel advances lose nothing visible.
constexpr int kMeasureSize = 1000;

class Library {
public:
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

// Owns one open font. Size and outline are state of the font itself, so a pointer from `Sized` is
// good for those settings until the next `Sized` call on the same face.
class Face {
public:
    explicit Face(const std::string& file) : font(TTF_OpenFont(("/usr/share/fonts/truetype/" + file).c_str(), size)) {
        if (!font) throw std::runtime_error("the font " + file + " is not installed");
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() { TTF_CloseFont(font); }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(font, code) != 0; }

    TTF_Font* Sized(int pixelSize, int outline) {
        if (size != pixelSize) TTF_SetFontSize(font, size = pixelSize);
        if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
        return font;
    }

private:
    // Declared before `font`, whose initialiser opens the file at this size.
    int size = kMeasureSize;
    TTF_Font* font;
};

/// The glyph's ink, with its place in the rendered line as `left` and `-top`.
Fonts::Glyph RenderInk(TTF_Font* font, char32_t code) {
    const Bitmap line = Bitmap::Take(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    // The bounds start inside out; `right` is still -1 after the loop when the glyph has no ink.
    int left = line.width, right = -1, top = line.height, bottom = -1;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    Bitmap ink(right - left + 1, bottom - top + 1);
    for (int y = 0; y < ink.height; ++y) {
        // Copying alpha alone is enough, because a new pixel is white.
        for (int x = 0; x < ink.width; ++x) ink.At(x, y).a = line.At(left + x, top + y).a;
    }
    return {std::move(ink), static_cast<float>(left), static_cast<float>(-top)};
}

}  // namespace

struct Fonts::Faces {
    Face& For(char32_t code, FontStyle style) {
        Face& latin = style == FontStyle::Bold ? bold : normal;
        // A character that neither face has stays with the Latin one.
        return latin.Has(code) || !chinese.Has(code) ? latin : chinese;
    }

    // Comes first, so that the library starts before the faces open and shuts down after they
    // close.
    Library library;
    Face bold{"quicksand/Quicksand-Bold.ttf"};
    Face normal{"quicksand/Quicksand-Medium.ttf"};
    Face chinese{"wqy/wqy-microhei.ttc"};
    std::unordered_map<char32_t, float> advances[2];
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

Fonts& Fonts::Shared() {
    return Slot<Fonts>();
}

bool Fonts::HasGlyph(char32_t code) const {
    // `For` falls back to the Latin face, so `Has` must be asked again; both styles have to pass.
    return faces->For(code, FontStyle::Bold).Has(code) && faces->For(code, FontStyle::Normal).Has(code);
}

float Fonts::Advance(char32_t code, FontStyle style) {
    const auto [entry, isNew] = faces->advances[static_cast<int>(style)].try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_Font* font = faces->For(code, style).Sized(kMeasureSize, 0);
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 600 pixels at size 1000 is kept as 0.6. If the metrics call fails, 0 is
        // kept.
        entry->second = static_cast<float>(advance) / kMeasureSize;
    }
    return entry->second;
}

Fonts::Glyph Fonts::Render(char32_t code, FontStyle style, int pixelSize, int outline) {
    Face& face = faces->For(code, style);
    TTF_Font* font = face.Sized(pixelSize, 0);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
    Glyph plain = RenderInk(font, code);
    // The rendered line grows to hold a glyph that reaches left of the pen or above the ascent.
    plain.left += static_cast<float>(std::min(minX, 0));
    // Rows count down from the ascent: ink that starts in row 8 under an ascent of 30 has its top
    // 22 above the baseline.
    plain.top += static_cast<float>(std::max(maxY, TTF_FontAscent(font)));

    // The Chinese face has one weight, so its bold is the plain glyph with a thin stroke around it.
    const int thickening = style == FontStyle::Bold && &face == &faces->chinese ? (pixelSize + 25) / 64 : 0;
    // The Chinese thickening starts at 39 pixels, where 64 / 64 gives 1; at 38 it is still 0.
    if (outline + thickening <= 0 || plain.bitmap.Empty()) return plain;
    // This changes the outline of the shared font, so the plain glyph and its metrics are taken
    // before it.
    Glyph stroke = RenderInk(face.Sized(pixelSize, outline + thickening), code);
    // The plain glyph is taken to sit in the middle of the stroke: widths of 20 and 26 give a
    // margin of 3.
    const int marginX = (stroke.bitmap.width - plain.bitmap.width) / 2;
    const int marginY = (stroke.bitmap.height - plain.bitmap.height) / 2;
    // A stroke smaller than the glyph would put the writes below outside its bitmap.
    if (stroke.bitmap.width < plain.bitmap.width || stroke.bitmap.height < plain.bitmap.height) return plain;
    for (int y = 0; y < plain.bitmap.height; ++y) {
        for (int x = 0; x < plain.bitmap.width; ++x) {
            std::uint8_t& alpha = stroke.bitmap.At(x + marginX, y + marginY).a;
            // Adding the glyph's alpha fills the inside of the stroke; the cap keeps the sum
            // within a byte.
            alpha = static_cast<std::uint8_t>(std::min(255, alpha + plain.bitmap.At(x, y).a));
        }
    }
    stroke.left = plain.left - static_cast<float>(marginX);
    stroke.top = plain.top + static_cast<float>(marginY);
    return stroke;
}

}  // namespace engine

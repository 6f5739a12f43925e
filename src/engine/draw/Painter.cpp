/*
 * Draws sprites, plain shapes and text through SDL as batches of triangles. A frame runs from
 * `BeginFrame` through `Place`, which sets the transform, tint and clip for the drawing calls
 * after it, to `EndFrame`. Corners are turned into pixels as they are added, so a new transform or
 * tint leaves the batch whole, while a new texture, blend mode or clip sends it off. When textures
 * are still being requested, the vertices are dropped, `EndFrame` has the textures made and
 * returns false, and the frame has to be painted again.
 */
#include "engine/draw/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/draw/TextureCache.h"

namespace engine {
namespace {

/// Pictures up to this many pixels on screen are rasterised at about twice their size, which keeps them equally
/// sharp at every position and angle. Larger ones are not worth the time and memory.
constexpr float kOversampledArea = 400 * 400;
constexpr int kMaxGlyphSize = 500;
/// The software device copies upright rectangles of any size, but its 32-bit arithmetic overflows, and it reads
/// outside the texture, for other textured triangles much larger than this many pixels.
constexpr float kSoftwareTriangleSide = 256;
constexpr int kMaxPieces = 128;

// Runs from the top left corner by way of the top right, with y and v pointing up.
// `IsUprightRectangle` relies on this order.
std::array<Painter::Corner, 4> Corners(const Rect& rect) {
    const float right = rect.x + rect.width, top = rect.y + rect.height;
    return {{{{rect.x, top}, {0, 1}}, {{right, top}, {1, 1}}, {{right, rect.y}, {1, 0}}, {{rect.x, rect.y}, {0, 0}}}};
}

/// Hands `add` the corners of the triangles that come of cutting each side into `pieces`.
template <class Add>
void Subdivide(const Painter::Corner& a, const Painter::Corner& b, const Painter::Corner& c, int pieces, Add add) {
    // A point is named by its steps from `a` towards `b` and `c`; the three shares add up to 1.
    const auto point = [&](int towardsB, int towardsC) {
        const auto share = [&](int steps) { return static_cast<float>(steps) / static_cast<float>(pieces); };
        const float ofA = share(pieces - towardsB - towardsC), ofB = share(towardsB), ofC = share(towardsC);
        add({a.position * ofA + b.position * ofB + c.position * ofC, a.uv * ofA + b.uv * ofB + c.uv * ofC});
    };
    for (int i = 0; i < pieces; ++i) {
        for (int j = 0; i + j < pieces; ++j) {
            point(i, j), point(i + 1, j), point(i, j + 1);
            // The upside-down triangle between two upright ones, which the last of each row lacks.
            // Two pieces give three upright and one upside-down.
            if (i + j + 1 < pieces) point(i + 1, j), point(i + 1, j + 1), point(i, j + 1);
        }
    }
}

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

// Holds the frame's state and the vertices that wait for one draw call. They share a texture, a
// blend mode and a clip.
struct Painter::Batch {
    Batch(SDL_Renderer* device, bool filters) : device(device), filters(filters), textures(device) {}

    void Add(std::span<const Corner> corners, const TextureCache::Region& region, Color color, bool additive) {
        const SDL_BlendMode wanted = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // The waiting vertices belong to the old texture and blend mode, so they go out before
        // either changes. A plain shape counts as having the null texture.
        if (region.texture != texture || wanted != blend) Flush();
        texture = region.texture;
        blend = wanted;
        color = color * tint;
        const auto add = [&](const Corner& corner) {
            Vec2 pixel = localToPixels.Apply(corner.position);
            // The software device cuts positions and sizes to whole pixels separately, which would open seams.
            if (!filters) pixel = {std::round(pixel.x), std::round(pixel.y)};
            // Corner v points up but the texture's rows run down, so v = 1 lands on the region's
            // first row.
            const Vec2 uv = region.area.Min() + region.area.Size() * Vec2(corner.uv.x, 1 - corner.uv.y);
            vertices.push_back({{pixel.x, pixel.y},
                                {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                                {Clamp01(uv.x), Clamp01(uv.y)}});
        };
        const int pieces = filters || !texture || IsUprightRectangle(corners) ? 1 : Pieces(corners);
        // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3. The shape has to
        // be convex for this.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            Subdivide(corners[0], corners[i - 1], corners[i], pieces, add);
        }
    }

    bool IsUprightRectangle(std::span<const Corner> corners) const {
        // Upright means that the transform neither turns nor skews, and that neighbouring corners
        // share an x or a y.
        return corners.size() == 4 && localToPixels.xAxis.y == 0 && localToPixels.yAxis.x == 0 &&
               corners[1].position == Vec2(corners[2].position.x, corners[0].position.y) &&
               corners[3].position == Vec2(corners[0].position.x, corners[2].position.y);
    }

    int Pieces(std::span<const Corner> corners) const {
        const Vec2 size = PixelBounds(corners).Size();
        // A longest side of 600 pixels gives 600 / 256, rounded up to 3 pieces.
        return std::clamp(CeilToInt(std::max(size.x, size.y) / kSoftwareTriangleSide), 1, kMaxPieces);
    }

    void Flush() {
        // With a sprite missing, the frame will be painted again anyway.
        if (textures.HasRequests()) vertices.clear();
        if (vertices.empty()) return;
        // SDL blends textured geometry by the texture's mode and plain geometry by the device's,
        // so both are set.
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        SDL_SetRenderDrawBlendMode(device, blend);
        SDL_RenderGeometry(device, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        vertices.clear();
    }

    bool Hidden(Color color) const {
        // Without an inverse the shape is squashed to a line or a point. This holds while
        // preparing too, whereas a faded or clipped shape still gets its textures then.
        if (!localToPixels.Inverse()) return true;
        return !preparing && (color.a * tint.a <= 0 || SDL_RectEmpty(&clip));
    }

    Rect PixelBounds(std::span<const Corner> corners) const {
        Vec2 low(INFINITY, INFINITY), high = -low;
        for (const Corner& corner : corners) {
            const Vec2 pixel = localToPixels.Apply(corner.position);
            low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
            high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    bool Clipped(std::span<const Corner> corners) const {
        if (preparing) return false;
        const Rect bounds = PixelBounds(corners);
        const Vec2 low = bounds.Min(), high = bounds.Max();
        return high.x <= clip.x || high.y <= clip.y || low.x >= clip.x + clip.w || low.y >= clip.y + clip.h;
    }

    SDL_Renderer* device;
    bool filters;
    TextureCache textures;

    Affine canvasToPixels;
    Affine localToPixels;
    SDL_Rect clip{};
    Color tint;

    // While set, drawing calls ask for their textures but add no vertices.
    bool preparing = false;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
};

Painter::Painter(SDL_Renderer* device, bool filters) : batch(std::make_unique<Batch>(device, filters)) {}

Painter::~Painter() = default;

void Painter::BeginFrame(const Affine& canvasToPixels) {
    batch->textures.BeginFrame();
    batch->canvasToPixels = canvasToPixels;
    // An empty clip hides what is drawn before the first `Place`, and makes that call set the
    // device's clip.
    batch->clip = {};
    SDL_RenderSetClipRect(batch->device, nullptr);
    SDL_SetRenderDrawColor(batch->device, 0, 0, 0, 255);
    SDL_RenderClear(batch->device);
}

void Painter::Place(const Affine& localToCanvas, const Rect& clip, Color tint) {
    const Affine& view = batch->canvasToPixels;
    batch->localToPixels = view * localToCanvas;
    batch->tint = tint;

    const Rect bounds = view.Bounds(clip);
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = pixel(bounds.x), top = pixel(bounds.y);
    // The edges are rounded, not the size, so that adjoining clips meet: 10.4 with width 5.2 runs
    // from 10 to 16, and a neighbour at 15.6 starts at 16.
    const SDL_Rect wanted{left, top, pixel(bounds.x + bounds.width) - left, pixel(bounds.y + bounds.height) - top};
    if (SDL_RectEquals(&wanted, &batch->clip)) return;
    // Waiting vertices must be drawn under the clip they were added with.
    batch->Flush();
    batch->clip = wanted;
    SDL_RenderSetClipRect(batch->device, &wanted);
}

bool Painter::EndFrame() {
    batch->Flush();
    SDL_RenderSetClipRect(batch->device, nullptr);
    if (!batch->textures.HasRequests()) return true;
    batch->textures.MakeRequested();
    return false;
}

void Painter::SetPreparing(bool preparing) {
    // Sends off what was added before the switch.
    batch->Flush();
    batch->preparing = preparing;
}

std::vector<std::string> Painter::TakeMadeSprites() {
    return batch->textures.TakeMade();
}

void Painter::Fill(const Rect& rect, const Brush& brush) {
    const Vec2 size = brush.sprite ? brush.sprite.Size() : Vec2(1, 1);
    // The stretch is how far the picture is pulled along each axis: a 100 by 50 sprite in a 200 by
    // 50 rectangle has (2, 1).
    Fill(Corners(rect), brush, {rect.width / size.x, rect.height / size.y});
}

void Painter::Fill(std::span<const Corner> corners, const Brush& brush, Vec2 stretch) {
    if (batch->Hidden(brush.color) || batch->Clipped(corners)) return;
    Color color = brush.color;
    if (brush.grey) color.r = color.g = color.b = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    TextureCache::Region region;
    if (brush.sprite) {
        region = batch->textures.ForSprite(brush.sprite, ResolutionStep(brush.sprite.Size(), stretch), brush.grey);
        // Without a texture there is nothing to draw in this pass.
        if (!region.texture) return;
    }
    if (!batch->preparing) batch->Add(corners, region, color, brush.additive);
}

void Painter::DrawText(const TextLayout& layout, Color color) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        Color own = glyph.color.value_or(color);
        // A glyph's own colour replaces the text's but still fades with it.
        if (glyph.color) own.a *= color.a;
        DrawGlyph(glyph, own, 0, {0, 0});
    }
}

void Painter::DrawTextOutline(const TextLayout& layout, Color color, float width, Vec2 offset) {
    // The outline has one colour, even where glyphs have their own.
    for (const TextLayout::Glyph& glyph : layout.glyphs) DrawGlyph(glyph, color, width, offset);
}

void Painter::DrawGlyph(const TextLayout::Glyph& glyph, Color color, float outline, Vec2 offset) {
    const Vec2 pen = glyph.pen + offset;
    const float reach = glyph.size + outline;
    // A generous box for culling, before the real ink is known. Size 20 with outline 2 reaches 22
    // left of and below the pen, and 44 right of and above it.
    if (batch->Hidden(color) || batch->Clipped(Corners({pen.x - reach, pen.y - reach, 3 * reach, 3 * reach}))) return;
    // Four steps double the resolution, so step 4 gives 2.
    const float resolution = std::exp2(static_cast<float>(ResolutionStep({glyph.size, glyph.size}, {1, 1})) / 4);
    const int pixelSize = std::clamp(static_cast<int>(std::lround(glyph.size * resolution)), 4, kMaxGlyphSize);
    // Local units per bitmap pixel: size 20 rendered at 40 gives 0.5. A glyph held at the largest
    // pixel size is still drawn at its full size, just enlarged.
    const float unit = glyph.size / static_cast<float>(pixelSize);
    // A thin outline keeps at least one pixel. The smallest pixel size of 4 keeps the upper bound
    // above the lower.
    const int stroke = outline > 0 ? std::clamp(static_cast<int>(std::lround(outline / unit)), 1, pixelSize / 2) : 0;
    const auto& [region, box] = batch->textures.ForGlyph(glyph.code, glyph.font, pixelSize, stroke);
    if (!region.texture || batch->preparing) return;
    batch->Add(Corners({pen.x + box.x * unit, pen.y + box.y * unit, box.width * unit, box.height * unit}), region,
               color, false);
}

int Painter::ResolutionStep(Vec2 size, Vec2 stretch) const {
    const Affine& placement = batch->localToPixels;
    // Pixels per unit of the picture along each axis. Scales of 8 and 0.5 give 2 * sqrt(4) = 4
    // below, not 8.
    const Vec2 scale{(placement.xAxis * stretch.x).Length(), (placement.yAxis * stretch.y).Length()};
    // A picture pulled far along one axis does not get that resolution on both.
    const float wanted =
        std::clamp(std::min(std::max(scale.x, scale.y), 2 * std::sqrt(scale.x * scale.y)), 0.1f, 256.0f);
    // At scale 1 the step is 0; a small picture then gets 2 * round(1.7) = 4, which is twice its
    // size.
    const float step = 4 * std::log2(wanted);
    if (!batch->filters) return static_cast<int>(std::lround(step));
    // Only every second step is used, so that a scale animation makes few rasterisations.
    if (size.x * size.y * wanted * wanted <= kOversampledArea)
        return 2 * static_cast<int>(std::lround(step / 2 + 1.7f));
    // Rounds up to an even step, but lets a picture be enlarged by up to half a step: 0.5 stays at
    // 0, while 0.6 goes to 2.
    return 2 * static_cast<int>(std::ceil(step / 2 - 0.25f));
}

}  // namespace engine

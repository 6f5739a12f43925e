#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/draw/TextLayout.h"

struct SDL_Renderer;

namespace engine {

/// How a picture or flat shape is laid on.
struct Brush {
    /// Empty for a flat colour.
    Sprite sprite;
    Color color;
    bool grey = false;
    bool additive = false;
};

/// The drawing commands that graphics use, in their own local units. Triangles that share a texture go to the
/// device in one batch.
class Painter {
public:
    struct Corner {
        Vec2 position;
        /// The point of the sprite shown here, from (0, 0) at its bottom left to (1, 1).
        Vec2 uv;
    };

    /// A device that `filters` scales textures smoothly; one that does not gets them at the size they are drawn.
    Painter(SDL_Renderer* device, bool filters);
    ~Painter();

    void BeginFrame(const Affine& canvasToPixels);
    /// Sets the placement, the clip (in canvas units) and the tint of what follows.
    void Place(const Affine& localToCanvas, const Rect& clip, Color tint);
    /// False when sprites were missing. They are made now, and the frame must be painted again.
    [[nodiscard]] bool EndFrame();
    /// While on, what is drawn only has its textures made, and reaches no pixel: whatever its colour, alpha or clip,
    /// and wherever it lies, since a screen that is yet to open is drawn so before its first frame.
    void SetPreparing(bool preparing);
    /// The names of the sprites rasterised since the last call.
    std::vector<std::string> TakeMadeSprites();

    /// Stretches the whole sprite over the rectangle.
    void Fill(const Rect& rect, const Brush& brush);
    /// A convex polygon. `stretch` is the local units covered by one unit of the sprite; it picks the resolution.
    void Fill(std::span<const Corner> corners, const Brush& brush, Vec2 stretch);
    /// Glyphs coloured by a tag take only the alpha of `color`.
    void DrawText(const TextLayout& layout, Color color);
    /// The shapes of the glyphs, `width` wider on every side, to go behind the text.
    void DrawTextOutline(const TextLayout& layout, Color color, float width, Vec2 offset = {0, 0});

private:
    struct Batch;

    void DrawGlyph(const TextLayout::Glyph& glyph, Color color, float outline, Vec2 offset);
    int ResolutionStep(Vec2 size, Vec2 stretch) const;

    std::unique_ptr<Batch> batch;
};

}  // namespace engine

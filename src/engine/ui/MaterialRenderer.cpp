/*
 * Draws quads with layered materials, and sprites at their native size, in the node's frame.
 * `Quad::Draw` orders its materials by `renderQueue` and passes each to `DrawMaterial`, which
 * covers the rectangle with the pieces that `Tiles` works out for each axis. Renderers may share
 * materials until `OwnMaterials` swaps in private copies.
 */
#include "engine/ui/MaterialRenderer.h"

#include <algorithm>

#include "engine/draw/Painter.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

/// A stretch of one axis that shows a repeating picture without crossing its edge.
struct Tile {
    /// Shares of the quad.
    float from, to;
    float uvFrom, uvTo;
};

// Offset 0.25 with 2 repeats runs from 0.25 to 2.25 and is split at 1 and 2, into shares 0 to
// 0.375, 0.375 to 0.875 and 0.875 to 1. Negative repeats run the shares backwards, which mirrors
// the picture.
std::vector<Tile> Tiles(float offset, float repeats) {
    constexpr float kMaxRepeats = 64;
    // Bounds the work to at most 65 pieces along an axis.
    repeats = std::clamp(repeats, -kMaxRepeats, kMaxRepeats);
    // Whole steps of the offset look the same, so only the fraction counts: -0.25 becomes 0.75.
    offset -= std::floor(offset);
    // The negated test catches NaN as well as repeats near 0, which would spoil the divisions
    // below; one piece with a constant uv of 0 then covers the axis.
    if (!(std::abs(repeats) > 1e-4f) || !std::isfinite(offset)) return {{0, 1, 0, 0}};
    const float low = std::min(offset, offset + repeats), high = std::max(offset, offset + repeats);
    std::vector<Tile> tiles;
    for (float edge = std::floor(low); edge < high; ++edge) {
        const float from = std::max(low, edge), to = std::min(high, edge + 1);
        tiles.push_back({(from - offset) / repeats, (to - offset) / repeats, from - edge, to - edge});
    }
    return tiles;
}

void DrawMaterial(Painter& painter, const Rect& rect, const Material& material) {
    const Brush brush{material.mainTexture, material.color};
    if (!material.mainTexture) return painter.Fill(rect, brush);
    const Vec2 covered = material.mainTexture.Size() * material.mainTextureScale;
    const Vec2 stretch{covered.x != 0 ? rect.width / covered.x : 1, covered.y != 0 ? rect.height / covered.y : 1};
    const auto at = [&](float x, float y) { return rect.Min() + rect.Size() * Vec2(x, y); };
    for (const Tile& y : Tiles(material.mainTextureOffset.y, material.mainTextureScale.y)) {
        for (const Tile& x : Tiles(material.mainTextureOffset.x, material.mainTextureScale.x)) {
            const Painter::Corner corners[] = {{at(x.from, y.to), {x.uvFrom, y.uvTo}},
                                               {at(x.to, y.to), {x.uvTo, y.uvTo}},
                                               {at(x.to, y.from), {x.uvTo, y.uvFrom}},
                                               {at(x.from, y.from), {x.uvFrom, y.uvFrom}}};
            painter.Fill(corners, brush, stretch);
        }
    }
}

}  // namespace

ENGINE_REGISTER(Quad);
ENGINE_REGISTER(SpriteRenderer);

void MaterialRenderer::Describe(Type<MaterialRenderer>& type) {
    type.Field("materials", &MaterialRenderer::sharedMaterials).Field("sortingOrder", &MaterialRenderer::sortingOrder);
    type.Setting("material", [](MaterialRenderer& renderer, const Json& json, const Binder& binder) {
        renderer.SetSharedMaterial(binder.Read<std::shared_ptr<Material>>(json));
    });
}

std::shared_ptr<Material> MaterialRenderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MaterialRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // `front` needs an entry, so an empty list gets one first.
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& MaterialRenderer::OwnMaterials() {
    for (std::shared_ptr<Material>& material : sharedMaterials) {
        // Copies from an earlier call are kept, so changes made to them survive; a material set
        // since then is copied now. Null entries stay null.
        const bool own = std::find(copies.begin(), copies.end(), material) != copies.end();
        if (material && !own) material = std::make_shared<Material>(*material);
    }
    // Remembers the new copies and lets go of those no longer listed.
    return copies = sharedMaterials;
}

void Quad::Describe(Type<Quad>& type) {
    type.Base<MaterialRenderer>().Main("material");
}

void Quad::Draw(Painter& painter) {
    // A node without a size draws a unit square around its origin.
    const Rect rect = node->Size() == Vec2() ? Rect{-0.5f, -0.5f, 1, 1} : node->LocalRect();
    std::vector<std::shared_ptr<Material>> queue = sharedMaterials;
    // Nulls go first, because the sort and the loop read through each pointer. The sort works on a
    // copy of the list, and equal queues keep their list order.
    std::erase(queue, nullptr);
    std::stable_sort(queue.begin(), queue.end(),
                     [](const auto& a, const auto& b) { return a->renderQueue < b->renderQueue; });
    for (const std::shared_ptr<Material>& material : queue) DrawMaterial(painter, rect, *material);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<MaterialRenderer>().MainField("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color);
}

void SpriteRenderer::Draw(Painter& painter) {
    const Vec2 size = sprite.Size();
    // Centred on the node's origin; the node's own size plays no part.
    if (sprite) painter.Fill({-size.x / 2, -size.y / 2, size.x, size.y}, {sprite, color});
}

}  // namespace engine

/*
 * Draws a sprite or a flat colour over a node's rectangle, whole, nine-sliced or partly filled.
 * `Draw` hands a full, unsliced image straight to the painter; otherwise it splits the rectangle
 * into up to nine patches, cuts each against the convex regions that the fill amount leaves, and
 * paints the polygons that remain. Binding and `SetSprite` also settle the node's size where the
 * image follows its sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/draw/Painter.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

using Polygon = std::vector<Painter::Corner>;

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point, normal;

    float Distance(Vec2 other) const { return (other.x - point.x) * normal.x + (other.y - point.y) * normal.y; }
};

/// A convex part of the plane: what lies within all of its half-planes.
using Region = std::vector<HalfPlane>;

// Walks the edges and keeps the corners on the wanted side, adding one where an edge crosses the
// line. The result may be empty.
Polygon Cut(const Polygon& polygon, const HalfPlane& keep) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Painter::Corner& from = polygon[i];
        const Painter::Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDistance = keep.Distance(from.position), toDistance = keep.Distance(to.position);
        if (fromDistance >= 0) kept.push_back(from);
        if (fromDistance * toDistance < 0) {
            // Distances 3 and -1 give t = 0.75, and the uv moves by the same share, so the picture
            // does not shift. A corner exactly on the line has product 0 and is not added twice.
            const float t = fromDistance / (fromDistance - toDistance);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    return kept;
}

std::vector<Region> FilledRegions(const Rect& rect, FillFrom from, float amount) {
    // A region without half-planes cuts nothing away.
    if (amount >= 1) return {Region()};
    switch (from) {
        case FillFrom::Left:
            // A rectangle 200 wide at 0.25 keeps its first 50 units; the normal points back to the
            // filled side.
            return {Region{HalfPlane{rect.Min() + rect.Size() * amount, {-1, 0}}}};
        case FillFrom::Right:
            return {Region{HalfPlane{rect.Max() - rect.Size() * amount, {1, 0}}}};
        case FillFrom::Bottom:
            return {Region{HalfPlane{rect.Min() + rect.Size() * amount, {0, -1}}}};
        case FillFrom::Top:
            return {Region{HalfPlane{rect.Max() - rect.Size() * amount, {0, 1}}}};
        default:
            break;
    }
    // A sector beyond half a turn is not convex: it is the first half and what the hand has swept of the second.
    const float side = from == FillFrom::Clockwise ? 1.0f : -1.0f;
    const float angle = amount * 2 * Pi;
    const HalfPlane firstHalf{rect.Center(), {side, 0}}, secondHalf{rect.Center(), {-side, 0}};
    // Clockwise at 0.25 the normal is (0, 1), which leaves the top right quarter of the right
    // half. At 0.75 it is (0, -1), which adds the bottom left quarter to the whole right half.
    const HalfPlane behindHand{rect.Center(), {-side * std::cos(angle), std::sin(angle)}};
    if (amount <= 0.5f) return {Region{firstHalf, behindHand}};
    return {Region{firstHalf}, Region{secondHalf, behindHand}};
}

/// The four cuts of a nine-slice along one axis, in the node and in the sprite.
struct Cuts {
    // A length of 100 from 0, a sprite of 50 and borders of 10 at scale 1 give positions 0, 10,
    // 90, 100 and uv 0, 0.2, 0.8, 1. The scale leaves the uv alone, so shrunken borders still show
    // their full part of the sprite.
    Cuts(float start, float length, float nativeLength, float before, float after, float scale)
        : position{start, start + before * scale, start + length - after * scale, start + length},
          uv{0, before / nativeLength, 1 - after / nativeLength, 1} {}

    std::array<float, 4> position, uv;
};

/// Borders that do not fit shrink together, so that round corners stay round.
float BorderScale(const Rect& rect, const Edges& border) {
    const float across = border.left + border.right, down = border.top + border.bottom;
    return std::min(across > rect.width ? rect.width / across : 1, down > rect.height ? rect.height / down : 1);
}

}  // namespace

ENGINE_REGISTER(Image);

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>().MainField("sprite", &Image::sprite);
    type.Field("fill", &Image::fill).Field("fillFrom", &Image::fillFrom);
    type.Field("grey", &Image::grey).Field("additive", &Image::additive).Field("flat", &Image::flat);
    type.Field("preserveAspect", &Image::preserveAspect).Field("followsSprite", &Image::followsSprite);
}

void Image::OnBound() {
    // Being flat also makes it take taps, unless `raycastTarget` says otherwise.
    if (colorFromTemplate && !sprite) flat = true;
    // With equal anchors the size delta is the whole size, so zero means that none was given.
    if (node->SizeDelta() == Vec2() && node->AnchorMin() == node->AnchorMax()) {
        followsSprite = true;
        SetNativeSize();
    }
}

void Image::SetSprite(Sprite value) {
    // Compared before the sprite changes: a node that no longer has the old sprite's size was
    // resized by something else and keeps its size.
    const bool follow = followsSprite && node->Size() == sprite.Size();
    sprite = std::move(value);
    flat = false;
    if (follow) node->SetSize(sprite.Size());
}

void Image::SetNativeSize() {
    if (sprite) node->SetSize(sprite.Size());
}

Tween Image::TweenFill(float to, float duration) {
    return Tween::To(
        this, [this] { return Fill(); }, [this](float value) { SetFill(value); }, Clamp01(to), duration);
}

Rect Image::ShownRect() const {
    const Rect rect = node->LocalRect();
    if (!preserveAspect || !sprite) return rect;
    // A 100 by 50 sprite in a 200 by 200 rectangle takes the smaller factor, 2, and becomes 200 by
    // 100; the pivot then shares out the spare 100.
    const Vec2 size = sprite.Size() * std::min(rect.width / sprite.Size().x, rect.height / sprite.Size().y);
    const Vec2 corner = rect.Min() + (rect.Size() - size) * node->Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

void Image::Draw(Painter& painter) {
    const Rect rect = ShownRect();
    if ((!sprite && !flat) || Fill() <= 0 || rect.width <= 0 || rect.height <= 0) return;
    const Brush brush{sprite, color, grey, additive};
    if (Fill() >= 1 && !sprite.IsSliced()) return painter.Fill(rect, brush);

    // A flat image has no native size, so its rectangle stands in; empty rectangles have already
    // returned, which keeps the divisions below from dividing by zero.
    const Vec2 native = sprite ? sprite.Size() : rect.Size();
    const Edges& border = sprite.Border();
    const float scale = BorderScale(rect, border);
    const Cuts x(rect.x, rect.width, native.x, border.left, border.right, scale);
    // y points up here, so the bottom border comes first.
    const Cuts y(rect.y, rect.height, native.y, border.bottom, border.top, scale);
    const Vec2 stretch = sprite.IsSliced() ? Vec2(scale, scale) : Vec2(rect.width / native.x, rect.height / native.y);
    const auto corner = [&](std::size_t column, std::size_t row) {
        return Painter::Corner{{x.position[column], y.position[row]}, {x.uv[column], y.uv[row]}};
    };
    // The two regions of a sector past half a turn meet only on the centre line, so a translucent
    // colour is not laid on twice.
    for (const Region& region : FilledRegions(rect, fillFrom, Fill())) {
        for (std::size_t patch = 0; patch < 9; ++patch) {
            const std::size_t column = patch % 3, row = patch / 3;
            // Without borders the outer patches have no area, and only the middle one is drawn.
            if (x.position[column] >= x.position[column + 1] || y.position[row] >= y.position[row + 1]) continue;
            Polygon polygon{corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row),
                            corner(column, row)};
            for (const HalfPlane& keep : region) polygon = Cut(polygon, keep);
            if (polygon.size() >= 3) painter.Fill(polygon, brush, stretch);
        }
    }
}

}  // namespace engine

/*
 * Flattens the node tree into one list, back to front, that serves both painting and tap tests.
 * `Visit` walks down from each root and hands every child a copy of the context built up so far; a
 * stable sort in `Collect` then keeps hierarchy order among equals. `Paint` reads the list
 * forwards and `Hit` backwards, so what is drawn last is hit first. An item with a drawable is
 * only painted, and one without only takes taps.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Slots.h"
#include "engine/draw/Painter.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

struct Prepared {
    std::vector<Ref<Node>> nodes;
};

void Inherit(const Component& component, DrawList::Context& context) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
        context.band = canvas->band.value_or(context.band);
        if (canvas->overrideSorting) context.sortingOrder = canvas->sortingOrder;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        context.tint.a *= Clamp01(group->alpha);
        context.blocksRaycasts = context.blocksRaycasts && group->blocksRaycasts;
    } else if (const auto* control = dynamic_cast<const Control*>(&component)) {
        context.tint = context.tint * control->Tint();
    } else if (const auto* model = dynamic_cast<const Model*>(&component)) {
        context.model = model;
    }
}

bool Clips(const Component& component) {
    return dynamic_cast<const Mask*>(&component) || dynamic_cast<const ScrollView*>(&component);
}

/// A handler that is switched off hears nothing, but still shields what lies behind it.
bool TakesTaps(const Component& component) {
    // Unlike a handler, a graphic takes no taps while it is switched off.
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component))
        return graphic->Enabled() && graphic->TakesTaps();
    return dynamic_cast<const PointerHandler*>(&component) || dynamic_cast<const DragHandler*>(&component);
}

void PaintItem(const DrawList::Item& item, const Rect& clip, Painter& painter) {
    if (!item.drawable || item.context.tint.a <= 0) return;
    painter.Place(item.context.toCanvas, clip, item.context.tint);
    Log::Guard([&] { item.drawable->Draw(painter); });
}

/// Where the words of a label lie in its node's frame.
Rect WordsRect(Text& text) {
    const TextLayout& set = text.Layout();
    const Rect box = text.node->LocalRect();
    const Vec2 align = AlignPoint(text.style.align);
    // The spare room is shared out by the alignment: words 40 wide in a box 100 wide from x = -50,
    // with `align.x` at 0.5, start at -50 + 60 * 0.5 = -20.
    return {box.x + (box.width - set.extent.x) * align.x, box.y + (box.height - set.extent.y) * align.y, set.extent.x,
            set.extent.y};
}

}  // namespace

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to
// 30 yield 10 - 20 = -10, raised to 0.
Rect Overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    return {left, bottom, std::max(0.0f, std::min(a.Max().x, b.Max().x) - left),
            std::max(0.0f, std::min(a.Max().y, b.Max().y) - bottom)};
}

DrawList DrawList::Collect() {
    DrawList list;
    for (const std::unique_ptr<Node>& root : World::Roots()) list.Visit(*root, Context());
    std::stable_sort(list.items.begin(), list.items.end(), [](const Item& a, const Item& b) {
        return std::pair(a.context.band, a.context.sortingOrder) < std::pair(b.context.band, b.context.sortingOrder);
    });
    return list;
}

DrawList DrawList::TakePrepared() {
    DrawList list;
    // The exchange empties the queue, so each request is served by one call.
    for (const Ref<Node>& node : std::exchange(Slot<Prepared>().nodes, {})) {
        if (!node) continue;
        Context context;
        // `Visit` multiplies in only the node's own transform, so the ancestors' part has to be
        // there already. Their tint, clip and band are not carried over.
        if (const Ref<Node> parent = node->Parent()) context.toCanvas = parent->LocalToCanvas();
        list.Visit(*node, context, true);
    }
    // Items faded to alpha 0 would be skipped by `PaintItem`; white makes sure that they are drawn
    // too.
    for (Item& item : list.items) item.context.tint = Color::White();
    return list;
}

// The context comes by value, so changes made here reach the descendants but not the siblings.
void DrawList::Visit(Node& node, Context context, bool evenIfSwitchedOff) {
    if (!node.ActiveSelf() && !evenIfSwitchedOff) return;
    context.toCanvas = context.toCanvas * node.LocalToParent();
    const auto first = static_cast<std::ptrdiff_t>(items.size());
    bool clips = false, takesTaps = false;
    for (const std::unique_ptr<Component>& component : node.OwnedComponents()) {
        // Asked before the `Enabled` test, because a handler that is switched off still counts.
        takesTaps = takesTaps || TakesTaps(*component);
        if (!component->Enabled()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            // The context stays empty until all components have been seen, so a group listed after
            // a graphic still fades it.
            items.push_back({&node, drawable, {}});
        } else {
            Inherit(*component, context);
            clips = clips || Clips(*component);
        }
    }
    if (std::ssize(items) > first + 1) {
        // Must run before the tap item is added, since the comparison dereferences `drawable`,
        // which is null there.
        std::stable_sort(items.begin() + first, items.end(), [](const Item& a, const Item& b) {
            return a.drawable->OrderOnNode() < b.drawable->OrderOnNode();
        });
    }
    if (takesTaps && context.blocksRaycasts) items.push_back({&node, nullptr, {}});
    for (auto item = items.begin() + first; item != items.end(); ++item) item->context = context;

    // Narrowed only after the node's own items have their context, so a mask clips its descendants
    // and not itself.
    if (clips) context.clip = Overlap(context.clip, context.toCanvas.Bounds(node.LocalRect()));
    for (const std::unique_ptr<Node>& child : node.OwnedChildren()) Visit(*child, context);
}

std::vector<DrawList::Shown> DrawList::Showing() const {
    std::vector<Shown> shown;
    for (const Item& item : items) {
        if (!item.drawable || item.context.tint.a <= 0) continue;
        auto* const text = dynamic_cast<Text*>(item.drawable);
        if (text && text->GetText().find_first_not_of(" \t\n") == std::string::npos) continue;
        // A label counts by the extent of its words, not by its node's rectangle, which may be far
        // larger.
        const Rect drawn = item.context.toCanvas.Bounds(text ? WordsRect(*text) : item.node->LocalRect());
        const Rect rect = Overlap(drawn, item.context.clip);
        if (rect.width > 0 && rect.height > 0) shown.push_back({item.node, rect, text != nullptr, drawn});
    }
    return shown;
}

void DrawList::Paint(Painter& painter) const {
    for (const Item& item : items) {
        PaintItem(item, item.context.clip, painter);
        const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
        if (graphic && graphic->showsModels && item.node->Position().z >= 0) PaintModelsBehind(item, painter);
    }
}

// Paints the model items that come before `cover` a second time, on top of it and clipped to its
// bounds. `cover` must be an element of `items`, as its address ends the loop.
void DrawList::PaintModelsBehind(const Item& cover, Painter& painter) const {
    const Rect covered = cover.context.toCanvas.Bounds(cover.node->LocalRect());
    for (const Item* item = items.data(); item != &cover; ++item) {
        if (!item->context.model) continue;
        const Rect aboveFloor{covered.x, item->context.model->floor, covered.width, CanvasHeight};
        PaintItem(*item, Overlap(item->context.clip, Overlap(covered, aboveFloor)), painter);
    }
}

namespace Ui {

void Prepare(const Ref<Node>& node) {
    std::vector<Ref<Node>>& nodes = Slot<Prepared>().nodes;
    // Drops nodes destroyed while they waited, so they do not pile up between calls of
    // `TakePrepared`.
    std::erase_if(nodes, [](const Ref<Node>& waiting) { return !waiting; });
    nodes.push_back(node);
}

}  // namespace Ui

Ref<Node> DrawList::Hit(Vec2 point) const {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->drawable || !item->context.clip.Contains(point)) continue;
        // The clip is tested in canvas space, but the rectangle in the node's own frame, so that a
        // rotated node is hit exactly. A transform without an inverse, such as a scale of zero,
        // cannot be hit.
        const std::optional<Affine> toLocal = item->context.toCanvas.Inverse();
        if (toLocal && item->node->LocalRect().Contains(toLocal->Apply(point))) return item->node;
    }
    return nullptr;
}

}  // namespace engine

/*
 * Places a node's active children in a row, column or grid and can resize the node to fit them.
 * `OnEnable` registers a group; `RebuildAll` drops those that are gone or not running and arranges
 * the rest, while `Rebuild` works at once on one subtree. `Arrange` gathers the children, gets
 * their cells from `Cells`, fits the node, and then turns the cells, measured y down, into
 * positions in the node's y-up frame.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <utility>

#include "engine/core/Slots.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

/// The groups that have been enabled, so that a frame need not search the whole scene for them.
struct Groups {
    std::vector<Ref<LayoutGroup>> all;
};

int Depth(Ref<Node> node) {
    int depth = 0;
    for (; node; node = node->Parent()) ++depth;
    return depth;
}

Vec2 Larger(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

ENGINE_REGISTER(LayoutGroup);
ENGINE_REGISTER(IgnoreLayout);

Vec2 FittedSize(Fit fit, Vec2 size, Vec2 wanted) {
    return {fit == Fit::Width || fit == Fit::Both ? wanted.x : size.x,
            fit == Fit::Height || fit == Fit::Both ? wanted.y : size.y};
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.MainField("direction", &LayoutGroup::direction).Field("reverse", &LayoutGroup::reverse);
    type.Field("spacing", &LayoutGroup::spacing).Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::align).Field("fit", &LayoutGroup::fit);
    type.Field("columns", &LayoutGroup::columns).Field("cellSize", &LayoutGroup::cellSize);
}

void LayoutGroup::Rebuild(Node& root) {
    const std::vector<Ref<LayoutGroup>> groups = root.GetAllInChildren<LayoutGroup>();
    // Backwards, so that inner groups have their fitted size before an outer one measures them.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if ((*group)->Enabled()) (*group)->Arrange();
    }
}

void LayoutGroup::RebuildAll() {
    std::vector<Ref<LayoutGroup>>& groups = Slot<Groups>().all;
    // A group that has stopped running is forgotten here and registers again through `OnEnable`.
    std::erase_if(groups, [](const Ref<LayoutGroup>& group) { return !group || !group->IsRunning(); });
    std::vector<std::pair<int, LayoutGroup*>> byDepth;
    for (const Ref<LayoutGroup>& group : groups) byDepth.emplace_back(Depth(group->node), group.Get());
    // Deepest first, because a fitted group's size must be settled before its parent's group reads
    // it.
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, group] : byDepth) group->Arrange();
}

void LayoutGroup::OnEnable() {
    std::vector<Ref<LayoutGroup>>& groups = Slot<Groups>().all;
    // A group switched off and on again between two calls of `RebuildAll` is still listed.
    if (std::find(groups.begin(), groups.end(), this) == groups.end()) groups.emplace_back(this);
}

std::vector<Rect> LayoutGroup::Cells(const std::vector<Node*>& children) const {
    Vec2 largest;
    for (const Node* child : children) largest = Larger(largest, child->Size());
    const Vec2 pitch = largest + spacing;
    // One spacing is added because the last cell in a row needs none after it. Width 310, paddings
    // and spacing of 10 and cells 90 wide give 300 / 100 = 3 per row; the 0.001 keeps rounding
    // from making that 2.
    const float room = node->Size().x - padding.left - padding.right + spacing.x;
    const int perRow = columns > 0 ? columns : std::max(1, pitch.x > 0 ? FloorToInt(room / pitch.x + 0.001f) : 1);

    std::vector<Rect> cells;
    Vec2 next;
    for (const Node* child : children) {
        if (direction == Direction::Row) {
            cells.push_back({next.x, 0, child->Size().x, largest.y});
        } else if (direction == Direction::Column) {
            cells.push_back({0, next.y, largest.x, child->Size().y});
        } else {
            const int index = static_cast<int>(cells.size());
            const Vec2 corner = pitch * Vec2(static_cast<float>(index % perRow), static_cast<float>(index / perRow));
            cells.push_back({corner.x, corner.y, largest.x, largest.y});
        }
        // Only rows and columns read this; a grid works from the index.
        next = cells.back().Max() + spacing;
    }
    return cells;
}

void LayoutGroup::Arrange() {
    std::vector<Node*> children;
    for (const std::unique_ptr<Node>& child : node->OwnedChildren()) {
        if (!child->ActiveSelf() || child->IsDoomed() || child->Get<IgnoreLayout>()) continue;
        // Must come before `Cells` measures the children.
        if (direction == Direction::Grid && cellSize != Vec2()) child->SetSize(cellSize);
        children.push_back(child.get());
    }
    const std::vector<Rect> cells = Cells(children);
    Vec2 block;
    for (const Rect& cell : cells) block = Larger(block, cell.Max());
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    // Must come before `LocalRect` is read, since fitting can change it.
    if (fit != Fit::None) node->SetSize(FittedSize(fit, node->Size(), block + margins));

    const Rect rect = node->LocalRect();
    const Vec2 anchor = AlignPoint(align);
    // An anchor of 0.5 leaves half of the spare room on each side.
    const Vec2 origin = rect.Min() + Vec2(padding.left, padding.bottom) + (rect.Size() - margins - block) * anchor;
    const bool fromRight = reverse && direction == Direction::Row;
    const bool fromBottom = reverse && direction != Direction::Row;
    // Places go by index and carry the child's handle, so a child that moves to another index
    // counts as changed.
    arranged.resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        Node& child = *children[i];
        const Rect& cell = cells[i];
        // In a block 100 high, a cell from 0 to 30 gets its bottom edge at 70, or at 0 when
        // filling from the bottom.
        const Vec2 corner{fromRight ? block.x - cell.Max().x : cell.x, fromBottom ? cell.y : block.y - cell.Max().y};
        const Place place{child.GetHandle(),
                          origin + corner + (cell.Size() - child.Size()) * anchor + child.Size() * child.Pivot()};
        const bool unchanged = std::exchange(arranged[i], place) == place;
        const Vec3 position = child.LocalPosition();
        // A running tween is left alone while its child's place stays the same; a changed place is
        // written even during a tween.
        if (position.XY() == place.position || (unchanged && Tween::IsTweening(&child))) continue;
        child.SetLocalPosition({place.position, position.z});
    }
}

}  // namespace engine

#pragma once

#include "engine/draw/Sprite.h"
#include "engine/draw/TextLayout.h"
#include "engine/scene/Component.h"

namespace engine {

/// Which sides of a node follow what it holds.
enum class Fit { None, Width, Height, Both };
constexpr const char* EnumNames(Fit) {
    return "None Width Height Both";
}

/// The node's size after fitting it to `wanted`.
Vec2 FittedSize(Fit fit, Vec2 size, Vec2 wanted);

/// Lines the node's active children up by their sizes, at the end of every frame. Scale does not count, and a child
/// that is being tweened is left alone until the arrangement changes.
class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column, Grid };

    static void Describe(Type<LayoutGroup>& type);

    /// Arranges the groups at and below `root` now, inner ones first.
    static void Rebuild(Node& root);
    static void RebuildAll();

    void OnEnable() override;

    Direction direction = Direction::Row;
    Vec2 spacing;
    Edges padding;
    /// Where the children sit when there is room to spare.
    Align align = Align::Center;
    Fit fit = Fit::None;
    /// Fills from the right in a row, and from the bottom in a column or grid.
    bool reverse = false;
    /// Grids only: 0 for as many as the width holds.
    int columns = 0;
    /// Grids only: given to every child; 0 for cells as large as the largest child.
    Vec2 cellSize;

private:
    struct Place {
        Handle child;
        Vec2 position;
        bool operator==(const Place&) const = default;
    };

    void Arrange();
    /// Cells measured from the top left corner of the block that they form, y down.
    std::vector<Rect> Cells(const std::vector<Node*>& children) const;

    std::vector<Place> arranged;
};

constexpr const char* EnumNames(LayoutGroup::Direction) {
    return "Row Column Grid";
}

/// Keeps its node out of its parent's layout group.
class IgnoreLayout : public Component {};

}  // namespace engine

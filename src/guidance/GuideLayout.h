#pragma once

// How the rows of the tutorial, the soft guide and the stories refer to things on screen.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Text;
}

namespace GuideLayout {

/// Where the paths of rows start.
inline constexpr const char* startPath = "UIScene/Canvas/_NormalRoot/";

/// Reads "x;y;z"; nothing when the text has fewer than three parts.
std::optional<engine::Vec3> GetStringArrPos(const std::string& pos);

/// The smallest rectangle around them all; empty for none.
engine::Rect Around(const std::vector<engine::Rect>& rects);

/// Rectangles that move together and others that they must keep off.
struct KeepOff {
    std::vector<engine::Rect> moving, fixed;
    /// Whether the moving rectangles must stay in the room.
    bool inRoom = true;
};

/// The shortest move of all the moving rectangles that takes each at least `gap` away from the fixed ones of its rule
/// and brings those that must stay in the room wholly inside `room`: none at all when they are clear already, and
/// nothing when no move clears them. The moves tried put them beside the sides of what they cover and of the room.
std::optional<engine::Vec2> ClearMove(const std::vector<KeepOff>& rules, const engine::Rect& room, float gap);

/// For each count of lines that the label's words can be set in at their full size, at a width from `narrowest` to
/// `widest`, the smallest box that sets them so, with `margins` around the words and never narrower than `narrowest`;
/// the nearest to the width `own` first.
std::vector<engine::Vec2> BubbleShapes(const engine::Text& text, engine::Vec2 margins, float own, float narrowest,
                                       float widest);

}  // namespace GuideLayout

/// The one guide character that a screen shows. It is loaded anew only when the name changes.
class GuideCharacter {
public:
    /// Puts the character `name` on `mount`. The empty name changes nothing.
    void Show(const std::string& name, engine::Ref<engine::Node> mount);

private:
    std::string roleName;
    engine::Ref<engine::Node> modelObj;
};

/*
 * Works out where tutorial elements go and shows the guide's character. ClearMove shifts a set of
 * rectangles as one block until they keep their distance from fixed ones, and BubbleShapes lists
 * the sizes a text bubble can take, best first. Both build a finite list of candidates and order
 * it by closeness to the present state. The layout functions hold no state; GuideCharacter keeps
 * the loaded model between calls.
 */
#include "guidance/GuideLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "framework/UDataBase.h"
#include "toolkit/KelvoMonoUtil.h"

std::optional<engine::Vec3> GuideLayout::GetStringArrPos(const std::string& pos) {
    const std::vector<std::string> parts = UDataBase::ListEntries(pos, ";");
    // "100;-20;0" gives (100, -20, 0). Parts after the third are ignored, and an unreadable one
    // counts as 0.
    if (parts.size() < 3) return std::nullopt;
    const auto axis = [&](int i) { return static_cast<float>(engine::ParseInt(parts[i]).value_or(0)); };
    return engine::Vec3(axis(0), axis(1), axis(2));
}

// Rectangles (0, 0, 10, 10) and (20, 5, 10, 10), as x, y, width and height, give (0, 0, 30, 15).
engine::Rect GuideLayout::Around(const std::vector<engine::Rect>& rects) {
    if (rects.empty()) return {};
    engine::Vec2 low = rects.front().Min(), high = rects.front().Max();
    for (const engine::Rect& rect : rects) {
        low = {std::min(low.x, rect.x), std::min(low.y, rect.y)};
        high = {std::max(high.x, rect.Max().x), std::max(high.y, rect.Max().y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

namespace {

// The steps in which the bubble's widths are tried.
constexpr float kWidthStep = 4.0f;

engine::Rect Moved(engine::Rect rect, engine::Vec2 by) {
    rect.x += by.x;
    rect.y += by.y;
    return rect;
}

}  // namespace

std::optional<engine::Vec2> GuideLayout::ClearMove(const std::vector<KeepOff>& rules, const engine::Rect& room,
                                                   float gap) {
    std::vector<engine::Rect> moving;
    for (const KeepOff& rule : rules) {
        // Only these rectangles must end up inside the room, yet the same move applies to the
        // moving parts of every rule.
        if (rule.inRoom) moving.insert(moving.end(), rule.moving.begin(), rule.moving.end());
    }
    if (moving.empty()) return engine::Vec2();
    const engine::Rect whole = Around(moving);
    // Rectangles that lie exactly `gap` apart are clear.
    const float reach = std::max(0.0f, gap - 0.01f);
    const auto clear = [&](engine::Vec2 move) {
        const engine::Rect moved = Moved(whole, move);
        // Touching the room's edge is allowed.
        if (moved.x < room.x || moved.y < room.y || moved.Max().x > room.Max().x || moved.Max().y > room.Max().y) {
            return false;
        }
        for (const KeepOff& rule : rules) {
            for (const engine::Rect& part : rule.moving) {
                // Grown by `reach` on each side, so that any overlap with a fixed rectangle means
                // the distance is too small.
                const engine::Rect reached{part.x + move.x - reach, part.y + move.y - reach, part.width + 2 * reach,
                                           part.height + 2 * reach};
                for (const engine::Rect& other : rule.fixed) {
                    const engine::Rect both = engine::Overlap(reached, other);
                    if (both.width > 0 && both.height > 0) return false;
                }
            }
        }
        return true;
    };
    // On each axis the candidates are: stay, or line up with either edge of the room.
    std::vector<float> across{0, room.x - whole.x, room.Max().x - whole.Max().x};
    std::vector<float> up{0, room.y - whole.y, room.Max().y - whole.Max().y};
    for (const KeepOff& rule : rules) {
        if (rule.moving.empty()) continue;
        const engine::Rect own = Around(rule.moving);
        for (const engine::Rect& other : rule.fixed) {
            // Places the rule's box just before or just after the obstacle. With the box at 40 to
            // 60, the obstacle at 50 to 80 and a gap of 10, the moves are -20 and 50.
            across.insert(across.end(), {other.x - gap - own.Max().x, other.Max().x + gap - own.x});
            up.insert(up.end(), {other.y - gap - own.Max().y, other.Max().y + gap - own.y});
        }
    }
    std::vector<engine::Vec2> moves;
    for (const float x : across) {
        for (const float y : up) moves.emplace_back(x, y);
    }
    // Shortest move first; squared lengths order the same way as lengths. The zero move leads, so
    // a layout that is already clear stays put.
    std::stable_sort(moves.begin(), moves.end(),
                     [](engine::Vec2 a, engine::Vec2 b) { return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y; });
    const auto found = std::find_if(moves.begin(), moves.end(), clear);
    if (found == moves.end()) return std::nullopt;
    return *found;
}

std::vector<engine::Vec2> GuideLayout::BubbleShapes(const engine::Text& text, engine::Vec2 margins, float own,
                                                    float narrowest, float widest) {
    std::vector<engine::Vec2> shapes;
    int lines = 0;
    for (float width = narrowest; width <= widest; width += kWidthStep) {
        const engine::TextLayout set = text.FullSizeLayout(width - margins.x);
        // Keeps the first width tried for each new line count. If 100 to 116 give three lines and
        // 120 gives two, only 100 and 120 yield shapes.
        if (set.lineCount == lines || set.lineCount == 0) continue;
        lines = set.lineCount;
        // Shrinks the bubble to its text, rounded up so that the text still fits: an extent of
        // 83.2 with margins of 20 gives 104.
        shapes.emplace_back(std::max(narrowest, std::ceil(set.extent.x) + margins.x),
                            std::ceil(set.extent.y) + margins.y);
        if (lines == 1) break;
    }
    // Widths nearest to `own` come first; equal distances keep the order in which they were tried.
    // The list is empty when no width gave a line.
    std::ranges::stable_sort(shapes, {}, [own](engine::Vec2 shape) { return std::abs(shape.x - own); });
    return shapes;
}

void GuideCharacter::Show(const std::string& name, engine::Ref<engine::Node> mount) {
    if (name.empty()) return;
    // The same name reuses the model. If instantiation gave null, the next call tries again
    // although the name is already stored.
    if (name != roleName || !modelObj) {
        if (modelObj) modelObj->Destroy();
        roleName = name;
        modelObj = engine::Instantiate("Players/Guide/" + name, mount);
    }
    if (modelObj) KelvoMonoUtil::ResetLocal(modelObj, mount);
}

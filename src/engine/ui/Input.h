#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// Screen points are canvas units from the bottom left corner; canvas points are measured from the centre.
constexpr Vec2 CanvasToScreen(Vec2 point) {
    return point + Vec2(CanvasWidth, CanvasHeight) / 2;
}
constexpr Vec2 ScreenToCanvas(Vec2 point) {
    return point - Vec2(CanvasWidth, CanvasHeight) / 2;
}

enum class PointerButton { Primary, Secondary };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    /// Canvas units from the bottom left corner.
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// This frame's input. Keys go by name, in any case: "W", "1", "Space", "Escape" (the back key).
/// The mouse is touch 0; both of its buttons held count as two touches while `Platform::MultiTouch` is on.
namespace Input {

/// True for the one frame in which the key went down.
bool KeyDown(std::string_view name);
/// True for the one frame in which the back key went down.
bool BackKeyDown();
/// For as long as `owner` lives, the back key calls `onBack` and nothing else sees it. The latest capture comes first.
void CaptureBackKey(Owner owner, Action onBack);

/// Counts a touch from the frame in which it begins to the frame in which it ends.
int TouchCount();
/// Throws std::out_of_range unless `index` is below `TouchCount()`.
Touch GetTouch(int index);

/// Canvas units from the bottom left corner.
Vec2 PointerPosition();
/// True for the one frame in which the button went down.
bool PointerDown(PointerButton button = PointerButton::Primary);
bool PointerHeld(PointerButton button = PointerButton::Primary);

}  // namespace Input
}  // namespace engine

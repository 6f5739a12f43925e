/*
 * Remembers a primary press by the node's activation count, and works out from it the tint that
 * the subtree is drawn with.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Type.h"

namespace engine {

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable);
    type.Field("pressedTint", &Control::pressedTint).Field("disabledTint", &Control::disabledTint);
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (event.button == PointerButton::Primary) pressedIn = node->ActivationCount();
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (event.button == PointerButton::Primary) pressedIn.reset();
}

Color Control::Tint() const {
    // Such a control is a "tap anywhere", and would darken the whole screen.
    if (node->Size().x >= CanvasWidth) return Color::White();
    // Tested after the width, so a full-width control stays white even when it is disabled.
    if (!interactable) return disabledTint;
    // A press stored at count 3 no longer matches once the count is 4, so a stale press darkens
    // nothing. An empty `pressedIn` equals no count.
    return pressedIn == node->ActivationCount() && Input::PointerHeld() ? pressedTint : Color::White();
}

bool Control::Accepts(const PointerEvent& event) const {
    return event.button == PointerButton::Primary && IsRunning() && interactable;
}

}  // namespace engine

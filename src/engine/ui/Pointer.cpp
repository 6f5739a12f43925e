/*
 * Turns the presses, moves and releases of one button into calls on the handlers under it. Press
 * picks two targets, one for taps and one for drags, which may be different nodes, such as a
 * button inside a scrolling list. Move hands the gesture from the first to the second once it has
 * gone far enough, and Release clicks only if that has not happened.
 */
#include "engine/ui/Pointer.h"

#include <utility>

#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;

// Parameter and Argument are deduced apart because OnWheel takes its value by copy and the others
// a const reference. IsRunning is asked just before each call, as an earlier handler may have
// stopped a later one.
template <class Handler, class Parameter, class Argument>
void Tell(const Ref<Node>& node, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!node) return;
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsRunning())
            component->RunGuarded("pointer event", [&] { (handler->*method)(argument); });
    }
}

/// What a press, drag or wheel at `point` reaches: null where the hit is held.
Ref<Node> Reachable(Vec2 point) {
    const Ref<Node> hit = Ui::HitTest(point);
    return IsInputHeld(hit) ? nullptr : hit;
}

}  // namespace

bool IsInputHeld(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        for (const std::unique_ptr<Component>& component : node->OwnedComponents()) {
            const auto* gate = dynamic_cast<const InputGate*>(component.get());
            if (gate && component->IsRunning() && gate->HoldsInput()) return true;
        }
    }
    return false;
}

void Pointer::Wheel(Vec2 point, Vec2 notches) {
    Tell(NearestHandling<DragHandler>(Reachable(point)), &DragHandler::OnWheel, notches);
}

void Pointer::Press(Vec2 point) {
    // Ends a press that never got its release while event still describes it.
    Cancel();
    held = true;
    event = {point, point, {}, event.button};
    onGui = Gui::Covers(point);
    const Ref<Node> hit = onGui ? nullptr : Reachable(point);
    pressed = NearestHandling<PointerHandler>(hit);
    dragged = event.button == PointerButton::Primary ? NearestHandling<DragHandler>(hit) : nullptr;
    // Any press that does not land on the focused field takes its focus away, also one on the Gui.
    if (const Ref<InputField> field = InputField::Focused(); field && field->node != pressed) field->Blur();
    Tell(pressed, &PointerHandler::OnPointerDown, event);
}

void Pointer::Move(Vec2 point) {
    if (!held || point == event.position) return;
    // Until a drag begins, the distance counts from the press, so slow steps add up: moves of 6
    // and 6 begin a drag at 12, and the first OnDrag gets all 12. After that it counts from the
    // last position.
    event.delta = point - (dragging ? event.position : event.pressPosition);
    event.position = point;
    if (!dragged) return;
    if (!dragging) {
        if (event.delta.Length() < kDragThreshold) return;
        dragging = true;
        Tell(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
        Tell(dragged, &DragHandler::OnBeginDrag, event);
    }
    Tell(dragged, &DragHandler::OnDrag, event);
}

void Pointer::Release(Vec2 point) {
    if (!held) return;
    // The last stretch may still begin a drag, which clears pressed and so rules out the click.
    Move(point);
    const bool isClick = pressed && Ui::ClickTarget(point) == pressed && !IsInputHeld(pressed);
    // Kept before Cancel clears pressed, so that OnPointerUp comes before OnPointerClick.
    const Ref<Node> clicked = isClick ? pressed : nullptr;
    if (onGui && event.button == PointerButton::Primary) Gui::Click(event.pressPosition, point);
    Cancel();
    Tell(clicked, &PointerHandler::OnPointerClick, event);
}

void Pointer::Cancel() {
    held = false;
    // Cleared before the call, so a handler that cancels again is not told twice.
    Tell(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
    if (std::exchange(dragging, false)) Tell(dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace engine

#include "engine/ui/Pointer.h"

#include <utility>

#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;

template <class Handler, class Parameter, class Argument>
void Tell(const Ref<Node>& node, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!node) return;
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsRunning())
            component->RunGuarded("pointer event", [&] { (handler->*method)(argument); });
    }
}

}  // namespace

void Pointer::Wheel(Vec2 point, Vec2 notches) {
    Tell(NearestHandling<DragHandler>(Ui::HitTest(point)), &DragHandler::OnWheel, notches);
}

void Pointer::Press(Vec2 point) {
    Cancel();
    held = true;
    event = {point, point, {}, event.button};
    onGui = Gui::Covers(point);
    const Ref<Node> hit = onGui ? nullptr : Ui::HitTest(point);
    pressed = NearestHandling<PointerHandler>(hit);
    dragged = event.button == PointerButton::Primary ? NearestHandling<DragHandler>(hit) : nullptr;
    if (const Ref<InputField> field = InputField::Focused(); field && field->node != pressed) field->Blur();
    Tell(pressed, &PointerHandler::OnPointerDown, event);
}

void Pointer::Move(Vec2 point) {
    if (!held || point == event.position) return;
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
    Move(point);
    const Ref<Node> clicked = pressed && Ui::ClickTarget(point) == pressed ? pressed : nullptr;
    if (onGui && event.button == PointerButton::Primary) Gui::Click(event.pressPosition, point);
    Cancel();
    Tell(clicked, &PointerHandler::OnPointerClick, event);
}

void Pointer::Cancel() {
    held = false;
    Tell(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
    if (std::exchange(dragging, false)) Tell(dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Input.h"

namespace engine {

struct PointerEvent {
    /// Screen points: now, and where the button went down.
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the last drag event.
    Vec2 delta;
    PointerButton button = PointerButton::Primary;
};

/// A second base for a component that wants presses. They go to the nearest node, at or above the one that was hit,
/// that has a running handler. A node with a handler takes taps on its whole rectangle, even without a graphic.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, also when a drag takes over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the up when the pointer is still on the node and no drag began.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A second base for a component that wants drags of the primary button, found like a `PointerHandler`.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(Vec2 /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// The base of buttons, toggles, sliders and input fields. It darkens its subtree while pressed or not interactable.
class Control : public Component, public PointerHandler {
public:
    static void Describe(Type<Control>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// What the subtree's colours are multiplied by just now.
    Color Tint() const;

    bool interactable = true;
    Color pressedTint{0.86f, 0.86f, 0.86f};
    Color disabledTint{0.72f, 0.72f, 0.72f};

protected:
    /// Whether the event is the primary button's and the control is running and interactable.
    bool Accepts(const PointerEvent& event) const;

private:
    /// The activation in which it was pressed: a control hidden in mid-press hears of no release.
    std::optional<int> pressedIn;
};

}  // namespace engine

#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// The nearest node at or above `node` with a running component that is a `Handler`, or null.
template <class Handler>
Ref<Node> NearestHandling(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        for (const std::unique_ptr<Component>& component : node->OwnedComponents()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

/// A second base for a component that, for a while, holds back the input meant for its subtree, such as a dialog that
/// is still opening under a finger that was tapping what lay there before. A held press, drag or wheel reaches no
/// handler at all, not even one behind the subtree. Whoever owns the back key asks `IsInputHeld` itself.
class InputGate {
public:
    virtual bool HoldsInput() const = 0;

protected:
    ~InputGate() = default;
};

/// Whether a running gate at or above `node` holds input back just now.
bool IsInputHeld(Ref<Node> node);

/// Follows one pointer button from its press to its release, and tells the handlers under it.
class Pointer {
public:
    explicit Pointer(PointerButton button) { event.button = button; }

    static void Wheel(Vec2 point, Vec2 notches);

    bool IsHeld() const { return held; }
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    /// Lets go without a click.
    void Cancel();

private:
    PointerEvent event;
    bool held = false;
    bool onGui = false;
    bool dragging = false;
    Ref<Node> pressed;
    Ref<Node> dragged;
};

}  // namespace engine

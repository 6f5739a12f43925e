#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Moves its `content` by drags, flicks and the wheel, keeping the content's parent covered. It clips like a `Mask`.
///
/// Positions are normalized: 0 shows the content's left or bottom end and 1 the other; 0 when it cannot move. Reading
/// or setting one first brings the content's layout groups up to date.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Vec2 Position();
    float HorizontalPosition() { return Position().x; }
    float VerticalPosition() { return Position().y; }
    /// These clamp to 0..1, stop a flick, and raise `onValueChanged` when the content moves.
    void SetHorizontalPosition(float position) { SetPosition(&Vec2::x, position); }
    void SetVerticalPosition(float position) { SetPosition(&Vec2::y, position); }

    Tween TweenHorizontalPosition(float to, float duration);
    Tween TweenVerticalPosition(float to, float duration);
    int KillTweens(bool complete = false) { return Tween::KillAll(this, complete); }

    void OnLateFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    Ref<Node> content;
    bool horizontal = false;
    bool vertical = false;
    bool inertia = true;
    Event<Vec2> onValueChanged;

private:
    /// How far the content can move, and how far it has moved from position 0.
    struct Travel {
        Vec2 range, offset;
    };

    Travel Measure() const;
    Vec2 MeasuredPosition() const;
    void SetPosition(float Vec2::*axis, float position);
    void MoveBy(Vec2 distance);

    bool dragging = false;
    Vec2 draggedThisFrame;
    Vec2 velocity;
    std::optional<Vec2> reported;
};

}  // namespace engine

/*
 * Slides a content node inside its parent and reports where it stands. Drags, the wheel, coasting
 * and set positions all end in MoveBy, which measures the content afresh, keeps it within its
 * limits and raises the event. Drags also feed a smoothed velocity, which OnLateFrame spends as a
 * flick once the drag has ended.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Type.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

/// The share of a flick's speed that is left after a second.
constexpr float kFriction = 0.04f;
constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 70;
/// Less than this is rounding, not movement.
constexpr float kTolerance = 0.01f;

}  // namespace

ENGINE_REGISTER(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.MainField("content", &ScrollView::content).Field("onValueChanged", &ScrollView::onValueChanged);
    type.Field("horizontal", &ScrollView::horizontal).Field("vertical", &ScrollView::vertical);
    type.Field("inertia", &ScrollView::inertia);
}

// The content's size may depend on a layout that is still pending, so that is settled before
// measuring.
Vec2 ScrollView::Position() {
    if (content) LayoutGroup::Rebuild(*content);
    return MeasuredPosition();
}

// Each step goes through the setter, so it stops a flick. The tween belongs to this view, which is
// how KillTweens finds it.
Tween ScrollView::TweenHorizontalPosition(float to, float duration) {
    return Tween::To(
        this, [this] { return HorizontalPosition(); }, [this](float value) { SetHorizontalPosition(value); }, to,
        duration);
}

Tween ScrollView::TweenVerticalPosition(float to, float duration) {
    return Tween::To(
        this, [this] { return VerticalPosition(); }, [this](float value) { SetVerticalPosition(value); }, to, duration);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    Vec2 coasted;
    // Moves the velocity towards this frame's drag speed, a third of the way at 60 frames a second
    // and all the way from 0.05 seconds up. A finger that rests before it lets go thus leaves
    // little or no flick.
    if (dragging) {
        if (seconds > 0)
            velocity = Lerp(velocity, std::exchange(draggedThisFrame, {}) / seconds, Clamp01(seconds * 20));
    } else if (inertia && velocity.Length() > kRestingSpeed) {
        coasted = velocity * seconds;
        // The power makes the slowdown independent of the frame rate: half a second leaves 0.2 of
        // the speed, a whole one 0.04.
        velocity = velocity * std::pow(kFriction, seconds);
    }
    // Also without movement: the content may have shrunk away from an edge.
    MoveBy(coasted);
}

// Otherwise an old flick would go on after the next activation.
void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = draggedThisFrame = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Affine> toView = content ? content->Parent()->LocalToCanvas().Inverse() : std::nullopt;
    if (!toView) return;
    const Vec2 distance = toView->ApplyToVector(event.delta);
    draggedThisFrame += distance;
    MoveBy(distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(Vec2 notches) {
    velocity = {};
    // Most mice have only the vertical wheel, so it also moves a sideways list.
    MoveBy(Vec2(vertical ? -notches.x : notches.y - notches.x, -notches.y) * kWheelStep);
}

// A view 100 wide over content 300 wide has range 200; with the content's left end 50 outside the
// view the offset is 50, so the position is 0.25. Content smaller than the view gives a negative
// range.
ScrollView::Travel ScrollView::Measure() const {
    if (!content || !content->Parent()) return {};
    const Rect view = content->Parent()->LocalRect();
    const Rect bounds = content->LocalToParent().Bounds(content->LocalRect());
    return {bounds.Size() - view.Size(), view.Min() - bounds.Min()};
}

Vec2 ScrollView::MeasuredPosition() const {
    const auto [range, offset] = Measure();
    return {range.x > kTolerance ? Clamp01(offset.x / range.x) : 0,
            range.y > kTolerance ? Clamp01(offset.y / range.y) : 0};
}

void ScrollView::SetPosition(float Vec2::*axis, float position) {
    if (!content) return;
    LayoutGroup::Rebuild(*content);
    const auto [range, offset] = Measure();
    Vec2 distance;
    // The distance that MoveBy must subtract from the offset to arrive at the wanted one. An axis
    // that is switched off stays where it is.
    distance.*axis = offset.*axis - range.*axis * Clamp01(position);
    velocity = {};
    MoveBy(distance);
}

void ScrollView::MoveBy(Vec2 distance) {
    if (!content) return;
    const Travel travel = Measure();
    Vec2 position = content->AnchoredPosition();
    for (const auto& [axis, moves] : {std::pair(&Vec2::x, horizontal), std::pair(&Vec2::y, vertical)}) {
        if (!moves) continue;
        const float range = travel.range.*axis, offset = travel.offset.*axis;
        // Content that is too small rests by its pivot: with range -40, pivot 0 puts it at the
        // left or bottom, 1 at the other end and 0.5 in the middle.
        const float wanted =
            range > 0 ? std::clamp(offset - distance.*axis, 0.0f, range) : range * content->Pivot().*axis;
        if (std::abs(wanted - offset) > kTolerance) position.*axis -= wanted - offset;
    }
    content->SetAnchoredPosition(position);

    const Vec2 now = MeasuredPosition();
    // Stored before the call, so a handler that sets the same position again raises nothing. As
    // reported starts empty, the first move raises the event in any case.
    if (std::exchange(reported, now) != now) onValueChanged.Invoke(now);
}

}  // namespace engine

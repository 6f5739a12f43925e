// The tweens of `Node`. Each has the node as its target, so the raw pointers in its closures cannot outlive it.

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Tweens a complete value. `T` is deduced from the getter, the setter and `to` alike, so the three
// must agree exactly; a setter that takes a const reference would not match. The closures copy the
// node pointer and the member pointers, so nothing refers to this call's arguments afterwards.
template <class T>
Tween Whole(Node* node, T (Node::*get)() const, void (Node::*set)(T), T to, float duration) {
    return Tween::To(
        node, [=] { return (node->*get)(); }, [=](T value) { (node->*set)(value); }, to, duration);
}

// Tweens one component, so the start value and `to` are plain floats whatever vector type holds
// them.
template <class T>
Tween Axis(Node* node, T (Node::*get)() const, void (Node::*set)(T), float T::*axis, float to, float duration) {
    const auto write = [=](float value) {
        // The vector is read afresh at each write. Other components keep what was written
        // meanwhile, which lets an x and a y tween of one node run side by side.
        T whole = (node->*get)();
        whole.*axis = value;
        (node->*set)(whole);
    };
    return Tween::To(
        node, [=] { return (node->*get)().*axis; }, write, to, duration);
}

}  // namespace

Tween Node::TweenPosition(Vec3 world, float duration) {
    return Whole(this, &Node::Position, &Node::SetPosition, world, duration);
}

Tween Node::TweenPositionX(float world, float duration) {
    return Axis(this, &Node::Position, &Node::SetPosition, &Vec3::x, world, duration);
}

Tween Node::TweenPositionY(float world, float duration) {
    return Axis(this, &Node::Position, &Node::SetPosition, &Vec3::y, world, duration);
}

Tween Node::TweenLocalPosition(Vec3 to, float duration) {
    return Whole(this, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween Node::TweenLocalPositionX(float to, float duration) {
    return Axis(this, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::x, to, duration);
}

Tween Node::TweenLocalPositionY(float to, float duration) {
    return Axis(this, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::y, to, duration);
}

Tween Node::TweenAnchoredPosition(Vec2 to, float duration) {
    return Whole(this, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

Tween Node::TweenAnchoredPositionX(float to, float duration) {
    return Axis(this, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x, to, duration);
}

Tween Node::TweenAnchoredPositionY(float to, float duration) {
    return Axis(this, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y, to, duration);
}

Tween Node::TweenScale(Vec3 to, float duration) {
    return Whole(this, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

// Degrees are blended as plain numbers, without looking for the shorter way: from 350 to 10 the
// node turns back through 180.
Tween Node::TweenRotation(Vec3 degrees, float duration) {
    return Whole(this, &Node::LocalRotation, &Node::SetLocalRotation, degrees, duration);
}

Tween Node::TweenRotationZ(float degrees, float duration) {
    return Axis(this, &Node::LocalRotation, &Node::SetLocalRotation, &Vec3::z, degrees, duration);
}

// The offsets of a shake are added to the rotation it starts from, and the last offset is zero, so
// the node ends as it began.
Tween Node::ShakeRotation(float duration, Vec3 strength, int vibrato, float randomness) {
    return Tween::Shake(
        this, [this] { return rotation; }, [this](Vec3 degrees) { SetLocalRotation(degrees); }, duration, strength,
        vibrato, randomness);
}

}  // namespace engine

// The geometry of `Node`. The view is orthographic and flat: each node's rotation is projected onto the plane, and
// depth only adds up.

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/Component.h"

namespace engine {
namespace {

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

// Gives Ry * Rx * Rz, in which the rightmost turn applies first. ToEuler must take the angles out
// in the same order.
glm::mat3 FromEuler(Vec3 degrees) {
    const Vec3 angles = degrees * DegreesToRadians;
    return glm::mat3(glm::eulerAngleYXZ(angles.y, angles.x, angles.z));
}

// Returns equivalent angles, not necessarily the ones once set: 270 about z comes back as -90.
Vec3 ToEuler(const glm::mat3& rotation) {
    Vec3 angles;
    glm::extractEulerAngleYXZ(glm::mat4(rotation), angles.y, angles.x, angles.z);
    return angles / DegreesToRadians;
}

/// No turn at all for a null node.
glm::mat3 WorldRotation(const Node* node) {
    // The parent's turn stands on the left, so the node's own applies first, within the parent's
    // frame. Scale plays no part.
    return node ? WorldRotation(node->Parent().Get()) * FromEuler(node->LocalRotation()) : glm::mat3(1.0f);
}

// The transpose of a pure rotation is its inverse, so this takes the parent's turn off: 90 degrees
// wanted under a parent at 30 about z stores 60.
void SetWorldRotation(Node& node, const glm::mat3& rotation) {
    node.SetLocalRotation(ToEuler(glm::transpose(WorldRotation(node.Parent().Get())) * rotation));
}

// Multiplying on the right turns about the node's own axes, on the left about those of the world.
void Turn(Node& node, const glm::mat3& turn, Space space) {
    if (space == Space::Self) {
        node.SetLocalRotation(ToEuler(FromEuler(node.LocalRotation()) * turn));
    } else {
        SetWorldRotation(node, turn * WorldRotation(&node));
    }
}

// A plain sum in canvas units; no ancestor's scale or rotation affects it.
float WorldDepth(const Node* node) {
    return node ? node->LocalPosition().z + WorldDepth(node->Parent().Get()) : 0.0f;
}

/// Keeps the old value where the parent is scaled to nothing.
float Ratio(float world, float parent, float old) {
    return parent != 0.0f ? world / parent : old;
}

}  // namespace

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    if (keep == Keep::Local) {
        MoveUnder(newParent.Get());
    } else {
        // Measured before the move, because all of these depend on the current ancestors.
        const Vec3 position = Position(), worldScale = WorldScale();
        const Vec2 size = Size();
        const glm::mat3 worldRotation = WorldRotation(this), parentRotation = WorldRotation(parent);
        MoveUnder(newParent.Get());
        // `parent` is the new one by now. A world scale of 2 under a parent at 4 becomes a local
        // scale of 0.5.
        const Vec3 by = parent ? parent->WorldScale() : Vec3::One();
        SetLocalScale({Ratio(worldScale.x, by.x, scale.x), Ratio(worldScale.y, by.y, scale.y),
                       Ratio(worldScale.z, by.z, scale.z)});
        // Skipped where the parents are turned alike, since a round trip through a matrix could
        // rewrite the stored angles, such as 270 to -90.
        if (WorldRotation(parent) != parentRotation) SetWorldRotation(*this, worldRotation);
        SetSize(size);
        SetPosition(position);
    }
    // Comes last, so that callbacks see the final placement.
    RefreshActivity();
}

Vec2 Node::ParentSize() const {
    return parent ? parent->Size() : Vec2(CanvasWidth, CanvasHeight);
}

// The offset from the parent's pivot to the point between the anchors that this pivot selects.
// With both anchors at 1 and a centred parent pivot, the share is 0.5, or 100 in a parent 200
// wide.
Vec2 Node::AnchorPoint() const {
    const Vec2 share = anchorMin + (anchorMax - anchorMin) * pivot - (parent ? parent->pivot : Vec2(0.5f, 0.5f));
    // A zero share needs no parent size, which saves a walk up through stretched ancestors.
    return share == Vec2() ? share : ParentSize() * share;
}

// Anchors from 0 to 1 in a parent 200 wide with a delta of -20 give 180.
Vec2 Node::Size() const {
    return anchorMin == anchorMax ? sizeDelta : ParentSize() * (anchorMax - anchorMin) + sizeDelta;
}

void Node::SetSize(Vec2 size) {
    sizeDelta = size - ParentSize() * (anchorMax - anchorMin);
}

// For a stretched node, a min of 10 and a max of -10 give a delta of -20 and, with the pivot at
// 0.5, an anchored position of 0: an even margin of 10.
void Node::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void Node::Stretch() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetOffsets({}, {});
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vec3 Node::LocalPosition() const {
    return {anchoredPosition + AnchorPoint(), depth};
}

// Stores the offset from the anchors, so a later change of the parent's size can move the node.
// Position 0 with an anchor point of 100 is kept as -100.
void Node::SetLocalPosition(Vec3 value) {
    anchoredPosition = value.XY() - AnchorPoint();
    depth = value.z;
}

Vec3 Node::Position() const {
    return LocalToWorld({});
}

void Node::SetPosition(Vec3 world) {
    SetLocalPosition(parent ? parent->WorldToLocal(world) : world * CanvasUnitsPerWorldUnit);
}

void Node::SetLocalScale(Vec3 value) {
    // The cached axes depend on scale and rotation, so both setters must rebuild them; an
    // unchanged value skips the work.
    if (std::exchange(scale, value) != value) RefreshAxes();
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

void Node::SetLocalRotation(Vec3 degrees) {
    if (std::exchange(rotation, degrees) != degrees) RefreshAxes();
}

// Keeps x and y of the turned axes and drops z, which is the projection onto the plane. A turn of
// 60 degrees about y leaves an x axis of length 0.5, so the node looks half as wide.
void Node::RefreshAxes() {
    const glm::mat3 turn = rotation == Vec3() ? glm::mat3(1.0f) : FromEuler(rotation);
    // Half and quarter turns must come out exactly upright.
    const auto clean = [](float value) { return std::abs(value) < 1e-6f ? 0.0f : value; };
    xAxis = Vec2(clean(turn[0].x), clean(turn[0].y)) * scale.x;
    yAxis = Vec2(clean(turn[1].x), clean(turn[1].y)) * scale.y;
}

Vec3 Node::Rotation() const {
    return ToEuler(WorldRotation(this));
}

void Node::SetRotation(Vec3 worldDegrees) {
    SetWorldRotation(*this, FromEuler(worldDegrees));
}

void Node::Rotate(Vec3 degrees, Space space) {
    Turn(*this, FromEuler(degrees), space);
}

void Node::RotateAbout(Vec3 axis, float degrees, Space space) {
    // A zero axis has no direction to normalize.
    if (axis == Vec3()) return;
    Turn(*this, glm::mat3_cast(glm::angleAxis(degrees * DegreesToRadians, ToGlm(axis.Normalized()))), space);
}

void Node::LookAt(Vec3 world, Vec3 up) {
    const glm::vec3 forward = ToGlm((world - Position()).Normalized());
    if (forward == glm::vec3(0.0f)) return;
    glm::vec3 right = glm::cross(ToGlm(up), forward);
    // `up` runs along the line of sight, so the cross product vanishes and another helper vector
    // is needed. Facing straight up (0, 1, 0), it is (0, 0, -1), and right becomes (1, 0, 0).
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(forward.z, forward.x, -forward.y), forward);
    right = glm::normalize(right);
    SetWorldRotation(*this, glm::mat3(right, glm::cross(forward, right), forward));
}

// Uses the full rotation, not the flattened axes, and no scale, so the length is kept.
Vec3 Node::TransformDirection(Vec3 direction) const {
    const glm::vec3 turned = WorldRotation(this) * ToGlm(direction);
    return {turned.x, turned.y, turned.z};
}

// Puts the pivot on the parent's pivot; anchors and size stay, so the anchored position need not
// become 0.
void Node::ResetPlacement() {
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(1.0f);
}

Affine Node::LocalToParent() const {
    return {xAxis, yAxis, anchoredPosition + AnchorPoint()};
}

Affine Node::LocalToCanvas() const {
    return parent ? parent->LocalToCanvas() * LocalToParent() : LocalToParent();
}

Vec3 Node::LocalToWorld(Vec3 local) const {
    return Vec3(LocalToCanvas().Apply(local.XY()), WorldDepth(this) + local.z) / CanvasUnitsPerWorldUnit;
}

Vec3 Node::WorldToLocal(Vec3 world) const {
    const Vec3 canvas = world * CanvasUnitsPerWorldUnit;
    // A flattened node has no inverse, and x and y then fall back to 0. Depth is worked out
    // separately and stays valid.
    const std::optional<Affine> inverse = LocalToCanvas().Inverse();
    return {inverse ? inverse->Apply(canvas.XY()) : Vec2(), canvas.z - WorldDepth(this)};
}

}  // namespace engine

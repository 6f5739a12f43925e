/*
 * Moves, turns, removes or poses the object that a component sits on, mostly by a small change in
 * `OnFrame`. Speeds are multiplied by the frame's time, so the result does not depend on the frame
 * rate. Following and looking prepare in `OnFirstFrame` and act in `OnFrame`; `SetFollow` and
 * `SetLook` run both in that order to take effect at once. Only the removal timer counts unscaled
 * time.
 */
#include "toolkit/behaviours/Motion.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "toolkit/KelvoLog.h"

using engine::Time;
using engine::Vec3;

ENGINE_REGISTER(KelvoFollow);
ENGINE_REGISTER(KelvoLookAt);
ENGINE_REGISTER(KelvoMonoMove);
ENGINE_REGISTER(KelvoMonoRotation);
ENGINE_REGISTER(Rotate);
ENGINE_REGISTER(autoDestroy);
ENGINE_REGISTER(KelvoAnimator);

void KelvoFollow::Describe(engine::Type<KelvoFollow>& type) {
    type.MainField("target", &KelvoFollow::target)
        .Field("isGlobal", &KelvoFollow::isGlobal)
        .Field("isRot", &KelvoFollow::isRot)
        .Field("isPosX", &KelvoFollow::isPosX)
        .Field("isPosY", &KelvoFollow::isPosY)
        .Field("isPosZ", &KelvoFollow::isPosZ)
        .Handler("SetFollow", &KelvoFollow::SetFollow);
}

Vec3 KelvoFollow::PositionOf(const engine::Node& object) const {
    return isGlobal ? object.Position() : object.LocalPosition();
}

void KelvoFollow::SetFollow() {
    OnFirstFrame();
    OnFrame();
}

void KelvoFollow::OnFirstFrame() {
    if (!target) SetEnabled(false);
    // Read in the space that `isGlobal` selects. After a change of `isGlobal`, `SetFollow` has to
    // run again, or the axes that are not followed keep numbers from the other space.
    selfVec = PositionOf(*node);
}

void KelvoFollow::OnFrame() {
    if (!target) {
        KelvoLog::Error("跟随目标为空");
        return;
    }
    // The whole vector is written back below, so an axis that is not followed is held at its
    // stored value, and other code cannot move the object along it while this runs.
    const Vec3 goal = PositionOf(*target);
    if (isPosX) selfVec.x = goal.x;
    if (isPosY) selfVec.y = goal.y;
    if (isPosZ) selfVec.z = goal.z;

    if (isGlobal) {
        node->SetPosition(selfVec);
        if (isRot) node->SetRotation(target->Rotation());
    } else {
        node->SetLocalPosition(selfVec);
        if (isRot) node->SetLocalRotation(target->LocalRotation());
    }
}

void KelvoLookAt::Describe(engine::Type<KelvoLookAt>& type) {
    type.MainField("target", &KelvoLookAt::target).Handler("SetLook", &KelvoLookAt::SetLook);
}

void KelvoLookAt::SetLook() {
    OnFirstFrame();
    OnFrame();
}

void KelvoLookAt::OnFirstFrame() {
    // A camera found here is stored as the target, so later calls keep it even if another camera
    // has become the main one.
    if (target) return;
    if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) {
        target = camera->node;
    } else {
        SetEnabled(false);
    }
}

void KelvoLookAt::OnFrame() {
    if (target) node->LookAt(target->Position());
}

void KelvoMonoMove::Describe(engine::Type<KelvoMonoMove>& type) {
    type.Field("moveSpace", &KelvoMonoMove::moveSpace).MainField("moveSpeed", &KelvoMonoMove::moveSpeed);
}

void KelvoMonoMove::OnFrame() {
    // The step is turned into the object's own directions for `Space::Self`, but added to the
    // world position in both cases. A speed of 2 along z and a frame of 0.5 s give 1 unit.
    const Vec3 step = moveSpeed * Time::Delta();
    node->SetPosition(node->Position() + (moveSpace == engine::Space::Self ? node->TransformDirection(step) : step));
}

void KelvoMonoRotation::Describe(engine::Type<KelvoMonoRotation>& type) {
    type.Field("rotSpace", &KelvoMonoRotation::rotSpace)
        .Field("isAngle", &KelvoMonoRotation::isAngle)
        .MainField("rotSpeed", &KelvoMonoRotation::rotSpeed)
        .Field("rotAxis", &KelvoMonoRotation::rotAxis)
        .Field("rotAngle", &KelvoMonoRotation::rotAngle);
}

void KelvoMonoRotation::OnFrame() {
    if (isAngle) {
        node->RotateAbout(rotAxis, rotAngle * Time::Delta(), rotSpace);
    } else {
        node->Rotate(rotSpeed * Time::Delta(), rotSpace);
    }
}

// The angle is summed in `angle` and written as a whole, so rotation set by other code after the
// first frame is overwritten. A frame of 0.02 s adds 2 degrees.
void Rotate::OnFrame() {
    constexpr float kDegreesPerSecond = 100.0f;
    angle.y += kDegreesPerSecond * Time::Delta();
    node->SetRotation(angle);
}

void autoDestroy::Describe(engine::Type<autoDestroy>& type) {
    type.MainField("life", &autoDestroy::life).Field("isHide", &autoDestroy::isHide);
}

void autoDestroy::OnFrame() {
    // Unscaled time keeps the countdown running while the game's time scale is 0.
    curLife -= Time::UnscaledDelta();
    // With `life` at 0 the object goes on the first frame that takes any time, since 0 itself
    // still counts as alive.
    if (curLife >= 0.0f) return;
    if (isHide) {
        node->SetActive(false);
    } else {
        node->Destroy();
    }
}

void KelvoAnimator::Describe(engine::Type<KelvoAnimator>& type) {
    type.MainField("anim", &KelvoAnimator::anim)
        .Field("layer", &KelvoAnimator::layer)
        .Field("time", &KelvoAnimator::time)
        .Handler("PlayAnim", &KelvoAnimator::PlayAnim);
}

void KelvoAnimator::PlayAnim() {
    const engine::Ref<engine::Animator> animator = node->Get<engine::Animator>();
    if (!animator) {
        KelvoLog::Error("找不到动画控制器");
        return;
    }
    animator->Play(anim, time);
    // Advancing by 0 seconds applies the state just chosen without moving its time on.
    animator->Advance(0.0f);
}

/*
 * Plays a list of timed steps on an object and collects stopwatch readings. In the player, `time`
 * counts within the step at `ind`, while `oldVec` and `oldRot` hold the place it started from; on
 * arrival they take over the goal, so the next step begins there. The stopwatch adds up frame time
 * until a mark moves the sum into a list.
 */
#include "toolkit/behaviours/DevelopmentTools.h"

#include "engine/host/Platform.h"
#include "engine/scene/Type.h"

ENGINE_REGISTER(TestPlayerControl);
ENGINE_REGISTER(TimeTool);

namespace {

/// The cross-fade into a step's state, as a share of the state's length.
constexpr float kBlendShare = 0.2f;

/// The short way round on each axis.
engine::Vec3 LerpAngles(engine::Vec3 from, engine::Vec3 to, float share) {
    const engine::Vec3 turn = to - from;
    // `std::remainder` gives -180 to 180. From 350 to 10 the turn is -340, which becomes 20, so
    // half way is 360 and not 180.
    const auto shortest = [](float degrees) { return std::remainder(degrees, 360.0f); };
    return from + engine::Vec3(shortest(turn.x), shortest(turn.y), shortest(turn.z)) * share;
}

}  // namespace

void AnimVO::Describe(engine::Type<AnimVO>& type) {
    type.Field("time", &AnimVO::time).Field("anim", &AnimVO::anim).Field("trans", &AnimVO::trans);
}

void TestPlayerControl::Describe(engine::Type<TestPlayerControl>& type) {
    type.Field("anim", &TestPlayerControl::anim).Field("voList", &TestPlayerControl::voList);
}

void TestPlayerControl::OnFirstFrame() {
    oldVec = node->AnchoredPosition();
    oldRot = node->LocalRotation();
}

void TestPlayerControl::OnFrame() {
    if (voList.empty()) return;
    const AnimVO& step = voList.at(ind);
    // A `time` of exactly 0 marks the first frame of a step, so the state is started once per
    // step.
    if (time == 0.0f && anim && !step.anim.empty()) anim->CrossFadeByShare(step.anim, kBlendShare);
    time += engine::Time::Delta();

    // A step of length 0 arrives at once, which also keeps the division below from running with 0.
    const bool arrived = time >= step.time;
    if (step.trans) {
        const float share = arrived ? 1.0f : time / step.time;
        node->SetAnchoredPosition(engine::Lerp(oldVec, step.trans->AnchoredPosition(), share));
        node->SetLocalRotation(LerpAngles(oldRot, step.trans->LocalRotation(), share));
        if (arrived) {
            oldVec = step.trans->AnchoredPosition();
            oldRot = step.trans->LocalRotation();
        }
    }
    if (arrived) {
        // Time beyond the step's end is dropped, not carried over; the reset to 0 is also what
        // starts the next animation.
        time = 0.0f;
        ind = (ind + 1) % voList.size();
    }
}

void TimeTool::Describe(engine::Type<TimeTool>& type) {
    type.Handler("PauseHandler", &TimeTool::PauseHandler);
}

void TimeTool::PauseHandler() {
    if (engine::Platform::IsEditor()) engine::Time::SetScale(0.0f);
    timeList.push_back(std::exchange(time, 0.0f));
}

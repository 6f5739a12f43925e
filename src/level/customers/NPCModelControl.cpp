/*
 * Links a customer's animations with the seat's state. NPCModelControl passes a changed state on
 * to the animator, while the SeatBehaviour classes work the other way: they watch an animation's
 * progress and advance the seat or start the end of the meal. A behaviour finds its seat through
 * the NPCModelControl on the animator's node when a state is entered.
 */
#include "level/customers/NPCModelControl.h"

#include "engine/base/Random.h"
#include "engine/scene/Type.h"
#include "level/customers/NPCFoodGroupVO.h"
#include "level/customers/NPCVO.h"
#include "toolkit/KelvoLog.h"

void NPCModelControl::OnCreate() {
    animtor = node->Get<engine::Animator>();
    if (!animtor) KelvoLog::Error("找不到动画控制器");
}

void NPCModelControl::SetNPCVO(NPCVO& vo) {
    curNPCVO = &vo;
    if (animtor) animtor->Play(Walking);
}

void NPCModelControl::ChangeNPCAnim(AnimState animState) {
    // Repeating the current state does nothing, so the happy animation is not drawn again and
    // restarted.
    if (std::exchange(curState, animState) == animState) return;
    if (animState == AnimState::Eatfood2Happy) {
        CrossFadeNPCAnim(engine::Random::Range(1, 3) == 2 ? Swooning : Cheering);
    } else if (animtor) {
        animtor->SetInteger("state", static_cast<int>(animState));
    }
}

void NPCModelControl::CrossFadeNPCAnim(std::string_view animName) {
    if (animtor) animtor->CrossFade(animName, 0.1f);
}

void SeatBehaviour::OnStateEnter(engine::Animator& animator) {
    const engine::Ref<NPCModelControl> npcCtrl = animator.node->Get<NPCModelControl>();
    curNPC = npcCtrl ? npcCtrl->VO() : nullptr;
    index = 0;
}

void SeatBehaviour::OnStateUpdate(engine::Animator& /*animator*/, float normalizedTime) {
    // Act is retried on each update until it returns true, then rests until the state is entered
    // again.
    if (curNPC && index == 0 && Act(*curNPC, normalizedTime)) ++index;
}

bool AnimatorStateMachine::Act(NPCVO& seat, float normalizedTime) {
    struct Step {
        NPCState from;
        float at;
        NPCState to;
    };
    // Built per call because the step after eating depends on whether the seat is hurried.
    const Step steps[] = {
        {NPCState::WatchMenu, 0.6f, NPCState::WAIT},
        {NPCState::AngerWait, 0.88f, NPCState::AngerLoop},
        {NPCState::EatFood, 0.8f, seat.IsHurried() ? NPCState::happyLeave : NPCState::Happy},
        {NPCState::Happy, 0.8f, NPCState::happyLeave},
    };
    for (const Step& step : steps) {
        // AngerWait at 0.87 stays as it is, and at 0.88 it becomes AngerLoop.
        if (seat.state != step.from || normalizedTime < step.at) continue;
        seat.SetState(step.to);
        return true;
    }
    return false;
}

bool EatFoodStateMachine::Act(NPCVO& seat, float normalizedTime) {
    if (normalizedTime < 0.08f) return false;
    seat.foodGroup->DODishScaleAnim();
    seat.ShowFavorFly();
    return true;
}

ENGINE_REGISTER(NPCModelControl);
ENGINE_REGISTER(AnimatorStateMachine);
ENGINE_REGISTER(EatFoodStateMachine);

#pragma once

#include "engine/anim/Animator.h"
#include "level/customers/AnimState.h"

class NPCVO;

/// Switches the animations of a customer model, and tells their behaviours which seat it is at.
class NPCModelControl : public engine::Component {
public:
    // The animator's states that are entered by name.
    static constexpr const char* Walking = "循环走路";
    static constexpr const char* Eating = "吃食物";
    static constexpr const char* Gobbling = "吃食物特殊";
    static constexpr const char* StormingOut = "愤怒离场";
    static constexpr const char* Cheering = "开心01";
    static constexpr const char* Swooning = "开心02";

    /// Binds the seat and starts the walk.
    void SetNPCVO(NPCVO& vo);
    void ChangeNPCAnim(AnimState animState);
    void CrossFadeNPCAnim(std::string_view animName);

    engine::Ref<engine::Animator> GetAnim() const { return animtor; }
    engine::Ref<NPCVO> VO() const { return curNPCVO; }
    AnimState GetCurAnimState() const { return curState; }

    void OnCreate() override;

private:
    engine::Ref<engine::Animator> animtor;
    AnimState curState = AnimState::NONE;
    engine::Ref<NPCVO> curNPCVO;
};

/// A behaviour of a customer's animation state that acts on its seat at most once each time the state is entered.
class SeatBehaviour : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator, float normalizedTime) override;

private:
    /// Answers whether it has acted.
    virtual bool Act(NPCVO& seat, float normalizedTime) = 0;

    engine::Ref<NPCVO> curNPC;
    int index = 0;
};

/// Moves the seat on when the menu is read, the outburst over, the meal eaten or the cheer done.
class AnimatorStateMachine : public SeatBehaviour {
    bool Act(NPCVO& seat, float normalizedTime) override;
};

/// Takes the order bubble away, and sends the like off, with the first bite.
class EatFoodStateMachine : public SeatBehaviour {
    bool Act(NPCVO& seat, float normalizedTime) override;
};

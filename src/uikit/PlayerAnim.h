#pragma once

// How a cook's model animates itself: a playlist of animator states, and the parts that each state shows.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"

/// One entry of a playlist.
struct PlayerAnim {
    static void Describe(engine::Type<PlayerAnim>& type);

    std::string animName;
    /// Seconds until the next entry.
    float waitTime = 0.0f;
    /// How often its state may be started in all; 0 or less for no limit.
    int playCount = -1;
};

/// Plays its list of states round and round. The model stands still while the tutorial is up without a step.
class PlayerAnimCtrl : public engine::Component {
public:
    static void Describe(engine::Type<PlayerAnimCtrl>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<engine::Animator> anim;
    /// The playlist stops at an entry that is null.
    std::vector<std::optional<PlayerAnim>> animList;

private:
    void PlayNext();

    float curTime = 0.0f;
    size_t curIndex = 0;
    /// Starts per state name.
    std::map<std::string, int> playDic;
};

/// The parts of a model that one state shows.
struct AnimBone {
    static void Describe(engine::Type<AnimBone>& type);

    std::string animName;
    std::vector<engine::Ref<engine::Node>> showTranList;
};

/// Shows the parts that belong to a state, such as a tool in the hand, and hides the others. It starts with row 0.
class PlayerAnimBone : public engine::Component {
public:
    static void Describe(engine::Type<PlayerAnimBone>& type);

    /// A name that no row carries is logged and changes nothing.
    void ShowAnim(const std::string& animName);
    void ShowTrans(const AnimBone& animBone);

    void OnCreate() override;

    /// Only these parts are switched.
    std::vector<engine::Ref<engine::Node>> allBoneTranList;
    std::vector<AnimBone> animBoneList;
};

/// On an animator state: tells the model's `PlayerAnimBone` that the state was entered.
class PlayerStateMachine : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<PlayerStateMachine>& type);

    void OnStateEnter(engine::Animator& animator) override;

    std::string animName;

private:
    engine::Ref<PlayerAnimBone> animBone;
};

/*
 * Steps a model's animator through a playlist and switches the model's parts to match.
 * PlayerAnimCtrl counts down each frame and cross-fades to the next entry. When the animator
 * enters a state that carries a PlayerStateMachine, that behaviour hands its own animName to
 * PlayerAnimBone, which shows the parts of the matching row. The two halves meet only in the
 * animator, so a behaviour's animName must match a row for the parts to change.
 */
#include "uikit/PlayerAnim.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "engine/scene/Type.h"
#include "toolkit/KelvoLog.h"

ENGINE_REGISTER(PlayerAnimCtrl);
ENGINE_REGISTER(PlayerAnimBone);
ENGINE_REGISTER(PlayerStateMachine);

namespace {

/// The cross-fade between two entries, as a share of the state's length.
constexpr float kBlendShare = 0.1f;

}  // namespace

void PlayerAnim::Describe(engine::Type<PlayerAnim>& type) {
    type.Field("animName", &PlayerAnim::animName)
        .Field("waitTime", &PlayerAnim::waitTime)
        .Field("playCount", &PlayerAnim::playCount);
}

void PlayerAnimCtrl::Describe(engine::Type<PlayerAnimCtrl>& type) {
    type.Field("anim", &PlayerAnimCtrl::anim).Field("animList", &PlayerAnimCtrl::animList);
}

void PlayerAnimCtrl::OnFirstFrame() {
    if (!anim) KelvoLog::Error("动画控制器为空");
}

void PlayerAnimCtrl::OnFrame() {
    if (!anim) return;
    if (PlayerDataManager::isInGuide() && !PlayerDataManager::guideData()) {
        anim->speed = 0.0f;
        // Leaves before the countdown, so the wait goes on from where it stood once the pause
        // ends.
        return;
    }
    // Undoes the pause above. Any speed other than 0 is left as it was set.
    if (anim->speed == 0.0f) anim->speed = 1.0f;

    curTime -= engine::Time::Delta();
    if (curTime <= 0.0f && !animList.empty()) PlayNext();
}

void PlayerAnimCtrl::PlayNext() {
    if (curIndex >= animList.size()) curIndex = 0;
    const std::optional<PlayerAnim>& entry = animList[curIndex];
    if (!entry) {
        engine::Log::Error("查找不到当前的动画信息:" + std::to_string(curIndex));
        return;
    }

    ++curIndex;
    // Counted by state name, so two entries with the same name use up one count together.
    int& starts = playDic[entry->animName];
    if (entry->playCount > 0 && starts >= entry->playCount) {
        // Leaves the countdown run out, so the next frame tries the entry after this one: one
        // spent entry is passed over per frame. With playCount 1, the first start makes the count
        // 1, and the next round ends here.
        curTime = 0.0f;
        return;
    }
    anim->CrossFadeByShare(entry->animName, kBlendShare);
    curTime = entry->waitTime;
    ++starts;
}

void AnimBone::Describe(engine::Type<AnimBone>& type) {
    type.Field("animName", &AnimBone::animName).Field("showTranList", &AnimBone::showTranList);
}

void PlayerAnimBone::Describe(engine::Type<PlayerAnimBone>& type) {
    type.Field("allBoneTranList", &PlayerAnimBone::allBoneTranList)
        .Field("animBoneList", &PlayerAnimBone::animBoneList);
}

void PlayerAnimBone::OnCreate() {
    if (!animBoneList.empty()) ShowTrans(animBoneList.front());
}

void PlayerAnimBone::ShowAnim(const std::string& animName) {
    if (animName.empty()) return;
    const auto row = std::ranges::find(animBoneList, animName, &AnimBone::animName);
    if (row == animBoneList.end()) {
        engine::Log::Error("动画名称填写错误，查找不到。" + animName);
        return;
    }
    ShowTrans(*row);
}

void PlayerAnimBone::ShowTrans(const AnimBone& animBone) {
    const auto& shown = animBone.showTranList;
    for (const engine::Ref<engine::Node>& part : allBoneTranList) {
        part->SetActive(std::find(shown.begin(), shown.end(), part) != shown.end());
    }
}

void PlayerStateMachine::Describe(engine::Type<PlayerStateMachine>& type) {
    type.MainField("animName", &PlayerStateMachine::animName);
}

void PlayerStateMachine::OnStateEnter(engine::Animator& animator) {
    // Kept after the first find; until then each entry into the state looks again.
    if (!animBone) animBone = animator.node->Get<PlayerAnimBone>();
    if (animName.empty()) KelvoLog::Error("动画名称为空");
    if (animBone) animBone->ShowAnim(animName);
}

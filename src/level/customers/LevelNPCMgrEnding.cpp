// How a level ends: the lose check, the end sequence, the hand-over to a result, and the continue.

#include <algorithm>

#include "data/GameCommonLogicMgr.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataStage.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/customers/NPCFoodGoldVO.h"
#include "level/customers/NPCVO.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "level/kitchen/StuffBindVO.h"
#include "level/kitchen/StuffItemVO.h"
#include "level/results/EndlessAccount.h"
#include "level/results/FailConditionLogic.h"
#include "level/results/UseItemUI.h"
#include "level/results/WinUI.h"
#include "platform/USDKUtils.h"
#include "screens/activity/LevelActivityFailUI.h"
#include "screens/activity/LevelActivityWinUI.h"
#include "toolkit/KelvoLog.h"

namespace {

/// The end sequence: seconds until the coins left on the counter fly, and from their arrival until the result.
constexpr float CoinDelay = 0.5f;
constexpr float HandOffDelay = 2.4f;

}  // namespace

// Returns a pointer to the member that this level's lose condition counts, so the same lookup
// serves both the test and the later reset. A level without a condition, or with an unknown value
// in its data, yields null, so the result must be tested before it is applied.
LevelNPCMgr::Counter LevelNPCMgr::LostCounter() const {
    const UDataLevel& level = *levelMgr->UData();
    switch (static_cast<LevelLostCondition>(level.lostCondition)) {
        case LevelLostCondition::None:
            return nullptr;
        case LevelLostCondition::StickNum:
            return &LevelNPCMgr::stickFoodNum;
        case LevelLostCondition::DiscardNum:
            return &LevelNPCMgr::discardFoodNum;
        case LevelLostCondition::NPCAngerNum:
            return &LevelNPCMgr::npcAngerNum;
        case LevelLostCondition::NPCAngerLeaveNum:
            return &LevelNPCMgr::npcLeaveNum;
    }
    KelvoLog::Error("表格数据填写错误:", level.id);
    return nullptr;
}

// One slip is enough. In a level that counts discarded food, discardFoodNum at 1 gives true, while
// npcAngerNum at 5 plays no part there. The level data must exist, because LostCounter
// dereferences it.
bool LevelNPCMgr::HasSlipped() const {
    const Counter counter = LostCounter();
    return counter && this->*counter > 0;
}

LevelLostCondition LevelNPCMgr::CheckLevelLostCondition() const {
    if (!isCheckWin) return LevelLostCondition::None;
    if (!levelMgr->UData()) {
        KelvoLog::Error("关卡数据获取失败");
        return LevelLostCondition::None;
    }
    return HasSlipped() ? static_cast<LevelLostCondition>(levelMgr->UData()->lostCondition) : LevelLostCondition::None;
}

// Stops play and starts the hand-over to a result. A normal level passes through CheckGoldVOState
// and OnGoldFlyEnd, and gameWin is decided at the end of that path, so the false set here is
// provisional.
void LevelNPCMgr::CheckGameWin(EndItemType reason) {
    if (screen->IsInLevelUp() || !IsPlaying()) return;
    // Where customers end the level, they must all have left: with NPCCnt at 20, a call after the
    // 19th departure does nothing and one after the 20th goes on.
    if (levelMgr->EndsByCustomers() && leaveNpcCnt < NPCCnt) return;
    // A last customer who storms out has lost the level, which the next lose check will find.
    if (reason == EndItemType::Target_NotEnought && HasSlipped()) return;

    isCheck = false;
    gameWin = false;
    // An endless run skips the coin sequence. Its branch in CheckIsShowItemUseUI is chosen before
    // gameWin is looked at, so setting the flag afterwards does not change the path.
    if (levelMgr->IsEndless()) {
        CheckIsShowItemUseUI(reason, LevelLostCondition::None);
        gameWin = true;
        return;
    }
    // Kept in a member because the result comes after two delays and a coin flight, when the
    // argument is long gone.
    failType = reason;
    engine::Tween::DelayedCall(this, CoinDelay, [this] { CheckGoldVOState(); });
}

bool LevelNPCMgr::CheckLevelIsWin() const {
    if (!levelMgr->UData()) {
        KelvoLog::Error("关卡数据获取失败");
        return false;
    }
    // A win condition outside the known range is logged and counts as won, so bad data does not
    // make the player lose.
    if (lvWinTarget < LevelWinCondition::GoldNum || lvWinTarget > LevelWinCondition::OrderNum) {
        KelvoLog::Error("胜利条件填写错误：", levelMgr->UData()->id);
        return true;
    }
    // Reaching the first star target exactly is a win: with a target of 300, 300 passes and 299
    // fails.
    return GetFinishNum() >= levelMgr->GetStarTargets().at(0);
}

void LevelNPCMgr::CheckGoldVOState() {
    // Reset at the start of an end sequence. Otherwise a level that was continued could not
    // schedule its second hand-over.
    isHandOffScheduled = false;
    bool isFlying = false;
    for (const auto& coins : stuffMgr->GetNPCFoodGoldVO()) {
        if (coins->GetGoldState()) continue;
        coins->SetGoldFlyAnim(screen->targetImg->node, engine::Owned(this, [this] { OnGoldFlyEnd(); }));
        isFlying = true;
    }
    // SetGoldFlyAnim runs no callback for an empty counter, so with no coins lying anywhere the
    // sequence has to be moved on from here.
    if (!isFlying) OnGoldFlyEnd();
}

void LevelNPCMgr::OnGoldFlyEnd() {
    // Only the first flight counts: a later one could otherwise stop a level that has been continued meanwhile.
    if (isAccount || isHandOffScheduled) return;
    // With three piles in flight, the first to land schedules the hand-over and the other two
    // return at the check above.
    isHandOffScheduled = true;
    engine::Tween::DelayedCall(this, HandOffDelay, [this] {
        // Claims the result and tests for an earlier claim in one step, so a result reached by
        // another path during the delay is not followed by a second one.
        if (std::exchange(isAccount, true)) return;
        // Decided now rather than when play ended: customers who were eating have paid meanwhile.
        gameWin = CheckLevelIsWin();
        CheckIsShowItemUseUI(failType, LevelLostCondition::None);
    });
}

// Picks the result: endless first, then win, then fail. A win is shown directly, while the other
// two wait for the fail logic to call back.
void LevelNPCMgr::CheckIsShowItemUseUI(EndItemType reason, LevelLostCondition lostCondition) {
    KelvoLog::Log("是否进入道具使用", gameWin, reason, lostCondition);
    // The outer lambda captures by reference because it is used within this call. The inner
    // callback may run later, so it copies `next` instead of referring to a local.
    const auto afterNotice = [&](void (LevelNPCMgr::*next)()) {
        FailConditionLogic::Instance().ExecuteFailLogic(lostCondition, this,
                                                        engine::Owned(this, [this, next] { (this->*next)(); }));
    };

    if (levelMgr->IsEndless()) {
        afterNotice(&LevelNPCMgr::ShowEndlessResult);
    } else if (gameWin) {
        ShowWin();
    } else {
        // The use-item dialog shows this reason, and GameContinue uses it to choose what the
        // player gains.
        failType = reason;
        afterNotice(&LevelNPCMgr::OnFailUIClose);
    }
    screen->SetGameSate(GameStateType::Over, true, false);
}

void LevelNPCMgr::ShowWin() {
    if (levelMgr->IsActivity()) {
        LevelInfoManager::Instance().RemoveAllStuffAudio();
        LevelActivityWinUI::Show(*levelMgr->UData());
    } else {
        WinUI::Show(*levelMgr, GetFinishNum(), true, *this);
        USDKUtils::ULogSender::SendPageLog(false, "游戏界面", "赢的界面");
    }
}

void LevelNPCMgr::ShowEndlessResult() {
    EndlessAccount::Show(*levelMgr, *this);
    USDKUtils::ULogSender::SendPageLog(false, "游戏界面", "无尽关卡结算界面", engine::ToText(goldNum));
}

void LevelNPCMgr::OnFailUIClose() {
    KelvoLog::Log("使用超级岚墩技能", screen->skillType, allowSkill);
    // The revival skill takes precedence over the dialog. allowSkill is cleared before the
    // animation starts, so the next failure goes on to the dialog unless the flag is set again.
    if (screen->skillType == SkillType::REVIVAL && allowSkill) {
        allowSkill = false;
        screen->PlayEndSkill(engine::Owned(this, [this] { GameContinue(); }));
        return;
    }
    UseItemUI::Show(failType, engine::Owned(this, [this] { OnCancleClick(); }),
                    engine::Owned(this, [this](EndItemType itemType) { OnUseItemClick(itemType); }), *levelMgr);
    USDKUtils::ULogSender::SendPageLog(false, "游戏界面", "道具使用界面");
}

void LevelNPCMgr::OnCancleClick() {
    if (levelMgr->IsActivity()) {
        LevelInfoManager::Instance().RemoveAllStuffAudio();
        LevelActivityFailUI::Show(*levelMgr->UData());
    } else {
        WinUI::Show(*levelMgr, GetFinishNum(), false, *this);
        USDKUtils::ULogSender::SendPageLog(false, "道具使用界面", "输的界面");
    }
}

void LevelNPCMgr::OnUseItemClick(EndItemType itemType) {
    const int type = static_cast<int>(itemType);
    // Counts uses by item type: the first use of a type adds a pair with 1, the second raises it
    // to 2. SendGameOverLog turns these pairs into the number of continues.
    const auto used = std::ranges::find(itemUseDic, type, &std::pair<int, int>::first);
    if (used == itemUseDic.end()) {
        itemUseDic.emplace_back(type, 1);
    } else {
        ++used->second;
    }
    GameContinue();
}

// Resumes a failed level, after the revival skill or a used item. What is gained depends on
// failType, and the lose counter and end flags are then reset so that the level can end again.
void LevelNPCMgr::GameContinue() {
    screen->SetGameSate(GameStateType::Running);
    screen->emptyObj->SetActive(false);

    const UDataStage* stage = DataManagerShop::GetStageDataByType(static_cast<int>(failType));
    // Without a matching stage row play still resumes, with nothing added.
    const int effect = stage ? stage->itemEffect : 0;
    if (failType == EndItemType::Target_NotEnought) {
        // As the customers still to come: only millions of continues could reach the end of an int.
        NPCCnt = engine::ClampToInt(int64_t{NPCCnt} + effect);
        // Takes the increase, not the new total: going from 20 customers to 25 passes 5.
        screen->SetNPCTotleCnt(effect);
    } else if (failType == EndItemType::TIME_NotEnough) {
        screen->SetDownTime(effect);
        screen->SetShowLostUI();
        levelTime += static_cast<float>(effect);
    }
    // Whatever ended the level: the kitchen works on through an end sequence, so food may have burnt since.
    if (HasSlipped()) ForgiveLostCondition();

    // OnGoldFlyEnd returns while this is set, so a continued level could not reach a result again
    // without the reset.
    isAccount = false;
    isCheck = true;
    // Customers who were eating have paid behind the dialogs, and the last of them may be gone.
    if (levelMgr->EndsByCustomers()) CheckGameWin(EndItemType::Target_NotEnought);
}

// Call this after HasSlipped has returned true. That guarantees a counter, and the last line would
// otherwise apply a null member pointer.
void LevelNPCMgr::ForgiveLostCondition() {
    const Counter counter = LostCounter();
    // Zeroing the number is not enough: the stuck food and the worn-out patience behind it are
    // cleared too.
    if (counter == &LevelNPCMgr::stickFoodNum) DiffuseStickFood();
    if (counter == &LevelNPCMgr::npcAngerNum || counter == &LevelNPCMgr::npcLeaveNum) SetNPCSliderFull();
    this->*counter = 0;
}

void LevelNPCMgr::SetNPCSliderFull() {
    for (const auto& seat : npcVOData) {
        if (seat->state != NPCState::NONE) seat->SetWaitTimeFull(0.0f);
    }
}

void LevelNPCMgr::DiffuseStickFood() {
    for (const StuffBindVO* station : stuffMgr->GetStuffBindVOList()) {
        if (station->isFood) continue;
        for (const auto& slot : station->GetItemVOList()) {
            // Slots in other states keep their contents, so food that is still good survives the
            // continue.
            if (slot->GetItemState() == StuffItemState::DISUSE) slot->Clear();
        }
    }
}

void LevelNPCMgr::CheckTestWin() {
    if (!IsPlaying()) return;
    isCheck = false;
    // Marks the result as claimed, which makes a coin hand-over that is still pending return
    // without effect.
    isAccount = true;
    gameWin = true;
    const UDataLevel& level = *levelMgr->UData();
    // Raises the counter that the level is won by to the last number of its target list:
    // 100;200;300 sets it to 300.
    this->*WinCounter() = level.Numbers(UDataLevel::levelTarget_关卡目标, level.levelTarget, ';', 1).back();
    CheckIsShowItemUseUI(EndItemType::ConditionFail, LevelLostCondition::None);
}

void LevelNPCMgr::SendGameOverLog(bool isWin, int distance, int score, int coins) const {
    const int continues = GameCommonLogicMgr::Instance().CalculateGameItemUseCnt(itemUseDic);
    // The cast drops the fraction of the run time, so 93.8 is logged as 93.
    USDKUtils::ULogSender::SendGameOverLog(isWin, continues, static_cast<float>(distance), static_cast<float>(score),
                                           static_cast<int>(levelRunTime), coins);
}

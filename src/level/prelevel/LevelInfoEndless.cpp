/*
 * Runs the section for an endless level, where an entry uses a free attempt or a ticket. A tap
 * only checks that one of the two is there, or else offers a ticket; PlayPowerAnim does the
 * taking, right before the load. A purchase does not enter the level: it flies the ticket icon to
 * the counter and refreshes the number, and the player taps start again.
 */
#include "level/prelevel/LevelInfoEndless.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GameCommonLogicMgr.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "guidance/StoryDataManager.h"
#include "guidance/StoryUI.h"
#include "level/GameConstData.h"
#include "level/prelevel/EntryRules.h"
#include "platform/USDKUtils.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LocalizationManager.h"

namespace {

constexpr float kTicketFlightSeconds = 1;

}  // namespace

ENGINE_REGISTER(LevelInfoEndless);

void LevelInfoEndless::Describe(engine::Type<LevelInfoEndless>& type) {
    using Self = LevelInfoEndless;
    type.Base<LevelInfoUpgradable>().Field("endlessIconTran", &Self::endlessIconTran);
    type.Field("chellengeTimesTxt", &Self::chellengeTimesTxt).Field("specialTargetNum", &Self::specialTargetNum);
    type.Field("endlessFailImg", &Self::endlessFailImg).Field("endLessWinImg", &Self::endLessWinImg);
    type.Field("endLessTitleTxt", &Self::endLessTitleTxt).Field("specialTxt", &Self::specialTxt);
}

void LevelInfoEndless::OnInit() {
    endLessTitleTxt->SetText(levelData->name);
    ShowRedDot();
    GameCommonLogicMgr::Instance().InitFailImg(*endlessFailImg, *levelData);
    specialTargetNum->SetText(engine::ToText(levelData->LevelTime));
    // Kept before any flight moves the icon, so that each flight can start from the same spot.
    ticketRest = endlessIconTran->AnchoredPosition();
    // Called without a purchase too, since it hides the icon and fills in the attempt counter.
    OnItemBuySuccess();
    constexpr int story = GameConstData::specialLevelStoryId;
    // The story opens with this section each time until it is recorded as complete.
    if (!StoryDataManager::Instance().CheckStoryIdIsComplete(story)) StoryUI::Show(story);
}

int LevelInfoEndless::FreeAttempts() const {
    const UDataEndLessLevel* endless = DataManagerLevel::GetEndless(curChapterId);
    // At most 10 less a count of none or more: no end of an int is near.
    return endless ? std::max(0, engine::ClampToInt(int64_t{endless->chanllengeCnt} -
                                                    PlayerDataManager::GetEndlessChallengeTime(levelId)))
                   : 0;
}

void LevelInfoEndless::OnItemBuySuccess() {
    endlessIconTran->SetActive(false);
    const UDataEndLessLevel* endless = DataManagerLevel::GetEndless(curChapterId);
    if (!endless) return KelvoLog::Error("无尽关卡配置错误：" + engine::ToText(levelId));
    specialTxt->SetText(endless->name);
    // Tickets count as attempts: 1 ticket and 2 free attempts out of 3 show 3 against 3.
    const int attempts = engine::ClampToInt(int64_t{DataManager::getCount(CurrentType::challenge)} + FreeAttempts());
    LocalizationManager::SetTextLocalization(chellengeTimesTxt, "battleTimes", attempts, endless->chanllengeCnt);
}

void LevelInfoEndless::OnBattleHandler() {
    // The ticket is taken only in the last step, because the dialog's checks may still stop the start.
    if (FreeAttempts() > 0 || DataManager::getCount(CurrentType::challenge) > 0) return EnterGame();
    if (EntryRules::OfferStageItem(EndItemType::Challenge, CurrentType::challenge,
                                   engine::Owned(this, [this] { OnBuyChallengeSuccess(); }))) {
        USDKUtils::ULogSender::SendPageLog(false, Page, "购买界面", "买挑战券");
    }
}

void LevelInfoEndless::OnBuyChallengeSuccess() {
    // An earlier flight that still runs would go on moving the icon after it is put back.
    endlessIconTran->KillTweens();
    endlessIconTran->SetAnchoredPosition(ticketRest);
    endlessIconTran->SetActive(true);
    endlessIconTran->TweenPosition(chellengeTimesTxt->node->Position(), kTicketFlightSeconds).OnComplete(this, [this] {
        OnItemBuySuccess();
    });
}

void LevelInfoEndless::OnUseItemBack(int itemId) {
    DataManager::useCount(itemId, 1);
}

void LevelInfoEndless::PlayPowerAnim() {
    // Has to be read before the entry is counted. With one free attempt left no ticket is taken;
    // counting first would bring the result to 0 and cost a ticket as well.
    if (FreeAttempts() == 0) OnUseItemBack(static_cast<int>(CurrentType::challenge));
    PlayerDataManager::AddEndLessChallengeTime(levelId, 1);
    LoadGame();
}

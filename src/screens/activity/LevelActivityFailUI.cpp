/*
 * Handles a lost activity level: it saves the fallback, shows it on the progress strip, and offers
 * a replay for a video or diamonds beside the way back to the map. `Show` opens the dialog and
 * `Fill` gets the stakes from `Begin` in the shared base. Both replay buttons end in `EnterLevel`,
 * one through the video's callback and the other through the payment's. The loss is saved as the
 * dialog fills, so it stands however the player leaves.
 */
#include "screens/activity/LevelActivityFailUI.h"

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataItem.h"
#include "data/records/UDataLevel.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "level/kitchen/LevelInfoManager.h"
#include "platform/SDKManager.h"
#include "platform/USDKUtils.h"
#include "screens/activity/LevelActivityProgress.h"
#include "screens/boot/LoadingUI.h"
#include "screens/dialogs/PayButtonConfig.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

namespace {

/// A replay skips the pre-level dialog, which is where a skill without uses is normally left behind.
void DropSpentSkill() {
    LevelInfoManager& info = LevelInfoManager::Instance();
    const UDataSkill* skill = info.SkillData();
    // Only a count of exactly 0 drops the skill; with none carried the pointer is null and nothing
    // changes.
    if (skill && PlayerDataManager::GetSkillUsesLeft(*skill) == 0) info.IsCarrySkill(false);
}

}  // namespace

void LevelActivityFailUI::Describe(engine::Type<LevelActivityFailUI>& type) {
    type.Base<UScreen>()
        .Field("activityPro", &LevelActivityFailUI::activityPro)
        .Field("titleTxt", &LevelActivityFailUI::titleTxt)
        .Field("adBtnTxt", &LevelActivityFailUI::adBtnTxt)
        .Field("closeTipTxt", &LevelActivityFailUI::closeTipTxt)
        .Field("diamondPay", &LevelActivityFailUI::diamondPay)
        .Handler("OnClickBack", &LevelActivityFailUI::OnClickBack)
        .Handler("OnClickAgainAd", &LevelActivityFailUI::OnClickAgainAd)
        .Handler("OnClickAgainDiamond", &LevelActivityFailUI::OnClickAgainDiamond);
}

void LevelActivityFailUI::Show(const UDataLevel& level) {
    OpenSelf()->Fill(level);
}

void LevelActivityFailUI::Fill(const UDataLevel& level) {
    // Must run before the progress is saved below, because the standing is worked out from the
    // saved value.
    const ActivityStanding standing = Begin(level);
    // Indexes count from 0 and captions from 1, so index 7 is shown as level 8. The checkpoint in
    // the tip is shifted the same way.
    LocalizationManager::SetTextLocalization(titleTxt, "levelName", levelInd + 1);

    closeTipTxt->node->SetActive(standing.FallsBack());
    if (standing.FallsBack()) {
        LocalizationManager::SetTextLocalization(closeTipTxt, "ActivityLevelFailCloseTip", standing.afterLoss + 1);
        // With a gap of 5, losing at index 7 saves 5. A paid replay then starts above the saved
        // progress, still counts as the frontier, and leads to 8 if won.
        PlayerDataManager::SetLevelActivityLevel(level.chapter, standing.afterLoss);
    }
    // Gets the progress from before the loss as well as the new one; the two are equal when
    // nothing was lost.
    activityPro->Init(level, standing.progress, standing.afterLoss);
    InitReplayButtons();
}

void LevelActivityFailUI::InitReplayButtons() {
    const std::string caption = LocalizationManager::GetLocalizationText("ActivityLevelAgain");
    adBtnTxt->SetText(caption);
    diamondAgainItem = DataManagerShop::GetItemDataById(ItemID::LEVEL_AGAIN);
    // Two lookups can fail here, the shop item and its pay item. Either leaves `diamondPayItem`
    // null, which is why it is tested before its price is read for the log.
    diamondPayItem = diamondAgainItem ? DataManager::getPayItem(*diamondAgainItem, UDealPayReason::购买) : nullptr;
    if (!diamondPayItem) KelvoLog::Error("计费填写错误，查找不到道具购买数据:" + engine::ToText(ItemID::LEVEL_AGAIN));
    diamondPay->init(
        diamondPayItem, [] { return true; }, caption, "", TypeButtonPay::Unlock, 0);
}

void LevelActivityFailUI::OnClickBack() {
    HidePanelSelf(true);
    LoadingUI::LoadActivity();
}

void LevelActivityFailUI::OnClickAgainAd() {
    // The replay does not start here: `EnterLevel` is handed over as a callback, and the dialog
    // stays open until it runs.
    SDKManager::Instance().PlayVideo(VideoType::NORMAL_活动关再来一次, engine::Owned(this, [this] { EnterLevel(); }),
                                     nullptr);
}

void LevelActivityFailUI::OnClickAgainDiamond() {
    KelvoLog::Log("钻石 再来一次 Start", diamondPayItem ? diamondPayItem->priceInDiamond : 0,
                  DataManager::getCount(CurrentType::Diamond));
    const auto onAnswer = [this](bool paid) {
        KelvoLog::Log("钻石 再来一次 End", paid, DataManager::getCount(CurrentType::Diamond));
        // An unpaid answer leaves the dialog as it was, so the player can still choose the video
        // or go back.
        if (!paid) return;
        TipsUIManager::Instance().ShowTips("BuySuccess");
        EnterLevel();
    };
    DataManager::dealPay(ItemID::LEVEL_AGAIN, UDealPayReason::购买, engine::Owned(this, onAnswer),
                         BuyPageId::ActivityFailUI);
}

void LevelActivityFailUI::EnterLevel() {
    // Comes before the load, so that the replay is not entered with a skill that has no uses left.
    DropSpentSkill();
    HidePanelSelf(true);
    LoadingUI::LoadGame();
    USDKUtils::ULogSender::SendPageLog(false, "输的界面", "游戏界面", "");
}

ENGINE_REGISTER(LevelActivityFailUI);

// The entry rules of LevelInfoUI: from the start button to the load of the level.

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerRole.h"
#include "framework/sound/USoundManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/EntryRules.h"
#include "level/prelevel/LevelInfoBase.h"
#include "level/prelevel/LevelInfoUI.h"
#include "platform/USDKUtils.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/boot/LoadingUI.h"
#include "screens/chapters/ChapterDataManager.h"
#include "screens/dialogs/BuyTipsUI.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

// The checks run left to right and stop at the first refusal, so a player who lacks both stamina
// and the cook is asked about stamina first. Nothing is spent here; that waits for PlayPowerAnim.
void LevelInfoUI::EnterGame() {
    if (CheckPower() && CheckRole()) CheckPlayerSkillTime();
}

bool LevelInfoUI::CheckPower() {
    if (EntryRules::HasPowerFor(*levelData)) return true;
    if (EntryRules::OfferPower()) USDKUtils::ULogSender::SendPageLog(false, LevelInfoBase::Page, "购买界面", "买体力");
    return false;
}

// An owned cook passes, and so does a missing roleDt. In all other cases this start ends here,
// with a tip or a purchase question.
bool LevelInfoUI::CheckRole() {
    if (!roleDt || OwnsRole()) return true;
    const UPayItem* price = DataManager::getPayItem(*roleDt, UDealPayReason::购买, 1);
    // A cook without a price can't be offered, so the player gets a plain tip in place of the
    // purchase question.
    if (!price) {
        TipsUIManager::Instance().ShowTips("HaveNoRole");
        return false;
    }
    BuyTipsUI::Show(LocalizationManager::GetLocalizationText("rolebuytips", roleDt->name, price->priceInDiamond),
                    EnumManager::TipUIType::免费钻石, engine::Owned(this, [this] { OnBuyRoleClick(); }),
                    engine::Owned(this, [this] { FreeDiaVideoCall(); }));
    USDKUtils::ULogSender::SendPageLog(false, LevelInfoBase::Page, EntryRules::TipPage, "买角色" + roleDt->name);
    return false;
}

void LevelInfoUI::FreeDiaVideoCall() {
    AwardDisPlayUI::ShowReceive(BuyTipsUI::FreeDiamonds);
}

bool LevelInfoUI::IsSkillEligible() const {
    // A guideStep of 0 sets no tutorial limit. With guideStep 5, a player at step 3 still counts
    // as in the tutorial and gets no skill, while one at step 5 does not.
    const bool inTutorial = levelData->guideStep > 0 && PlayerDataManager::GetGuideStep() < levelData->guideStep;
    if (levelType == LevelType::ENDLESS || inTutorial || !skillDt) return false;
    // The skill opens by progress in the current chapter: with levelOpen 10, a chapter level of 9
    // refuses it and 10 allows it.
    return PlayerDataManager::GetChapterLevel(ChapterDataManager::Instance().GetChapter()) >= skillDt->levelOpen;
}

void LevelInfoUI::CheckPlayerSkillTime() {
    if (!IsSkillEligible()) return EnterWithoutSkill();

    if (PlayerPrefManager::Instance().GetPlayerprefIntVal(PlayerPrefKey::RoleIsCarrySkill, 1) != 1) {
        EntryRules::CountEntryWithoutSkill(notUseSkillTime);
        return EnterWithoutSkill();
    }

    // The skill is registered before its uses are checked, because the purchase and video answers
    // go straight to PlayPowerAnim and set nothing themselves. A cancelled offer takes the flag
    // back in EnterWithoutSkill.
    EntryRules::CountEntryWithSkill();
    LevelInfoManager::Instance().IsCarrySkill(true);
    LevelInfoManager::Instance().uSkillData(skillDt);
    if (reduceTimes > 0) return PlayPowerAnim();
    OfferSkillUse();
}

void LevelInfoUI::OfferSkillUse() {
    const bool isOffered = EntryRules::OfferSkillUse(
        *skillDt, LevelInfoBase::Page, engine::Owned(this, [this] { OnSkillTimesBuy(); }),
        engine::Owned(this, [this] { OnWatchVideo(); }), engine::Owned(this, [this] { OnCancleClick(); }));
    // If no offer could be made, none of the three callbacks is awaited, so the level starts
    // without the skill instead of leaving the start button without effect.
    if (!isOffered) EnterWithoutSkill();
}

void LevelInfoUI::OnSkillTimesBuy() {
    USDKUtils::ULogSender::SendPageLog(false, EntryRules::TipPage, LevelInfoBase::Page, "钻石购买进入");
    // Without a skill there is nothing to buy, so the answer is treated as a cancel and the level
    // still starts.
    if (!skillDt) return OnCancleClick();
    EntryRules::BuySkillUse(*skillDt, BuyPageId::LevelInfoUI, engine::Owned(this, [this] { PlayPowerAnim(); }));
}

void LevelInfoUI::OnWatchVideo() {
    USDKUtils::ULogSender::SendPageLog(false, EntryRules::TipPage, LevelInfoBase::Page, "看视频回调进入");
    PlayPowerAnim();
}

void LevelInfoUI::OnCancleClick() {
    USDKUtils::ULogSender::SendPageLog(false, EntryRules::TipPage, LevelInfoBase::Page, "取消回调进入");
    EnterWithoutSkill();
}

// The flag has to be cleared here and not just left alone, since CheckPlayerSkillTime may already
// have raised it before the offer.
void LevelInfoUI::EnterWithoutSkill() {
    LevelInfoManager::Instance().IsCarrySkill(false);
    PlayPowerAnim();
}

// All ways into the level meet here. The exchange lets the first caller through and clears
// isCanClick in the same step, so a second answer finds false and stamina is not spent twice.
void LevelInfoUI::PlayPowerAnim() {
    // A tip's answer can come after the dialog has begun to close or to start.
    if (!std::exchange(isCanClick, false)) return;
    EntryRules::SpendPower(*levelData);
    itemInfo->PlayPowerAnim();
}

void LevelInfoUI::LoadGame() {
    HidePanelSelf(true);
    if (LevelInfoManager::Instance().GetEnterPath()) UPanelManager::Instance()->HidePanel("ChapterUI", false);
    USoundManager::Play("点击关卡详情开始游戏按钮的音效");
    LoadingUI::LoadGame();
    USDKUtils::ULogSender::SendPageLog(false, LevelInfoBase::Page, "游戏界面", "");
}

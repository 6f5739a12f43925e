// The entry rules of LevelInfoUI: from the start button to the load of the level.

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/progress/PowerTimeManager.h"
#include "data/queries/DataManagerRole.h"
#include "framework/sound/USoundManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/LevelInfoBase.h"
#include "level/prelevel/LevelInfoUI.h"
#include "platform/USDKUtils.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/boot/LoadingUI.h"
#include "screens/chapters/ChapterDataManager.h"
#include "screens/dialogs/BuyTipsUI.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

namespace {

constexpr const char* kTipPage = "购买提示界面";
/// What the video in the cook's purchase tip pays: 20 diamonds.
constexpr const char* kFreeDiamonds = "1_20";

void LogJump(const std::string& from, const std::string& to, const std::string& mark) {
    USDKUtils::ULogSender::SendPageLog(false, from, to, mark);
}

bool HasUnlimitedPower() {
    return !PlayerPrefManager::Instance().GetPlayerprefStringVal(PlayerPrefKey::InfinitePowerStarTime).empty();
}

}  // namespace

void LevelInfoUI::EnterGame() {
    if (CheckPower() && CheckRole()) CheckPlayerSkillTime();
}

bool LevelInfoUI::CheckPower() {
    if (HasUnlimitedPower() || PlayerDataManager::GetGamePower() >= levelData->powerCost) return true;
    if (LevelInfoBase::OfferStageItem(EndItemType::Power, CurrentType::Power)) {
        LogJump(LevelInfoBase::Page, "购买界面", "买体力");
    }
    return false;
}

bool LevelInfoUI::CheckRole() {
    if (!roleDt || OwnsRole()) return true;
    const UPayItem* price = DataManager::getPayItem(*roleDt, UDealPayReason::购买, 1);
    if (!price) {
        TipsUIManager::Instance().ShowTips("HaveNoRole");
        return false;
    }
    BuyTipsUI::Show(LocalizationManager::GetLocalizationText("rolebuytips", roleDt->name, price->priceInDiamond),
                    EnumManager::TipUIType::免费钻石, engine::Owned(this, [this] { OnBuyRoleClick(); }),
                    engine::Owned(this, [this] { FreeDiaVideoCall(); }));
    LogJump(LevelInfoBase::Page, kTipPage, "买角色" + roleDt->name);
    return false;
}

void LevelInfoUI::FreeDiaVideoCall() {
    AwardDisPlayUI::ShowReceive(kFreeDiamonds);
}

bool LevelInfoUI::IsSkillEligible() const {
    const bool inTutorial = levelData->guideStep > 0 && PlayerDataManager::GetGuideStep() < levelData->guideStep;
    if (levelType == LevelType::ENDLESS || inTutorial || !skillDt) return false;
    return PlayerDataManager::GetChapterLevel(ChapterDataManager::Instance().GetChapter()) >= skillDt->levelOpen;
}

void LevelInfoUI::CheckPlayerSkillTime() {
    if (!IsSkillEligible()) return EnterWithoutSkill();

    PlayerPrefManager& prefs = PlayerPrefManager::Instance();
    if (prefs.GetPlayerprefIntVal(PlayerPrefKey::RoleIsCarrySkill, 1) != 1) {
        int entries = prefs.GetPlayerprefIntVal(PlayerPrefKey::NotUseSkillTime) + 1;
        if (entries >= notUseSkillTime) {
            prefs.SavePlayerprefIntVal(PlayerPrefKey::RoleIsCarrySkill, 1);
            entries = 0;
        }
        prefs.SavePlayerprefIntVal(PlayerPrefKey::NotUseSkillTime, entries);
        return EnterWithoutSkill();
    }

    prefs.SavePlayerprefIntVal(PlayerPrefKey::NotUseSkillTime, 0);
    LevelInfoManager::Instance().IsCarrySkill(true);
    LevelInfoManager::Instance().uSkillData(skillDt);
    if (reduceTimes > 0) return PlayPowerAnim();
    OfferSkillUse();
}

void LevelInfoUI::OfferSkillUse() {
    const UPayItem* price = DataManager::getPayItem(*skillDt, UDealPayReason::购买, 1);
    if (!price) return EnterWithoutSkill();
    BuyTipsUI::Show(LocalizationManager::GetLocalizationText("roleskillbuytips", skillDt->name, price->priceInDiamond),
                    EnumManager::TipUIType::免费技能, engine::Owned(this, [this] { OnSkillTimesBuy(); }),
                    engine::Owned(this, [this] { OnWatchVideo(); }), engine::Owned(this, [this] { OnCancleClick(); }));
    LogJump(LevelInfoBase::Page, kTipPage, "买技能次数" + engine::ToText(skillDt->id));
}

void LevelInfoUI::OnSkillTimesBuy() {
    LogJump(kTipPage, LevelInfoBase::Page, "钻石购买进入");
    if (!skillDt) return OnCancleClick();
    const auto onAnswer = [this](bool paid) {
        if (!paid) return;
        TipsUIManager::Instance().ShowTips("BuySuccess");
        PlayPowerAnim();
    };
    DataManager::dealPay(*skillDt, UDealPayReason::购买, engine::Owned(this, onAnswer), BuyPageId::LevelInfoUI, 1);
}

void LevelInfoUI::OnWatchVideo() {
    LogJump(kTipPage, LevelInfoBase::Page, "看视频回调进入");
    PlayPowerAnim();
}

void LevelInfoUI::OnCancleClick() {
    LogJump(kTipPage, LevelInfoBase::Page, "取消回调进入");
    EnterWithoutSkill();
}

void LevelInfoUI::EnterWithoutSkill() {
    LevelInfoManager::Instance().IsCarrySkill(false);
    PlayPowerAnim();
}

void LevelInfoUI::PlayPowerAnim() {
    // A tip's answer can come after the dialog has begun to close or to start.
    if (!std::exchange(isCanClick, false)) return;
    if (!HasUnlimitedPower()) {
        const int power = PlayerDataManager::GetGamePower();
        if (PlayerDataManager::GetUsePowerTime().empty())
            PlayerDataManager::SetUsePowerTime(PlayerDataManager::NowText());
        PowerTimeManager::instance()->SetStartTime(PlayerDataManager::recoverTime);
        PlayerDataManager::SetGamePower(power - levelData->powerCost);
    }
    itemInfo->PlayPowerAnim();
}

void LevelInfoUI::LoadGame() {
    HidePanelSelf(true);
    if (LevelInfoManager::Instance().GetEnterPath()) UPanelManager::Instance()->HidePanel("ChapterUI", false);
    USoundManager::Play("点击关卡详情开始游戏按钮的音效");
    LoadingUI::LoadGame();
    LogJump(LevelInfoBase::Page, "游戏界面", "");
}

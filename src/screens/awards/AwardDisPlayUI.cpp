/*
 * Shows the items of an award text, either as a preview or while handing them out. In Receive mode
 * the items are added as the display opens, and confirming then runs the caller's callback, plays
 * the coin or diamond shower and hides the screen after a delay. The display can be filled again
 * while it is still closing, so Init first undoes what the last confirmation left behind.
 */
#include "screens/awards/AwardDisPlayUI.h"

#include <algorithm>
#include <utility>

#include "data/DataManager.h"
#include "data/UDataSupport.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "framework/sound/USoundManager.h"
#include "toolkit/KelvoLog.h"
#include "toolkit/KelvoMonoUtil.h"
#include "uikit/ItemIcon.h"
#include "uikit/TipsUIManager.h"

namespace {

constexpr const char* kIconTemplate = "UIPrefabs/GameIcon/ItemIcon";
constexpr float kShrinkSeconds = 0.25f;
/// How long the screen stays for a shower of coins or diamonds.
constexpr float kEffectSeconds = 1.0f;

bool Holds(const std::vector<AwardText::Entry>& award, RecordId item) {
    return std::ranges::any_of(award, [item](const AwardText::Entry& entry) { return entry.item->id == item.value; });
}

}  // namespace

void AwardDisPlayUI::Describe(engine::Type<AwardDisPlayUI>& type) {
    type.Base<UScreen>()
        .Field("iconParent", &AwardDisPlayUI::iconParent)
        .Field("btnTxt", &AwardDisPlayUI::btnTxt)
        .Field("bgObj", &AwardDisPlayUI::bgObj)
        .Field("titleTxt", &AwardDisPlayUI::titleTxt)
        .Field("coinEffObj", &AwardDisPlayUI::coinEffObj)
        .Field("diamondEffObj", &AwardDisPlayUI::diamondEffObj)
        .Field("animTrans", &AwardDisPlayUI::animTrans)
        .Field("zDepth", &AwardDisPlayUI::zDepth)
        .Handler("OnClickAward", &AwardDisPlayUI::OnClickAward)
        .Handler("OnCloseUI", &AwardDisPlayUI::OnCloseUI);
}
ENGINE_REGISTER(AwardDisPlayUI);

void AwardDisPlayUI::ShowReceive(const std::string& awardStr, engine::Action callback) {
    ShowReceive(AwardUIType::Receive, awardStr, std::move(callback));
}

void AwardDisPlayUI::ShowPeek(const std::string& awardStr, engine::Action callback) {
    ShowReceive(AwardUIType::Peek, awardStr, std::move(callback));
}

void AwardDisPlayUI::ShowReceive(AwardUIType uiType, const std::string& awardStr, engine::Action callback) {
    const engine::Ref<AwardDisPlayUI> display = OpenSelf();
    // The callback and mode are stored before Init, which decides by the mode whether to add the
    // items.
    display->callback = std::move(callback);
    display->uiType = uiType;
    display->Init(awardStr);
}

// Tests an award without adding it, and shows the tip itself when the answer is no. A text that
// does not parse is tested as an empty list.
bool AwardDisPlayUI::CanReceive(const std::string& awardStr) {
    std::vector<UInternalItem> rewards;
    for (const AwardText::Entry& entry : AwardText::Parse(awardStr).value_or(std::vector<AwardText::Entry>())) {
        rewards.push_back({entry.item->id, entry.count});
    }
    if (!UInnerDataManager::RewardPastTheTop(rewards)) return true;
    TipsUIManager::Instance().ShowTips("PurseFull");
    return false;
}

void AwardDisPlayUI::Init(const std::string& awardStr) {
    // The display may still be leaving after the previous award.
    confirmed = false;
    // The hide scheduled by the last confirmation would otherwise close the new award.
    pendingHide.Kill();
    animTrans->KillTweens();
    // Confirming shrinks the content to 0, so a reused display would stay invisible without this.
    animTrans->SetLocalScale(1.0f);
    // Callers mark an award as claimed in the callback, so the back key must not get round it.
    specialBackFunction = [this] { OnClickAward(); };

    bgObj->SetActive(true);
    USoundManager::Play(USoundManager::kPopupSound);
    coinEffObj->SetActive(false);
    diamondEffObj->SetActive(false);
    if (zDepth != 0) SetDepth(zDepth);

    const bool receiving = uiType == AwardUIType::Receive;
    titleTxt->SetText(ULanguageManager::GetString(receiving ? "congratulation" : "beinlinefor"));
    btnTxt->SetText(ULanguageManager::GetString(receiving ? "NoReceive" : "OK"));

    awardList = AwardText::Parse(awardStr).value_or(std::vector<AwardText::Entry>());
    // A faulty text is logged, and the display still opens without icons so that it can be
    // confirmed and the callback runs.
    if (awardList.empty()) KelvoLog::Error("Faulty award text: " + awardStr);
    ownCoin = Holds(awardList, CurrentType::Coin);
    ownDiamond = Holds(awardList, CurrentType::Diamond);
    FlushIcons();
    GetReceiveReward();
}

void AwardDisPlayUI::FlushIcons() {
    // Icons are reused and never removed: after an award of 3 items, an award of 1 fills the first
    // icon and hides the other two.
    while (itemIconList.size() < awardList.size()) {
        const engine::Ref<engine::Node> icon = engine::Instantiate(kIconTemplate, iconParent);
        KelvoMonoUtil::ResetLocal(icon);
        itemIconList.push_back(icon->Get<ItemIcon>());
    }
    for (size_t i = 0; i < itemIconList.size(); ++i) {
        const bool used = i < awardList.size();
        itemIconList[i]->node->SetActive(used);
        if (used) itemIconList[i]->FlushItemIcon(*awardList[i].item, awardList[i].count);
    }
}

void AwardDisPlayUI::GetReceiveReward() {
    if (uiType != AwardUIType::Receive) return;
    // Happens once for each Init, before any tap, so confirming must not add the items again.
    for (const AwardText::Entry& entry : awardList) DataManager::addCount(*entry.item, entry.count);
}

void AwardDisPlayUI::OnClickAward() {
    // Further taps or back keys while the screen shrinks are ignored, so the callback runs once
    // for each award.
    if (std::exchange(confirmed, true)) return;
    bgObj->SetActive(false);
    diamondEffObj->SetActive(ownDiamond);
    coinEffObj->SetActive(ownCoin);
    animTrans->TweenScale(0.0f, kShrinkSeconds).Ease(engine::Ease::InBack);
    // Scheduled before the callback runs, so that a next award opened there can cancel it in Init.
    pendingHide = engine::Tween::DelayedCall(this, ownCoin || ownDiamond ? kEffectSeconds : kCloseDelay,
                                             [this] { HidePanelSelf(true); });
    // Copied, because the callback may show the next award and so replace itself.
    if (const engine::Action onConfirmed = callback) onConfirmed();
}

void AwardDisPlayUI::OnCloseUI() {
    // Closes directly when received items have no callback waiting. In other cases the call does
    // nothing, and the player has to go through OnClickAward.
    if (uiType == AwardUIType::Receive && !callback) HidePanelSelf(true);
}

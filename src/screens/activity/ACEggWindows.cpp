/*
 * Shows how far the player is towards the egg and hands out its prize. `_OnEnable` takes a
 * snapshot of the cookies and the claimed flag, from which the caption and the button then work.
 * With enough cookies the button leads to `TakeEgg`, which saves the claim, shows the award and
 * refreshes the map; otherwise it closes the window and moves the map. `LevelActivityUI` must
 * exist by then, as its instance is used without a check.
 */
#include "screens/activity/ACEggWindows.h"

#include "data/DataManager.h"
#include "data/queries/ACChapterDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "screens/activity/LevelActivityUI.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

void ACEggWindows::Describe(engine::Type<ACEggWindows>& type) {
    type.Base<UScreen>()
        .Field("eggProSlider", &ACEggWindows::eggProSlider)
        .Field("eggProText", &ACEggWindows::eggProText)
        .Field("btnText", &ACEggWindows::btnText)
        .Field("randomDiaCount", &ACEggWindows::randomDiaCount)
        .Handler("ClickFindOrGet", &ACEggWindows::ClickFindOrGet)
        .Handler("ClickClose", &ACEggWindows::ClickClose);
}

int ACEggWindows::CountCookies() {
    return DataManager::getCount(DataManagerLevel::GetActivityInt(DataManagerLevel::CHAPTER_ACTIVITY, "itemID"));
}

void ACEggWindows::_OnEnable() {
    curCookieCount = CountCookies();
    isCanGet = curCookieCount >= CookiesNeeded;
    isAlreadyGet = ACChapterDataManager::Instance().IsGetEgg();
    // The cast keeps the fraction: 50 cookies give 0.5, where integer division would give 0. Above
    // 100 cookies the value passed exceeds 1.
    eggProSlider->SetFill(static_cast<float>(curCookieCount) / CookiesNeeded);
    eggProText->SetText(engine::Format("{0}/{1}", curCookieCount, CookiesNeeded));
    ShowCaption();
}

// The claimed state is asked first, since opening the egg spends no cookies and `isCanGet` stays
// true afterwards.
void ACEggWindows::ShowCaption() {
    // The key "Receive" reads "claimed", and "NoReceive" reads "claim".
    const char* key = isAlreadyGet ? "Receive" : isCanGet ? "NoReceive" : "DeLockUI_find";
    LocalizationManager::SetTextLocalization(btnText, key);
}

void ACEggWindows::ClickFindOrGet() {
    if (isCanGet) {
        TakeEgg();
    } else {
        HidePanelSelf(false);
        LevelActivityUI::Instance()->MoveMapPos();
    }
}

void ACEggWindows::TakeEgg() {
    // Reached again after a claim because the cookies are still there; without this check each
    // click would give another prize.
    if (isAlreadyGet) {
        TipsUIManager::Instance().ShowTips("Receive");
        return;
    }
    // A draw of 20 builds "1_20;107_2;108_2;109_2". `at` throws if the template holds fewer than
    // two numbers, and as this precedes `SetGetEgg`, the egg then stays unclaimed.
    std::string award = "1_" + engine::ToText(engine::Random::Range(randomDiaCount.at(0), randomDiaCount.at(1)));
    for (size_t i = 0; i < rewardID.size(); ++i) award += engine::Format(";{0}_{1}", rewardID[i], rewardCount[i]);

    ACChapterDataManager::Instance().SetGetEgg();
    AwardDisPlayUI::ShowReceive(award, nullptr);
    // The snapshot is not read again while the window is open, so it is updated by hand before the
    // caption is redrawn.
    isAlreadyGet = true;
    LevelActivityUI::Instance()->RefreshShopData();
    LevelActivityUI::Instance()->ShowEgg();
    ShowCaption();
}

void ACEggWindows::ClickClose() {
    HidePanelSelf(false);
}

ENGINE_REGISTER(ACEggWindows);

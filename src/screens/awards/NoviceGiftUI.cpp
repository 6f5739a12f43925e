/*
 * Sells the starter pack and pays its daily awards from one saved record, the day of the last
 * award and the number still to come. GetAwardDay folds that record into one signed number, which
 * Show uses to decide whether to open and CheckAward to decide whether to pay. After a purchase
 * the same CheckAward pays the first award. CheckAward is also the one place here that writes the
 * record.
 */
#include "screens/awards/NoviceGiftUI.h"

#include <algorithm>
#include <cstdlib>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerConfig.h"
#include "data/queries/DataManagerShop.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/awards/DatedCount.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

namespace {

constexpr size_t kCountDigits = 2;
/// What the screen tells the player. The settings "NoviceGiftDay" and "NoviceGiftAward" must agree with it.
constexpr int kAnnouncedDays = 5;
constexpr int kAnnouncedCoins = 600;
constexpr int kAnnouncedDiamonds = 60;

bool IsOwned() {
    return DataManager::isGet(ItemID::GIFT_NOVICE);
}

}  // namespace

void NoviceGiftUI::Describe(engine::Type<NoviceGiftUI>& type) {
    type.Base<UScreen>()
        .Field("zDepth", &NoviceGiftUI::zDepth)
        .Field("owneObj", &NoviceGiftUI::owneObj)
        .Field("buyObj", &NoviceGiftUI::buyObj)
        .Field("buyTipTxt", &NoviceGiftUI::buyTipTxt)
        .Field("rewardTips", &NoviceGiftUI::rewardTips)
        .Handler("OnClickConfrm", &NoviceGiftUI::OnClickConfrm)
        .Handler("OnClickBack", &NoviceGiftUI::OnClickBack);
}
ENGINE_REGISTER(NoviceGiftUI);

bool NoviceGiftUI::Show(bool peek) {
    if (!peek && IsOwned()) return false;
    const int dayNum = GetAwardDay();
    if (dayNum == 0) return false;
    OpenSelf()->Init(dayNum);
    return true;
}

int NoviceGiftUI::GetAwardDay() {
    const std::optional<DatedCount> last = DatedCount::Parse(PlayerDataManager::GetNoviceGift());
    const int days = DataManagerConfig::GetInt("NoviceGiftDay");
    // With no readable record no award counts as given, so the full number of days is still to
    // come.
    if (!last) return days;
    // A damaged save never holds more daily gifts than the pack gives.
    const int left = std::min(last->count, std::max(0, days));
    // With 3 awards left this gives -3 on the day of the last award and 3 on another day. With
    // none left it is 0 on both, which keeps the screen shut.
    return last->date == engine::Clock::Today() ? -left : left;
}

void NoviceGiftUI::CheckAward() {
    if (!IsOwned()) return;
    const int awardsLeft = GetAwardDay();
    // Stops both when nothing is left (0) and when today's award has been given (negative).
    if (awardsLeft <= 0) return;
    // The pack was paid for, so a day's gift that could not be held whole waits for a later claim.
    const std::string award = DataManagerConfig::GetStr("NoviceGiftAward");
    if (!AwardDisPlayUI::CanReceive(award)) return;
    // Today's date in the record turns the next GetAwardDay negative or 0, so a second call on the
    // same day pays nothing. With 5 awards left the saved count becomes "04".
    PlayerDataManager::SetNoviceGift(DatedCount{engine::Clock::Today(), awardsLeft - 1}.ToString(kCountDigits));
    AwardDisPlayUI::ShowReceive(award);
}

void NoviceGiftUI::_OnEnable() {
    specialBackFunction = [this] { OnClickBack(); };
}

void NoviceGiftUI::Init(int dayNum) {
    if (zDepth != 0) SetDepth(zDepth);
    const int daysLeft = std::abs(dayNum);
    const bool owned = IsOwned();
    owneObj->SetActive(owned);
    buyObj->SetActive(!owned);
    if (owned) {
        LocalizationManager::SetTextLocalization(buyTipTxt, "NoviceGiftDayTip", daysLeft);
    } else {
        // Looked up just for a player without the pack; while it is null the confirm button does
        // nothing.
        dataGift = DataManagerShop::GetItemDataById(ItemID::GIFT_NOVICE);
    }
    // The difference is the number of awards already given: 3 left of 5 means 2 given, shown as
    // 1200 coins and 120 diamonds. Before the purchase it is normally 0, which selects the other
    // tip.
    ShowRewardTips(kAnnouncedDays - daysLeft);
}

void NoviceGiftUI::ShowRewardTips(int rewardDay) {
    if (rewardDay <= 0) {
        LocalizationManager::SetTextLocalization(rewardTips, "NoviceNotGiftAwardTip");
    } else {
        LocalizationManager::SetTextLocalization(rewardTips, "NoviceHaveGiftAwardTip", rewardDay,
                                                 rewardDay * kAnnouncedCoins, rewardDay * kAnnouncedDiamonds);
    }
}

void NoviceGiftUI::OnClickConfrm() {
    if (!dataGift) return;
    const auto onAnswer = [this](bool paid) {
        if (!paid) return;
        HidePanelSelf(true);
        TipsUIManager::Instance().ShowTips("BuySuccess");
        // CheckAward tests ownership again, so the pack must already count as owned when this
        // answer arrives.
        CheckAward();
    };
    DataManager::dealPay(*dataGift, UDealPayReason::购买, onAnswer, BuyPageId::NoviceGiftUI);
}

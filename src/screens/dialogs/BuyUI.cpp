/*
 * Sells one item for its price or for watched videos. `Show` stores the request and `FlushUI`
 * draws it from the pay record of the stage row. From there `OnBuyClick` goes through
 * `DataManager::dealPay`, while a watched video ends in `OnVideoWatched`, which either grants the
 * item at once or adds to a saved count. That count is kept under the row's id, so progress
 * belongs to the row and not to the open dialog.
 */
#include "screens/dialogs/BuyUI.h"

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerShop.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UPlayerUtils.h"
#include "framework/sound/USoundManager.h"
#include "platform/SDKManager.h"
#include "platform/ServerDataManager.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/awards/AwardText.h"
#include "screens/dialogs/PriceText.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"
#include "uikit/Popup.h"
#include "uikit/TipsUIManager.h"

namespace {

constexpr VideoType kVideo = VideoType::NORMAL_购买界面;
/// Where the price stands when the count of videos shares its line.
constexpr float kPriceBesideVideosX = 160.0f;

/// The record as the player sees it: it counts purchases, of which one may bring ten stamina.
UPayItem CountedInGoods(UPayItem record, int itemId) {
    // Works on a copy, so the table's record keeps its own count. One purchase (count 1) that
    // rewards 10 of `itemId` becomes count 10; without a matching reward the count stays as it
    // was.
    for (const UPayRewardInfo& reward : record.GetRewards()) {
        if (reward.type == UPayRewardType::添加物品 && reward.itemId == itemId) record.count = reward.count;
    }
    return record;
}

}  // namespace

void BuyUI::Describe(engine::Type<BuyUI>& type) {
    type.Base<UScreen>()
        .Field("powerAward", &BuyUI::powerAward)
        .Field("itemAward", &BuyUI::itemAward)
        .Field("watchVideoBtn", &BuyUI::watchVideoBtn)
        .Field("titleTxt", &BuyUI::titleTxt)
        .Field("watchVideoTxt", &BuyUI::watchVideoTxt)
        .Field("itemDes", &BuyUI::itemDes)
        .Field("itemNameTxt", &BuyUI::itemNameTxt)
        .Field("iconImg", &BuyUI::iconImg)
        .Field("popAnim", &BuyUI::popAnim)
        .Handler("OnBuyClick", &BuyUI::OnBuyClick)
        .Handler("OnWatchVideoClick", &BuyUI::OnWatchVideoClick)
        .Handler("OnCancleCLick", &BuyUI::OnCancleCLick);
}
ENGINE_REGISTER(BuyUI);

void BuyUI::Show(const UDataStage* baseData, const std::string& imageName, int itemId, engine::Action cancleFunc,
                 engine::Action buyFunc) {
    const engine::Ref<BuyUI> dialog = OpenSelf();
    // Only the pointer is kept, and it is read again on each click and after each video, so the
    // row must outlive the dialog.
    dialog->baseDt = baseData;
    dialog->imageName = imageName;
    dialog->itemId = itemId;
    dialog->CancleBackFunc = std::move(cancleFunc);
    dialog->BuyBackFunc = std::move(buyFunc);
    // Comes last because it reads the row, the image name and the item id set above.
    dialog->FlushUI();
}

std::string BuyUI::FilterStr(const std::string& val) {
    // Without a "(" `find` gives `npos`, and `substr` then returns the whole text. "30(x)" becomes
    // "30".
    return val.substr(0, val.find('('));
}

void BuyUI::FlushUI() {
    SetDepth(-1200);
    // A null row gives a null pay item, so both cases stop at the test below, before anything
    // reads `baseDt`.
    const UPayItem* payItem = baseDt ? DataManager::getPayItem(*baseDt, UDealPayReason::购买) : nullptr;
    if (!payItem) {
        KelvoLog::Error("计费数值查找错误：");
        return;
    }
    USoundManager::Play(USoundManager::kPopupSound);
    const UDataItem* item = DataManagerShop::GetItemDataById(itemId);
    if (!item) {
        KelvoLog::Error("道具数值空:" + engine::ToText(itemId));
        return;
    }

    itemNameTxt->SetText(item->name);
    // The record words its price in Chinese, so the text of any other language takes the later values.
    const UPayItem offer = CountedInGoods(*payItem, itemId);
    LocalizationManager::SetTextLocalization(itemDes, "BuyPrice", FilterStr(offer.ToString()), offer.count,
                                             MoneyPriceText(offer));
    LoadSpriteManager::LoadSpriteByName(iconImg, imageName);
    watchVideoBtn->SetActive(ServerDataManager::HasAdType(kVideo));
    LocalizationManager::SetTextLocalization(titleTxt, IsStamina() ? "supplementpower" : "helppasslevel");

    const bool countsVideos = baseDt->watchVideo > 0;
    // Cleared first, so that a row without a count of videos shows no text here.
    watchVideoTxt->SetText("");
    if (countsVideos) ShowVideosLeft();
    itemDes->node->SetLocalPosition(
        {countsVideos ? kPriceBesideVideosX : 0.0f, itemDes->node->LocalPosition().y, 0.0f});
}

void BuyUI::OnBuyClick() {
    // Keeps a second tap from starting another payment while the dialog is going away.
    if (IsClosing()) return;
    HidePanelSelf(true);
    if (!baseDt) {
        KelvoLog::Error("表格数值为空");
        return;
    }
    const auto onAnswer = [this](bool paid) {
        // An unpaid answer ends here: no tip is shown and `BuyBackFunc` does not run.
        if (!paid) return;
        TipsUIManager::Instance().ShowTips("BuySuccess");
        if (BuyBackFunc) BuyBackFunc();
    };
    DataManager::dealPay(*baseDt, UDealPayReason::购买, onAnswer, BuyPageId::BuyUI);
}

void BuyUI::OnWatchVideoClick() {
    if (IsClosing() || !baseDt) return;
    // Stamina stops at its cap, as the refill does; any other count takes the award whole or is not watched for.
    if (!IsStamina() && !AwardDisPlayUI::CanReceive(VideoAward())) return;
    SDKManager::Instance().PlayVideo(kVideo, engine::Owned(this, [this] { OnVideoWatched(); }));
}

void BuyUI::OnVideoWatched() {
    // A row that asks for no number of videos grants its item after a single one.
    if (baseDt->watchVideo <= 0) return OnWatchSucces();

    // With 3 videos needed and 1 saved, this gives 2 and one is left; the next gives 3 and earns
    // the award. The sum is made in 64 bits, so adding one to the largest int cannot overflow
    // before the clamp.
    const int watched = engine::ClampToInt(int64_t{VideosWatched()} + 1);
    const bool earned = watched >= baseDt->watchVideo;
    // Earning the award saves 0, so the next round starts from the beginning. The save must come
    // before `ShowVideosLeft`, which reads the count back from the preferences.
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::watchVideoAssontItem, baseDt->id,
                                                         earned ? 0 : watched);
    if (!earned) return ShowVideosLeft();

    // The award screen gets the award as text, and this dialog hides only when that screen calls
    // back.
    AwardDisPlayUI::ShowReceive(VideoAward(), engine::Owned(this, [this] { HidePanelSelf(true); }));
}

void BuyUI::OnWatchSucces() {
    HidePanelSelf(true);
    // Stamina has its own way in, through `AddGamePower`; any other item is added to its count by
    // id.
    if (IsStamina()) {
        PlayerDataManager::AddGamePower(powerAward);
    } else {
        DataManager::addCount(itemId, itemAward);
    }
    if (BuyBackFunc) BuyBackFunc();
}

void BuyUI::OnCancleCLick() {
    CloseDialog(popAnim, CancleBackFunc);
}

bool BuyUI::IsStamina() const {
    return itemId == static_cast<int>(CurrentType::Power);
}

std::string BuyUI::VideoAward() const {
    return AwardText::Of(baseDt->itemId, IsStamina() ? powerAward : itemAward);
}

int BuyUI::VideosWatched() const {
    return UPlayerUtils::AsCount(
        PlayerPrefManager::Instance().GetStringPlayerPrefVal(PlayerPrefKey::watchVideoAssontItem, baseDt->id));
}

void BuyUI::ShowVideosLeft() {
    // At most 20 videos less a count of none or more: no end of an int is near.
    LocalizationManager::SetTextLocalization(watchVideoTxt, "watchvideogetitem",
                                             engine::ClampToInt(int64_t{baseDt->watchVideo} - VideosWatched()));
}

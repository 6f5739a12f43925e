/*
 * Lays the shop table out as cards on pages and slides between them. _Awake reads the rows, counts
 * the pages and makes the cards; _OnEnable then refreshes the balances and arrows for a visit, and
 * listens for changes until _OnDisable. Arrows and swipes meet in MoveGrid, which changes the page
 * number, starts the slide and blocks further turns through isCanSldier while HoldPaging waits.
 */
#include "screens/shop/ShopUI.h"

#include "data/DataManager.h"
#include "data/queries/DataManagerShop.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopIcon.h"
#include "toolkit/KelvoMonoUtil.h"

namespace {

constexpr const char* kCardTemplate = "UIPrefabs/ShopIcon/ShopIcon";
constexpr float kPageWidth = 900.0f;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void ShopUI::Describe(engine::Type<ShopUI>& type) {
    type.Base<UScreen>()
        .Field("goldNumTxt", &ShopUI::goldNumTxt)
        .Field("dimonCountText", &ShopUI::dimonCountText)
        .Field("iconParentTran", &ShopUI::iconParentTran)
        .Field("shopGridParent", &ShopUI::shopGridParent)
        .Field("leftBtn", &ShopUI::leftBtn)
        .Field("rightObj", &ShopUI::rightObj)
        .Handler("CloseUI", &ShopUI::CloseUI)
        .Handler("OnLeftClick", &ShopUI::OnLeftClick)
        .Handler("OnRightClick", &ShopUI::OnRightClick);
}
ENGINE_REGISTER(ShopUI);

void ShopUI::ShowUI(std::function<void(bool)> OnShopClose) {
    OpenSelf()->OnShopClose = std::move(OnShopClose);
}

void ShopUI::_Awake() {
    SetDepth(-800);
    shopList = DataManagerShop::GetShopList();
    // Rounds up: 12 rows make 2 pages, 13 make 3, and an empty table makes 0.
    totalPages = (static_cast<int>(shopList.size()) + itemNum - 1) / itemNum;
    iconTransList = iconParentTran->Children();
    CreateShopIcon();
}

void ShopUI::CreateShopIcon() {
    if (shopList.empty()) engine::Log::Error("数值查找失败");
    for (size_t i = 0; i < shopList.size(); ++i) {
        if (i == iconList.size()) {
            // Rows 0 to 5 go to the first page and row 6 opens the second. iconParentTran needs a
            // child for each page, because at() throws past the last one.
            const engine::Ref<engine::Node> card = engine::Instantiate(kCardTemplate, iconTransList.at(i / itemNum));
            KelvoMonoUtil::ResetLocal(card);
            card->SetName(engine::ToText(shopList[i]->id));
            iconList.push_back(card->Get<ShopIcon>());
        }
        iconList[i]->FlushShopIcon(shopList[i]);
    }
}

void ShopUI::_OnEnable() {
    specialBackFunction = [this] { OnESCClick(); };
    // Closing in mid-slide stops the routine that would have released the paging.
    isCanSldier = true;
    RefeshCoin();
    ShowArrows();
    DataManager::addListener(this, [this](int) { RefeshCoin(); });
}

void ShopUI::_OnDisable() {
    DataManager::removeListener(this);
    // The next slide is measured from where this one ends.
    shopGridParent->KillTweens(true);
}

void ShopUI::RefeshCoin() {
    dimonCountText->SetText(engine::ToText(DataManager::getCount(CurrentType::Diamond)));
    goldNumTxt->SetText(engine::ToText(DataManager::getCount(CurrentType::Coin)));
}

void ShopUI::CloseUI() {
    HidePanelSelf(false);
    // Run from a copy, because a callback that calls ShowUI assigns OnShopClose and would destroy
    // the function being run.
    if (const auto onClosed = OnShopClose) onClosed(true);
}

void ShopUI::MoveGrid(bool isLeft) {
    const int step = isLeft ? 1 : -1;
    if (!isCanSldier || pages + step < 0 || pages + step >= totalPages) return;
    pages += step;
    ShowArrows();
    // The target is relative to the current position, so an earlier slide is brought to its end
    // first. From x 0, a step forward slides to -900.
    shopGridParent->KillTweens(true);
    shopGridParent->TweenLocalPositionX(shopGridParent->LocalPosition().x - step * kPageWidth, kSlideSeconds)
        .Ease(engine::Ease::InOutBack);
    StartRoutine(HoldPaging());
}

void ShopUI::ShowArrows() {
    // Each arrow shows only where there is a page to turn to.
    leftBtn->SetActive(totalPages > 1 && pages > 0);
    rightObj->SetActive(totalPages > 1 && pages < totalPages - 1);
}

engine::Routine ShopUI::HoldPaging() {
    isCanSldier = false;
    // Matches the length of the slide, so paging opens again as the grid comes to rest.
    co_await engine::Seconds(kSlideSeconds);
    isCanSldier = true;
}

/*
 * Presents one row of the shop table and sells it. FlushShopIcon binds the row with its item and
 * price record, and Refresh draws from those three pointers. A tap on buy passes the row to
 * DataManager::dealPay, whose answer arrives in a callback, while a tap on info opens
 * ShopIconInfoUI with the same row and item. Both taps do nothing until a row is bound.
 */
#include "screens/shop/ShopIcon.h"

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerShop.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/dialogs/PriceText.h"
#include "screens/shop/ShopIconInfoUI.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

void ShopIcon::Describe(engine::Type<ShopIcon>& type) {
    type.Field("iconNameTxt", &ShopIcon::iconNameTxt)
        .Field("priceTxt", &ShopIcon::priceTxt)
        .Field("iconImg", &ShopIcon::iconImg)
        .Field("numTxt", &ShopIcon::numTxt)
        .Handler("OnBuyGoldClick", &ShopIcon::OnBuyGoldClick)
        .Handler("OnClickInfo", &ShopIcon::OnClickInfo);
}
ENGINE_REGISTER(ShopIcon);

void ShopIcon::FlushShopIcon(const UDataShop* row) {
    if (!row) {
        KelvoLog::Error("商城数值为空");
        return;
    }
    shopDt = row;
    itemDt = DataManagerShop::GetItemDataById(row->goodsId);
    payItem = DataManager::getPayItem(*row, UDealPayReason::购买);
    // Refresh dereferences the price record, so it must not run without one.
    if (!payItem) {
        engine::Log::Error("计费点数值查找失败:" + engine::ToText(row->id));
        return;
    }
    Refresh();
}

std::string ShopIcon::QuantityText(const UDataShop& row) {
    if (row.goodsId != static_cast<int>(CurrentType::Power)) return "x" + engine::ToText(row.goodsNum);
    constexpr int kHour = 60;
    // 120 minutes give the shopHours text with 2, while 90 is no whole number of hours and gives
    // shopMinutes with 90.
    if (row.goodsNum % kHour == 0) return LocalizationManager::GetLocalizationText("shopHours", row.goodsNum / kHour);
    return LocalizationManager::GetLocalizationText("shopMinutes", row.goodsNum);
}

void ShopIcon::Refresh() {
    // A row whose item was not found keeps the icon shown before.
    if (itemDt) LoadSpriteManager::LoadSpriteByName(iconImg, itemDt->icon);
    numTxt->SetText(QuantityText(*shopDt));
    iconNameTxt->SetText(shopDt->name);
    // An empty price leaves the earlier text standing.
    if (const std::string price = MoneyPriceText(*payItem); !price.empty()) priceTxt->SetText(price);
}

void ShopIcon::OnBuyGoldClick() {
    if (!shopDt) return;
    KelvoLog::Log("点击计费1", shopDt->id);
    const bool unlimited = shopDt->goodsId == static_cast<int>(CurrentType::Power);
    // Minutes bought after the clock has shown a span over start a span of their own, rather than join that one.
    if (unlimited) PlayerDataManager::SettleInfinitePower();
    // StartInfinitePower waits for a paid answer; a refused one returns before the tip and the
    // start.
    const auto onAnswer = [this, unlimited](bool paid) {
        if (!paid) return;
        KelvoLog::Log("点击计费4_计费成功", shopDt->id);
        TipsUIManager::Instance().ShowTips("BuySuccess");
        if (unlimited) PlayerDataManager::StartInfinitePower();
    };
    DataManager::dealPay(*shopDt, UDealPayReason::购买, onAnswer, BuyPageId::shopUI);
}

void ShopIcon::OnClickInfo() {
    if (shopDt && itemDt) ShopIconInfoUI::Show(*shopDt, *itemDt);
}

/*
 * Fills the panel that describes one of the shop's goods. Name and quantity come from the shop
 * row, description and icon from the item record.
 */
#include "screens/shop/ShopIconInfoUI.h"

#include "data/records/UDataItem.h"
#include "data/records/UDataShop.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopIcon.h"
#include "uikit/LoadSpriteManager.h"

void ShopIconInfoUI::Describe(engine::Type<ShopIconInfoUI>& type) {
    type.Base<UScreen>()
        .Field("titleTxt", &ShopIconInfoUI::titleTxt)
        .Field("infoTxt", &ShopIconInfoUI::infoTxt)
        .Field("iconImg", &ShopIconInfoUI::iconImg)
        .Field("numTxt", &ShopIconInfoUI::numTxt)
        .Handler("OnClickBack", &ShopIconInfoUI::OnClickBack);
}
ENGINE_REGISTER(ShopIconInfoUI);

void ShopIconInfoUI::_OnEnable() {
    // The back function takes the same way out as the button.
    specialBackFunction = [this] { OnClickBack(); };
}

void ShopIconInfoUI::Init(const UDataShop& shopDt, const UDataItem& itemDt) {
    titleTxt->SetText(shopDt.name);
    infoTxt->SetText(itemDt.describe);
    LoadSpriteManager::LoadSpriteByName(iconImg, itemDt.icon);
    // Shared with the shop card, so both word the same quantity alike.
    numTxt->SetText(ShopIcon::QuantityText(shopDt));
}

/*
 * Fills an award's icon and count from an item record.
 */
#include "uikit/ItemIcon.h"

#include "data/records/UDataItem.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/LoadSpriteManager.h"

ENGINE_REGISTER(ItemIcon);

void ItemIcon::Describe(engine::Type<ItemIcon>& type) {
    type.Field("itemImg", &ItemIcon::itemImg).Field("numTxt", &ItemIcon::numTxt);
}

void ItemIcon::FlushItemIcon(const UDataItem& itemData, int num) {
    numTxt->SetText(std::to_string(num));
    // Switches the label's own object, so a count of 0 or less leaves the picture without a
    // number.
    numTxt->node->SetActive(num > 0);
    LoadSpriteManager::LoadSpriteByName(itemImg, itemData.icon, false);
}

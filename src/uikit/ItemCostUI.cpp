/*
 * Runs the dialog that offers an owned item for use. Show stores the request before Fill draws it,
 * and the use button hands the item's id to the stored callback once the dialog has closed.
 */
#include "uikit/ItemCostUI.h"

#include "data/DataManager.h"
#include "data/records/UDataItem.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/USoundManager.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/Popup.h"

ENGINE_REGISTER(ItemCostUI);

void ItemCostUI::Describe(engine::Type<ItemCostUI>& type) {
    type.Base<UScreen>()
        .Field("itemIconImg", &ItemCostUI::itemIconImg)
        .Field("itemNumTxt", &ItemCostUI::itemNumTxt)
        .Field("popAnim", &ItemCostUI::popAnim)
        .Handler("OnUseItemClick", &ItemCostUI::OnUseItemClick)
        .Handler("CLoseUI", &ItemCostUI::CLoseUI);
}

void ItemCostUI::Show(const UDataItem* itemData, std::function<void(int)> OkBackFunc) {
    const engine::Ref<ItemCostUI> screen = OpenSelf();
    screen->backFunc = std::move(OkBackFunc);
    // Only the pointer is kept, so the record must outlive the dialog: its id is read again after
    // closing.
    screen->itemData = itemData;
    screen->Fill();
}

void ItemCostUI::_Awake() {
    specialBackFunction = [this] { CLoseUI(); };
}

void ItemCostUI::Fill() {
    SetDepth(-900.0f);
    USoundManager::Play(USoundManager::kPopupSound);
    // Without an item the dialog still opens, but the use button then closes it without calling
    // back.
    if (!itemData) {
        KelvoLog::Error("道具数值为空");
        return;
    }
    LoadSpriteManager::LoadSpriteByName(itemIconImg, itemData->icon, false);
    itemNumTxt->SetText(std::to_string(DataManager::getCount(itemData->id)));
}

void ItemCostUI::OnUseItemClick() {
    CloseDialog(popAnim, [this] {
        if (itemData && backFunc) backFunc(itemData->id);
    });
}

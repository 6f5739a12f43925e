#pragma once

#include <functional>

#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataItem;

/// Shows an item with the number that the player owns, and asks whether to use it. It changes no count itself.
class ItemCostUI : public UPanelBase<ItemCostUI> {
public:
    static void Describe(engine::Type<ItemCostUI>& type);

    /// `OkBackFunc` gets the item's id after the use button has closed the dialog.
    static void Show(const UDataItem* itemData, std::function<void(int)> OkBackFunc);

    void OnUseItemClick();
    void CLoseUI() { CloseDialog(popAnim); }

private:
    void _Awake() override;
    void Fill();

    engine::Ref<engine::Image> itemIconImg;
    engine::Ref<engine::Text> itemNumTxt;
    engine::Ref<Popup> popAnim;
    std::function<void(int)> backFunc;
    const UDataItem* itemData = nullptr;
};

#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

class ShopIcon;
class UDataShop;

/// The shop: a card for each row of the shop table, on pages that slide sideways. Closing only hides it, so it comes
/// back on the page where it was left.
class ShopUI : public UPanelBase<ShopUI> {
public:
    static constexpr const char* C_NAME = "ShopUI";
    static void Describe(engine::Type<ShopUI>& type);

    /// `OnShopClose` runs with true when the close button ends the visit; the back key skips it.
    static void ShowUI(std::function<void(bool)> OnShopClose = nullptr);

    void CloseUI();
    void OnESCClick() { HidePanelSelf(false); }
    void OnLeftClick() { MoveGrid(false); }
    void OnRightClick() { MoveGrid(true); }
    /// Slides the pages to the left, which shows the next one, or to the right.
    void MoveGrid(bool isLeft);

private:
    static constexpr int itemNum = 6;

    void _Awake() override;
    void _OnEnable() override;
    void _OnDisable() override;
    void CreateShopIcon();
    void RefeshCoin();
    void ShowArrows();
    engine::Routine HoldPaging();

    engine::Ref<engine::Text> goldNumTxt, dimonCountText;
    /// Its children are the pages.
    engine::Ref<engine::Node> iconParentTran;
    engine::Ref<engine::Node> shopGridParent;
    engine::Ref<engine::Node> leftBtn, rightObj;
    std::vector<engine::Ref<ShopIcon>> iconList;
    std::vector<engine::Ref<engine::Node>> iconTransList;
    std::function<void(bool)> OnShopClose;
    std::vector<const UDataShop*> shopList;
    bool isCanSldier = true;
    /// The page shown, from 0.
    int pages = 0;
    int totalPages = 0;
};

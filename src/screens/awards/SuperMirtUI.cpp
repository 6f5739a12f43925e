/*
 * Offers the super pack to a player who does not own it, and presents its cook once the payment
 * succeeds. Show opens the screen and Init looks up the item to sell. OnClickConfirm hands that
 * item to the payment, whose answer leads to AccountRole.
 */
#include "screens/awards/SuperMirtUI.h"

#include "data/DataManager.h"
#include "data/queries/DataManagerShop.h"
#include "engine/scene/Type.h"
#include "screens/roles/RoleDisPlayUI.h"
#include "uikit/TipsUIManager.h"

void SuperMirtUI::Describe(engine::Type<SuperMirtUI>& type) {
    type.Base<UScreen>()
        .Field("zDepth", &SuperMirtUI::zDepth)
        .Field("roleId", &SuperMirtUI::roleId)
        .Handler("OnClickConfirm", &SuperMirtUI::OnClickConfirm)
        .Handler("OnClickBack", &SuperMirtUI::OnClickBack)
        .Handler("ShowBuyBtn", &SuperMirtUI::ShowBuyBtn);
}
ENGINE_REGISTER(SuperMirtUI);

bool SuperMirtUI::Show() {
    if (DataManager::isGet(ItemID::GIFT_SUPER_MIRT)) return false;
    OpenSelf()->Init();
    return true;
}

void SuperMirtUI::_OnEnable() {
    specialBackFunction = [this] { OnClickBack(); };
}

void SuperMirtUI::Init() {
    if (zDepth != 0) SetDepth(zDepth);
    // If the lookup finds no row, the confirm button does nothing.
    dataGift = DataManagerShop::GetItemDataById(ItemID::GIFT_SUPER_MIRT);
}

void SuperMirtUI::OnClickConfirm() {
    if (!dataGift) return;
    const auto onAnswer = [this](bool paid) {
        // An unpaid answer leaves the screen open, so the player can try again.
        if (!paid) return;
        TipsUIManager::Instance().ShowTips("BuySuccess");
        AccountRole();
    };
    DataManager::dealPay(*dataGift, UDealPayReason::购买, onAnswer, BuyPageId::SuperMirtUI);
}

void SuperMirtUI::AccountRole() {
    HidePanelSelf(true);
    RoleDisPlayUI::ShowFrom("超级岚墩礼包界面", roleId);
}

#pragma once

#include "framework/screen/UPanelBase.h"

class UDataItem;

/// Offers the super pack, which holds a cook.
class SuperMirtUI : public UPanelBase<SuperMirtUI> {
public:
    static constexpr const char* C_NAME = "SuperMirtUI";
    static void Describe(engine::Type<SuperMirtUI>& type);

    /// Opens the screen unless the pack is owned, and answers whether it did.
    static bool Show();

    void OnClickConfirm();
    void OnClickBack() { HidePanelSelf(true); }
    /// The button is there from the start, so this has nothing to do.
    void ShowBuyBtn() {}

private:
    void _OnEnable() override;
    void Init();
    void AccountRole();

    int zDepth = 0;
    /// The cook to present; it is the price record that grants it.
    int roleId = 1003;
    const UDataItem* dataGift = nullptr;
};

/*
 * Declares the panel that explains one shop item; callers go through Show, which opens the panel
 * and then fills it from the row and item.
 */
#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataItem;
class UDataShop;

/// Says what one of the shop's goods is for.
class ShopIconInfoUI : public UPanelBase<ShopIconInfoUI> {
public:
    static constexpr const char* C_NAME = "ShopIconInfoUI";
    static void Describe(engine::Type<ShopIconInfoUI>& type);

    // OpenSelf has to supply the panel before Init can write to it.
    static void Show(const UDataShop& shopDt, const UDataItem& itemDt) { OpenSelf()->Init(shopDt, itemDt); }
    void OnClickBack() { HidePanelSelf(true); }

private:
    void _Awake() override { SetDepth(-810); }
    void _OnEnable() override;
    void Init(const UDataShop& shopDt, const UDataItem& itemDt);

    engine::Ref<engine::Text> titleTxt, infoTxt;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> numTxt;
};

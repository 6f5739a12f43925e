#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataItem;
class UDataShop;
struct UPayItem;

/// One card of the shop.
class ShopIcon : public engine::Component {
public:
    static void Describe(engine::Type<ShopIcon>& type);

    /// A row without a price record is logged and leaves the card as it is.
    void FlushShopIcon(const UDataShop* row);

    void OnBuyGoldClick();
    void OnClickInfo();

    /// "x" and the quantity; for unlimited stamina, whose quantity is minutes, the span of time.
    static std::string QuantityText(const UDataShop& row);

private:
    void Refresh();

    engine::Ref<engine::Text> iconNameTxt, priceTxt;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> numTxt;
    const UDataShop* shopDt = nullptr;
    const UDataItem* itemDt = nullptr;
    const UPayItem* payItem = nullptr;
};

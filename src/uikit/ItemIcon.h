#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataItem;

/// An item's picture with a count, for lists of awards.
class ItemIcon : public engine::Component {
public:
    static void Describe(engine::Type<ItemIcon>& type);

    /// The count is hidden unless it is above 0.
    void FlushItemIcon(const UDataItem& itemData, int num);

    engine::Ref<engine::Image> itemImg;
    engine::Ref<engine::Text> numTxt;
};

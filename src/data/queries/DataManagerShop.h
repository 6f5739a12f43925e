#pragma once

#include <vector>

#include "data/ItemID.h"
#include "data/records/UDataItem.h"
#include "data/records/UDataShop.h"
#include "data/records/UDataStage.h"

/// Items, shop goods and the items offered when something runs short. Look-ups answer null when there is no such row.
class DataManagerShop {
public:
    static void Init();

    static const UDataItem* GetItemDataById(RecordId itemId);
    /// Logs an error when the shop is empty.
    static const std::vector<const UDataShop*>& GetShopList();
    /// The first row whose `itemType` is `stageType`.
    static const UDataStage* GetStageDataByType(int stageType);
};

/*
 * Serves shop goods and shortage offers in table order, and items by a position computed from
 * their id. Item ids form two runs, up to 100 and above it, so `Init` sorts the items and records
 * where the second run begins. `GetItemDataById` relies on those two values, so `Init` has to run
 * first.
 */
#include "data/queries/DataManagerShop.h"

#include "data/queries/Rows.h"
#include "engine/core/Slots.h"
#include "toolkit/KelvoLog.h"

namespace {

constexpr int item1Id = 1;
constexpr int kFirstRunEnd = 100;

struct ShopIndex {
    std::vector<const UDataShop*> shopList;
    std::vector<const UDataItem*> itemList;
    std::vector<const UDataStage*> stageList;
    // The first id of the second run of items, and its position.
    int item2Id = kFirstRunEnd + 1;
    int item2Ind = 0;
};

const ShopIndex& Index() {
    return engine::Slot<ShopIndex>();
}

}  // namespace

void DataManagerShop::Init() {
    ShopIndex& index = engine::Slot<ShopIndex>() = {};
    index.shopList = UDataManager::Find<UDataShop>();
    index.stageList = UDataManager::Find<UDataStage>();
    index.itemList = rows::SortedBy<UDataItem>(&UDataItem::id);
    // Finds the first id above 100, which needs the sorted list from the line before.
    const auto secondRun = std::ranges::upper_bound(index.itemList, kFirstRunEnd, {}, &UDataItem::id);
    if (secondRun != index.itemList.end()) {
        index.item2Id = (*secondRun)->id;
        index.item2Ind = static_cast<int>(secondRun - index.itemList.begin());
    }
}

const UDataItem* DataManagerShop::GetItemDataById(RecordId itemId) {
    const ShopIndex& index = Index();
    const long long id = itemId.value;
    // With items 1 to 30 and 101 to 110, `item2Id` is 101 and `item2Ind` 30: id 7 gives position 6
    // and id 103 gives 32. Id 35 gives 34, where item 105 stands, and `rows::WithId` turns that
    // mismatch into null.
    const long long position = id < index.item2Id ? id - item1Id : id - index.item2Id + index.item2Ind;
    return rows::WithId(index.itemList, position, itemId.value);
}

const std::vector<const UDataShop*>& DataManagerShop::GetShopList() {
    // The empty list is still returned after the log entry.
    if (Index().shopList.empty()) KelvoLog::Error("数值为空");
    return Index().shopList;
}

const UDataStage* DataManagerShop::GetStageDataByType(int stageType) {
    return rows::First(Index().stageList, &UDataStage::itemType, stageType);
}

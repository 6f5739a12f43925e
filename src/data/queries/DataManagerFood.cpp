/*
 * Indexes stations and dishes by id and links each station to the plate on which its chain ends.
 * `Init` enters the stations first and then runs each dish's chain through `AddRecipe`, which
 * writes the links into the station entries. The look-ups and filters read that shared index, so
 * `Init` has to come before them. The first-guide flags are separate: they live in the player's
 * saved values, one key per dish.
 */
#include "data/queries/DataManagerFood.h"

#include <map>
#include <stdexcept>

#include "data/progress/PlayerPrefKey.h"
#include "data/queries/Rows.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "framework/UPlayerUtils.h"
#include "toolkit/KelvoLog.h"

namespace {

struct FoodIndex {
    std::vector<const UDataStuff*> stuffData;
    std::map<int, DataStuffVO> stuffDic;
    std::vector<const UDataFood*> foodData;
    std::map<int, const UDataFood*> foodDic;
};

const FoodIndex& Index() {
    return engine::Slot<FoodIndex>();
}

bool IsStation(int id) {
    return id > UDataStuff::MIN_ID;
}

bool IsDish(const UDataFood* food) {
    return food->id > UDataFood::MIN_ID && food->id < UDataFood::MAX_ID;
}

// The chain begins with its plate. For dish 12 with chain 5, 8, 9, all three stations get
// `foodStuffId` 5, and plate 5 gains the entry ("5_8_9", 12) and the end station 9. A station
// shared by several chains keeps the plate of the last dish added.
void AddRecipe(FoodIndex& index, const UDataFood& food) {
    const int plateId = food.stuff.front();
    for (const int id : food.stuff) {
        const auto station = index.stuffDic.find(id);
        if (station == index.stuffDic.end()) {
            throw std::runtime_error(food.Unknown(UDataFood::stuff_食材, UDataStuff::TableName, id));
        }
        station->second.foodStuffId = plateId;
    }
    // Cannot miss, as the loop above has already found the plate, the chain's first id.
    DataStuffVO& plate = index.stuffDic.at(plateId);
    plate.foodList.emplace_back(engine::Join(food.stuff, "_"), food.id);
    plate.endStuffList.push_back(food.stuff.back());
}

std::string FirstGuideKey(int foodID) {
    return PlayerPrefKey::RecordFirstGuide + std::to_string(foodID);
}

}  // namespace

void DataManagerFood::Init() {
    // Starting from an empty index keeps a second call from adding the dishes to `foodList` twice.
    FoodIndex& index = engine::Slot<FoodIndex>() = {};
    index.stuffData = UDataManager::Find<UDataStuff>();
    for (const UDataStuff* stuff : index.stuffData) {
        // The placeholder stays in `stuffData` but gets no entry, so looking it up by id logs an
        // error and a chain that names it throws.
        if (stuff->id != UDataStuff::MIN_ID) index.stuffDic[stuff->id].stuff = stuff;
    }
    index.foodData = UDataManager::Find<UDataFood>();
    for (const UDataFood* food : index.foodData) {
        // Skipped before `AddRecipe`, so the placeholder's chain is not read.
        if (food->id == UDataFood::MIN_ID) continue;
        AddRecipe(index, *food);
        index.foodDic.emplace(food->id, food);
    }
}

const UDataStuff* DataManagerFood::GetStuff(int id) {
    const auto found = Index().stuffDic.find(id);
    if (found != Index().stuffDic.end()) return found->second.stuff;
    KelvoLog::Error("找不到食材", id);
    return nullptr;
}

const DataStuffVO* DataManagerFood::GetStuffVO(int id) {
    const auto found = Index().stuffDic.find(id);
    if (found != Index().stuffDic.end()) return &found->second;
    KelvoLog::Error("找不到食材组", id);
    return nullptr;
}

const UDataFood* DataManagerFood::GetFood(int id) {
    const auto found = Index().foodDic.find(id);
    if (found != Index().foodDic.end()) return found->second;
    KelvoLog::Error("找不到食物", id);
    return nullptr;
}

// Follows `nextStuff` one station at a time: if 3 passes to 5 and 5 passes nothing on, the answer
// for 3 is 5. An id without a row ends the walk and is itself returned, after `GetStuff` has
// logged it.
int DataManagerFood::GetLastStuffId(int id) {
    // No chain is longer than the table, so one that loops ends here too.
    for (size_t steps = 0; steps < Index().stuffDic.size(); ++steps) {
        const UDataStuff* stuff = GetStuff(id);
        if (!stuff || !IsStation(stuff->nextStuff)) break;
        id = stuff->nextStuff;
    }
    return id;
}

std::vector<const UDataFood*> DataManagerFood::GetAllFoodData() {
    // Both ends of the id range are excluded. `GetFood` is wider: it also finds rows with ids from
    // `MAX_ID` up.
    return rows::Where(Index().foodData, IsDish);
}

std::vector<const UDataFood*> DataManagerFood::GetAllDisPlayFoodData() {
    return rows::Where(GetAllFoodData(), &UDataFood::desplay);
}

const std::vector<const UDataStuff*>& DataManagerFood::GetUDataStuffList() {
    return Index().stuffData;
}

std::vector<const UDataStuff*> DataManagerFood::GetStuffDataListByType(int type, int chapter) {
    return rows::Where(GetStuffDataListByChapter(chapter),
                       [type](const UDataStuff* stuff) { return GetStuffCategory(*stuff) == type; });
}

std::vector<const UDataStuff*> DataManagerFood::GetStuffDataListByChapter(int chapter) {
    return rows::Where(Index().stuffData, [chapter](const UDataStuff* stuff) {
        return IsStation(stuff->id) && stuff->chapter == chapter;
    });
}

// Table order decides between several stations of one category.
const UDataStuff* DataManagerFood::GetStuffDataByType(int type) {
    for (const UDataStuff* stuff : Index().stuffData) {
        if (IsStation(stuff->id) && GetStuffCategory(*stuff) == type) return stuff;
    }
    return nullptr;
}

int DataManagerFood::GetStuffCategory(const UDataStuff& stuff) {
    // A `StuffType` of "3_1" gives category 3. `at` throws when the list has no first part, where
    // an index would read past its end.
    return stuff.ReadCell(UDataStuff::StuffType_食材类型,
                          [&] { return UDataBase::ParseList(stuff.StuffType, "_").at(0); });
}

bool DataManagerFood::IsFirstGuide(int foodID) {
    // A dish counts as done when its stored value is exactly 1, the value `SetFirstGuide` writes.
    return UPlayerUtils::GetInt(FirstGuideKey(foodID)) == 1;
}

void DataManagerFood::SetFirstGuide(int foodID) {
    UPlayerUtils::Save(FirstGuideKey(foodID), 1);
}

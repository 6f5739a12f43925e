#include "data/DataManager.h"

#include <algorithm>
#include <climits>

#include "data/queries/DataManagerCollect.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerGuide.h"
#include "data/queries/DataManagerLevel.h"
#include "data/queries/DataManagerNPC.h"
#include "data/queries/DataManagerRole.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataStuff.h"
#include "engine/core/Slots.h"
#include "engine/scene/Event.h"
#include "framework/UDataManager.h"
#include "framework/UPlayerUtils.h"

// Nothing asks for these tables by class, so including their headers is what makes them known to the loader.
#include "data/records/UDataBuff.h"
#include "data/records/UDataEnum.h"
#include "data/records/UDataEquip.h"

namespace {

struct Subscribers {
    engine::Event<int> s_callback;
};

engine::Event<int>& Changed() {
    return engine::Slot<Subscribers>().s_callback;
}

std::string Key(const char* prefix, RecordId id) {
    return prefix + std::to_string(id.value);
}

}  // namespace

void DataManager::Init() {
    DataManagerLevel::Init();
    DataManagerFood::Init();
    DataManagerNPC::Init();
    DataManagerRole::Init();
    DataManagerShop::Init();
    DataManagerGuide::Init();
    DataManagerCollect::Init();
}

void DataManager::addListener(engine::Owner owner, std::function<void(int id)> callback) {
    removeListener(owner);
    Changed().Add(owner, std::move(callback));
}

void DataManager::removeListener(engine::Owner owner) {
    Changed().RemoveOwner(owner);
}

void DataManager::sendListener(RecordId id) {
    Changed().Invoke(id.value);
}

int DataManager::getLevel(RecordId id, int level) {
    const int saved = UPlayerUtils::GetInt(Key(KEY_LEVEL, id), level);
    // A station's level past its table, from a damaged save or a table that an update shortened, is its top level,
    // and one below 0 is none: its card, its price, the kitchen and the advice then all agree.
    if (const auto* station = UDataManager::GetValueById<UDataStuff>(id.value)) {
        return std::clamp(saved, 0, std::max(0, station->levelMax));
    }
    return saved;
}

void DataManager::setLevel(RecordId id, int level) {
    UPlayerUtils::Save(Key(KEY_LEVEL, id), level);
    sendListener(id);
}

void DataManager::addLevel(RecordId id, int level) {
    setLevel(id, getLevel(id) + level);
}

int DataManager::getCount(RecordId id) {
    return UPlayerUtils::GetInt(Key(KEY_COUNT, id));
}

void DataManager::setCount(RecordId id, int count) {
    UPlayerUtils::Save(Key(KEY_COUNT, id), count);
    sendListener(id);
}

void DataManager::addCount(RecordId id, int count) {
    const int64_t sum = int64_t{getCount(id)} + count;
    setCount(id, static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
}

bool DataManager::useCount(RecordId id, int count) {
    const int held = getCount(id);
    if (held < count) return false;
    setCount(id, held - count);
    return true;
}

bool DataManager::isGet(RecordId id) {
    return getCount(id) > 0;
}

UDataType DataManager::getType(const UDataBase* data) {
    return UDataUtils::GetDataType(data);
}

UDataType DataManager::getTypeByID(int id) {
    return UDataUtils::GetDataTypeById(id);
}

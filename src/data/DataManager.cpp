#include "data/DataManager.h"

#include <algorithm>

#include "data/queries/DataManagerCollect.h"
#include "data/queries/DataManagerConfig.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerGuide.h"
#include "data/queries/DataManagerLevel.h"
#include "data/queries/DataManagerNPC.h"
#include "data/queries/DataManagerRole.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataSkill.h"
#include "data/records/UDataStuff.h"
#include "engine/core/Math.h"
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
    UDataManager::CheckIds();
    DataManagerLevel::Init();
    DataManagerFood::Init();
    DataManagerNPC::Init();
    DataManagerRole::Init();
    DataManagerShop::Init();
    DataManagerGuide::Init();
    DataManagerCollect::Init();
    // Built on its first read otherwise, in the middle of a screen.
    DataManagerConfig::Init();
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
    // A level past its table, from a damaged save or a table that an update shortened, is the top level, and one
    // below the first is the first (a station's 0 is locked): what shows it, pays for it and uses it then agree.
    if (const auto* station = UDataManager::GetValueById<UDataStuff>(id.value)) {
        return std::clamp(saved, 0, std::max(0, station->levelMax));
    }
    if (const auto* skill = UDataManager::GetValueById<UDataSkill>(id.value)) {
        return std::clamp(saved, 1, std::max(1, skill->maxLevel));
    }
    return saved;
}

void DataManager::setLevel(RecordId id, int level) {
    UPlayerUtils::Save(Key(KEY_LEVEL, id), level);
    sendListener(id);
}

void DataManager::addLevel(RecordId id, int level) {
    setLevel(id, engine::ClampToInt(int64_t{getLevel(id)} + level));
}

int DataManager::getCount(RecordId id) {
    return UPlayerUtils::AsCount(UPlayerUtils::GetInt(Key(KEY_COUNT, id)));
}

void DataManager::setCount(RecordId id, int count) {
    UPlayerUtils::Save(Key(KEY_COUNT, id), count);
    sendListener(id);
}

void DataManager::addCount(RecordId id, int count) {
    setCount(id, engine::ClampToInt(int64_t{getCount(id)} + count));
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

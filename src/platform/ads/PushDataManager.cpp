/*
 * Holds the position settings, the unit pools and the position lists in one engine slot that every
 * method here works on. Callers fill it with addConvertItem and addAdPoolDatas, then sort puts the
 * stored pools in order. The lookups read the same lists, so an index found before sort may name
 * another unit afterwards.
 */
#include "platform/ads/PushDataManager.h"

#include <algorithm>

#include "engine/core/Slots.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/LogHelper.h"

namespace {

struct AdConfiguration {
    std::map<int, AdCoverParam> mConvertParams;
    AdPools mAdMap;
    std::map<AdType, std::string> mPosControl;
};

AdConfiguration& Config() {
    return engine::Slot<AdConfiguration>();
}

const AdUnits& Pool(AdType type) {
    return UnitsOf(Config().mAdMap, type);
}

}  // namespace

void PushDataManager::addConvertItem(const std::optional<AdCoverParam>& convert) {
    if (convert) Config().mConvertParams[convert->position] = *convert;
}

const AdCoverParam* PushDataManager::findConvertParam(int position) {
    const auto found = Config().mConvertParams.find(position);
    return found == Config().mConvertParams.end() ? nullptr : &found->second;
}

void PushDataManager::addAdPoolDatas(AdType poolType, const AdUnits& items, const std::string& pos) {
    // The subscript creates the pool even when no items come with it, and from then on HasData is
    // true.
    AdUnits& pool = Config().mAdMap[poolType];
    pool.insert(pool.end(), items.begin(), items.end());
    Config().mPosControl[poolType] = pos;
}

std::string PushDataManager::getPosStr(AdType type) {
    // Asking for a type without a position list adds an empty entry to mPosControl; mAdMap is
    // untouched, so HasData does not change.
    return engine::Trim(Config().mPosControl[type]);
}

void PushDataManager::sort() {
    for (auto& [type, pool] : Config().mAdMap) {
        SortByECPM(pool);
        std::string text = "广告池[" + AdTypeName(type) + "]的排序为： ";
        for (const AdUnit& unit : pool) text += "\n\t" + unit->ToString();
        LogHelper::logI(text);
    }
}

AdUnit PushDataManager::findAdDetail(AdType poolType, const std::string& plat, const std::string& unit) {
    for (const AdUnit& item : Pool(poolType)) {
        if (item->mAdPlat == plat && item->mAdUnitID == unit) return item;
    }
    return nullptr;
}

int PushDataManager::findAdDetailIndex(AdType poolType, const AdUnit& item) {
    const AdUnits& pool = Pool(poolType);
    const auto found = std::ranges::find(pool, item);
    return found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
}

bool PushDataManager::checkCanPlayToday(int pos, AdType poolType) {
    if (poolType == AdType::AD) {
        const AdCoverParam* setting = findConvertParam(pos);
        // Only interstitials have a limit per position, and a position without a setting cannot
        // play. With a maxPlayTimeOneDay of 3, two plays today pass and the third closes the
        // position, since 3 >= 3.
        if (!setting || AdHelper::GetAdPlayedTimesToDayAtPosition(pos) >= setting->maxPlayTimeOneDay) return false;
    }
    return std::ranges::any_of(Pool(poolType),
                               [](const AdUnit& item) { return AdHelper::isPushItemHasPlayTimeToday(*item); });
}

bool PushDataManager::HasData() {
    return !Config().mAdMap.empty();
}

AdPools PushDataManager::copyAds() {
    return Config().mAdMap;
}

/*
 * Tracks each unit through its load: `AddLoading` notes the start, `loadResult` ends it, and
 * `addReady` lists the unit for showing until `RemoveReady` takes it out. A failed unit sits in
 * `Fails` until a timer calls `EndPause` on the main thread. The lists hold shared pointers and
 * compare objects, whereas the failure counts go by a text key.
 */
#include "platform/ads/ILoader.h"

#include <algorithm>

#include "engine/base/Lists.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/LoaderManager.h"
#include "platform/ads/PushDataManager.h"

namespace {

constexpr int kFailurePauseMs = 30'000;

std::string FailKey(const AdDetail& detail) {
    // The pool is left out, so a unit listed in two pools shares one failure count.
    return detail.mAdPlat + "_" + detail.mAdUnitID;
}

}  // namespace

void ILoader::addReady(AdType poolType, const AdUnit& detail) {
    // A success that is reported twice still loaded one ad.
    if (!AdHelper::isPushItemHasPlayTimeToday(*detail) || isInReadyList(poolType, detail)) return;
    Readys[poolType].push_back(detail);
    SortByECPM(Readys[poolType]);
}

bool ILoader::RemoveReady(AdType poolType, const AdUnit& detail) {
    engine::RemoveFirst(Readys[poolType], detail);
    return !Readys[poolType].empty();
}

void ILoader::AddLoading(AdType poolType, const AdUnit& detail) {
    if (!isInLoadings(poolType, detail)) Loadings[poolType].push_back(detail);
}

void ILoader::loadResult(bool result, AdType poolType, const AdUnit& detail) {
    if (!detail) return;
    engine::RemoveFirst(Loadings[poolType], detail);
    const std::string key = FailKey(*detail);
    const std::string poolName = AdTypeName(poolType);
    const std::string typeName = AdTypeName(detail->mAdUnitType);
    // A success does not make the unit ready; that takes a separate call of `addReady`.
    if (result) {
        LoadFailTimesMap.erase(key);
        LoaderManager::notifyLog("{0}, 加载成功[{1}, {2}]， 清除失败次数", key, poolName, typeName);
        engine::RemoveFirst(Fails[poolType], detail);
        return;
    }
    const int failures = ++LoadFailTimesMap[key];
    LoaderManager::notifyLog("{0}, 加载失败[{1}, {2}]， 当前失败次数为: {3}", key, poolName, typeName, failures);
    // A unit that fails at 0 s and again at 10 s is listed twice; the timers at 30 and 40 s remove
    // one entry each, so it pauses until 40 s.
    Fails[poolType].push_back(detail);
    GHandler::WaitForMillSeconds(kFailurePauseMs, [this, poolType, detail] { EndPause(poolType, detail); });
}

void ILoader::EndPause(AdType poolType, const AdUnit& detail) {
    // False when a success has already ended the pause, which leaves nothing to remove or log.
    if (!engine::RemoveFirst(Fails[poolType], detail)) return;
    LoaderManager::notifyLog("[{0}, {1}]失败30s, 被移除失败列表", AdTypeName(detail->mAdUnitType), detail->mAdUnitID);
}

int ILoader::getLoadFailTimes(const AdDetail& detail) const {
    const auto found = LoadFailTimesMap.find(FailKey(detail));
    return found == LoadFailTimesMap.end() ? 0 : found->second;
}

const AdUnits& ILoader::Items(AdType poolType) {
    // Copied on first use; once the copy holds a pool, pools added to `PushDataManager` later are
    // not picked up.
    if (_items.empty()) _items = PushDataManager::copyAds();
    return UnitsOf(_items, poolType);
}

bool ILoader::Holds(const AdPools& lists, AdType poolType, const AdUnit& item) {
    return std::ranges::count(UnitsOf(lists, poolType), item) > 0;
}

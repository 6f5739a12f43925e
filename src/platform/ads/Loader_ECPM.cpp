/*
 * Chooses the units to load and to show, from each pool's configured list, its ready and loading
 * lists and the failure counts. `NeedCacheNext` tells whether a pool is short, `getNextLoadItems`
 * picks a batch in list order, and `getNextReadyAd` offers a loaded unit. It requests nothing
 * itself; `LoaderManager` does that and reports the results back.
 */
#include "platform/ads/Loader_ECPM.h"

#include <algorithm>

#include "platform/ads/AdHelper.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/LoaderManager.h"

namespace {

// Counts ready and loading units together.
constexpr size_t kUnitsKeptLoaded = 3;
constexpr int kHuaweiRetryTimes = 2;

void LogGap() {
    for (int line = 0; line < 3; ++line) LoaderManager::notifyLog("");
}

}  // namespace

bool Loader_ECPM::checkCanLoad(AdType poolType, const AdUnit& item) const {
    // Banners are exempt from the unit's daily play limit.
    if (poolType != AdType::Banner && !AdHelper::isPushItemHasPlayTimeToday(*item)) return false;
    // A unit that is already loading or ready must not be requested a second time.
    if (isInFailList(poolType, item) || isInLoadings(poolType, item) || isInReadyList(poolType, item)) return false;
    return checkIsFailTimeLimit(poolType, *item);
}

bool Loader_ECPM::checkIsFailTimeLimit(AdType poolType, const AdDetail& item) const {
    const int limit = item.mAdPlat == kHuaweiPlat
                          ? kHuaweiRetryTimes
                          : DataHelper::GetInt(AdHelper::RetryTimesKey(poolType), AdHelper::kDefaultRetryTimes);
    // With a limit of 2, a unit may load after no failure or one, but not after two.
    return getLoadFailTimes(item) < limit;
}

int Loader_ECPM::getBatchSize(AdType poolType) {
    return DataHelper::GetInt(AdHelper::BatchSizeKey(poolType), AdHelper::kDefaultBatchSize);
}

// Earlier units go first. With a batch size of 2 and units A, B, C and D, of which A is still
// loading, the batch is B and C.
AdUnits Loader_ECPM::getNextLoadItems(AdType poolType) {
    AdUnits batch;
    if (Items(poolType).empty()) return batch;
    for (const AdUnit& item : Items(poolType)) {
        if (!checkCanLoad(poolType, item)) continue;
        batch.push_back(item);
        // Tested after the unit is added, so a batch size of 0 still yields one.
        if (std::ssize(batch) >= getBatchSize(poolType)) break;
    }
    LoaderManager::notifyLog(AdTypeName(poolType) + (batch.empty() ? " 广告池暂时没有可以缓存的广告"
                                                                   : " 存在可请求广告 " + batch.front()->mAdUnitID));
    return batch;
}

AdUnit Loader_ECPM::getNextReadyAd(AdType poolType) {
    // Leaves the unit in the list; `RemoveReady` takes it out once it is shown.
    return Readys[poolType].empty() ? nullptr : Readys[poolType].front();
}

bool Loader_ECPM::NeedCacheNext(AdType poolType) {
    const size_t wanted = poolType == AdType::Banner || poolType == AdType::OpenScreen ? 1 : kUnitsKeptLoaded;
    // A threshold, not a cap: one ready and one loading unit make 2, below 3, so a whole batch is
    // requested, and a batch of 2 brings the pool to 4.
    return !Items(poolType).empty() && Readys[poolType].size() + Loadings[poolType].size() < wanted;
}

bool Loader_ECPM::CheckCanLoadAd(AdType poolType) {
    // Uses the same test as `getNextLoadItems`, so false means that a batch would come out empty.
    return std::ranges::any_of(Items(poolType), [&](const AdUnit& item) { return checkCanLoad(poolType, item); });
}

void Loader_ECPM::printStatus(AdType poolType) {
    const std::string name = AdTypeName(poolType);
    if (Items(poolType).empty()) return LoaderManager::notifyLog("广告池 {0}没有广告配置数据", name);
    LogGap();
    LoaderManager::notifyLog(">>>>>>>>>> 广告池 {0} 的当前状态开始 <<<<<<<<<<", name);
    for (const AdUnit& item : Items(poolType)) {
        LoaderManager::notifyLog("[{0}, {1}, {2}] {3}", item->mAdPlat, item->mAdUnitID, item->mAdUnitECPM,
                                 StatusOf(poolType, item));
    }
    if (Readys[poolType].empty()) LoaderManager::notifyLog("广告池{0}没有加载好的广告位", name);
    LoaderManager::notifyLog(">>>>>>>>>> 广告池 {0} 的当前状态结束 <<<<<<<<<<", name);
    LogGap();
}

// A unit that was never requested also reaches the last line, with a failure count of 0.
std::string Loader_ECPM::StatusOf(AdType poolType, const AdUnit& item) const {
    if (isInReadyList(poolType, item)) return "缓存成功";
    if (isInLoadings(poolType, item)) return "缓存中";
    return engine::Format("失败: {0}, 失败列表? {1}", getLoadFailTimes(*item), isInFailList(poolType, item));
}

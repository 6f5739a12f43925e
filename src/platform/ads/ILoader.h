#pragma once

#include <map>
#include <string>

#include "platform/ads/AdDetail.h"

/// Knows, pool by pool, which units are loading, ready, or pausing after a failure. A subclass decides what to load
/// and show next. Nothing of it is saved.
class ILoader {
public:
    virtual ~ILoader() = default;

    /// The next batch; empty when nothing can be loaded now.
    virtual AdUnits getNextLoadItems(AdType poolType) = 0;
    /// Null when no unit is ready.
    virtual AdUnit getNextReadyAd(AdType poolType) = 0;
    virtual bool NeedCacheNext(AdType poolType) = 0;
    virtual bool CheckCanLoadAd(AdType poolType) = 0;
    virtual void printStatus(AdType poolType) = 0;

    /// Does nothing for a unit that has no plays left today, or is ready already.
    void addReady(AdType poolType, const AdUnit& detail);
    /// Answers whether ready units remain.
    bool RemoveReady(AdType poolType, const AdUnit& detail);
    void AddLoading(AdType poolType, const AdUnit& detail);
    /// Ends a load. A success clears the unit's failures; a failure counts, and pauses the unit for 30 s.
    void loadResult(bool result, AdType poolType, const AdUnit& detail);

    bool isInLoadings(AdType poolType, const AdUnit& item) const { return Holds(Loadings, poolType, item); }
    bool isInFailList(AdType poolType, const AdUnit& item) const { return Holds(Fails, poolType, item); }
    bool isInReadyList(AdType poolType, const AdUnit& item) const { return Holds(Readys, poolType, item); }
    /// Failures since the unit's last success.
    int getLoadFailTimes(const AdDetail& detail) const;

protected:
    /// The loader's working copy of a pool, highest ECPM first.
    const AdUnits& Items(AdType poolType);

    /// Highest ECPM first.
    AdPools Readys;
    AdPools Loadings;

private:
    static bool Holds(const AdPools& lists, AdType poolType, const AdUnit& item);
    void EndPause(AdType poolType, const AdUnit& detail);

    AdPools _items;
    AdPools Fails;
    std::map<std::string, int> LoadFailTimesMap;
};

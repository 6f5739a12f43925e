#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdDetail.h"

/// The ad configuration: position settings and pools of units. It fills once per run.
class PushDataManager {
public:
    /// A later setting of a position replaces the earlier one.
    static void addConvertItem(const std::optional<AdCoverParam>& convert);
    /// Null when the position has no setting.
    static const AdCoverParam* findConvertParam(int position);

    /// Appends to the pool, and replaces its position list: "all", "none", or positions joined by ",".
    static void addAdPoolDatas(AdType poolType, const AdUnits& items, const std::string& pos);
    static std::string getPosStr(AdType type);
    static void sort();

    /// Null when there is no such unit.
    static AdUnit findAdDetail(AdType poolType, const std::string& plat, const std::string& unit);
    /// 0 for the highest ECPM, -1 when the unit is not in the pool.
    static int findAdDetailIndex(AdType poolType, const AdUnit& item);
    /// Whether a unit of the pool has plays left today and, for an interstitial, the position too.
    static bool checkCanPlayToday(int pos, AdType poolType);
    /// Whether there is any pool, even an empty one.
    static bool HasData();
    /// New lists of the same units.
    static AdPools copyAds();
};

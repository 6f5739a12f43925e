#pragma once

#include "platform/ads/ILoader.h"

/// Keeps up to three units of a pool loaded (one for banners and opening ads), trying them from the highest ECPM
/// down.
class Loader_ECPM : public ILoader {
public:
    /// The network whose units are given up sooner and retried without a wait.
    static constexpr const char* kHuaweiPlat = "huaweiad";

    AdUnits getNextLoadItems(AdType poolType) override;
    AdUnit getNextReadyAd(AdType poolType) override;
    bool NeedCacheNext(AdType poolType) override;
    bool CheckCanLoadAd(AdType poolType) override;
    void printStatus(AdType poolType) override;

    bool checkCanLoad(AdType poolType, const AdUnit& item) const;
    /// True while the unit's failures are below its limit.
    bool checkIsFailTimeLimit(AdType poolType, const AdDetail& item) const;
    static int getBatchSize(AdType poolType);

private:
    std::string StatusOf(AdType poolType, const AdUnit& item) const;
};

#pragma once

#include <string>

#include "engine/base/Strings.h"
#include "engine/scene/Event.h"
#include "platform/ads/ILoader.h"

/// Drives the loading waterfall: requests batches, times them out, retries, and reacts to the ad SDK's events with
/// book-keeping and reports.
class LoaderManager {
public:
    static ILoader& mLoader();
    /// Raised for each unit just before it is requested.
    static engine::Event<AdType, AdUnit>& LoadAdEvent();
    /// Gets every line of the loader's log, also while `LogHelper` is off.
    static engine::Event<std::string>& LogEvent();

    /// Called once, when the configuration has been parsed.
    static void startInit();
    /// Requests a batch if the pool needs units. When none can be loaded it tries again in a minute.
    static void startLoad(AdType poolType);

    static AdUnit getReadyAd(AdType poolType) { return mLoader().getNextReadyAd(poolType); }
    static bool removeReady(AdType poolType, const AdUnit& detail) { return mLoader().RemoveReady(poolType, detail); }

    static void notifyLog(const std::string& message);
    template <class... Args>
    static void notifyLog(std::string_view format, const auto& first, const Args&... args) {
        notifyLog(engine::Format(format, first, args...));
    }
};

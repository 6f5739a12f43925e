#pragma once

#include <string>

#include "platform/ads/AdDetail.h"

/// Fetches and parses the ad configuration, and keeps the daily play counters. Their keys hold the date, so each day
/// starts from 0.
class AdHelper {
public:
    static constexpr int kDefaultRetryTimes = 3;
    static constexpr int kDefaultBatchSize = 3;

    static AdHelper& Instance();

    /// Asks the platform; an empty answer falls back on the last one cached, then on the platform's default, then on
    /// asking again in 30 s, up to three requests in a run.
    void LoadADConfig();
    /// Fills `PushDataManager` and starts the preloading. A failure keeps what was stored, and starts nothing.
    static void ParseADConfig(const engine::Json& retJson);

    /// Where the parse saves a pool's settings for the loader.
    static std::string RetryTimesKey(AdType poolType);
    static std::string BatchSizeKey(AdType poolType);

    static std::string GetDayKey();
    static std::string GetUniqueKey(const AdDetail& item);
    static bool isPushItemHasPlayTimeToday(const AdDetail& item);
    static int GetPushItemAlreadyPlayTimesToday(const AdDetail& item);
    static void AddPushItemAlreadyPlayTimesToday(const AdDetail& item);
    static int GetAdPlayedTimesToDayAtPosition(int position);
    static void AddAdPlayedTimesToDayAtPosition(int position);

private:
    void OnConfig(std::string config);

    int mAdReloadTimes = 0;
};

#pragma once

#include <functional>
#include <string>

#include "engine/base/Clock.h"
#include "platform/ads/AdDetail.h"

/// The outcome of a show request.
enum class AdStatus {
    VIP = 0,
    /// An interstitial at a position without a setting.
    NO_ADVANCE = 1,
    RATE_SKIP = 2,
    NO_CONFIG = 3,
    NO_READY = 4,
    ERROR = 5,
    /// The ad is being shown, or the request came inside the play lock of an earlier one.
    PLAYING = 6,
    PALY_TIMES_LIMIT = 7,
    /// In the editor: no ad was shown, and the callback got true.
    READY = 8,
};

/// Told whether the ad was played to its end.
using AdCallback = std::function<void(bool)>;

/// The ads module's public face. In the editor every ad succeeds unseen.
class LAdsAPI {
public:
    static void InitSDK();

    /// A rewarded video for a negative position, else an interstitial. `callback` is called at most once: inside the
    /// call for a refusal, else when the SDK reports the play result.
    static AdStatus ShowAd(int position, AdCallback callback);
    static AdStatus ShowBanner(int position, const std::string& bgColor_argb, bool bottom, AdCallback callback);

    static bool canPlayToday(int pos, AdType type);
    /// Whether an entry to an ad may be offered. It does not ask whether a unit is ready.
    static bool checkCanShowEnter(AdType type, int pos);

    /// Midnight of the day of the module's first start; now, when that is not known.
    static engine::DateTime FirstInitTime();
    static void SetFirstInitTime(engine::DateTime value);
};

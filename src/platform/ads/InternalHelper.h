#pragma once

#include <string>

#include "platform/ads/LAdsAPI.h"

/// The core of the ads module: its start-up, the show decision with its reports, and the routing of play results
/// back to the callers.
class __InternalHelper {
public:
    static void init();
    static AdStatus showAd(int position, AdType poolType, bool bottom, const std::string& bgColor, AdCallback callback);
    /// Whether the pool's position list lets `pos` in.
    static bool checkCanShowAdEnter(AdType type, int pos);

    /// The type's name in analytics events.
    static std::string getAdName(AdType type);
    static std::string getAdDetailKey(const AdDetail& detail);
    /// The position of the unit's last show, or 0.
    static int getPos(const std::string& plat, const std::string& unit);

    /// A VIP gets no interstitials. The platform is asked once per installation.
    static bool VIP();
    static void SetVIP(bool value);
};

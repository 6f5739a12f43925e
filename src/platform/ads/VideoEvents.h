#pragma once

#include <string>

#include "platform/ads/AdDetail.h"

/// Reports how many rewarded videos a new player watches on the first day. Each milestone is sent once per
/// installation.
class VideoEvents {
public:
    /// True until the midnight after the ads module's first start.
    static bool isFirstDay();
    /// Counts one ad that was played to its end.
    static void checkIsVideoLiker(const std::string& channel, AdType type);

    /// Both send the milestone `day` when the count `times` has reached it.
    static void sendVideoFirstEvent(int times, int day);
    static void sendFBVideoFirstEvent(int times, int day);
};

#pragma once

#include <string>

#include "platform/ads/LAdsAPI.h"

/// Remembers the last banner request for the rest of the run, and repeats it whenever a banner unit has loaded.
class BannerController {
public:
    static bool& autoShowWhenLoaded();

    static void request(int _pos, const std::string& _bgColor, bool _bottom, AdCallback _callback);
    static void onBannerLoaded();
};

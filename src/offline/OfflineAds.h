#pragma once

#include "engine/scene/Node.h"

/// The local ad SDK. It serves the configuration "Offline/AdConfig", loads every unit at once, and shows each ad as
/// an `AdView` with the next of the posters in "Offline/Posters". A unit whose app key is `kFails` never loads, and
/// one whose app key is `kStalls` never answers, so that a configuration can try the failing half of the waterfall.
class OfflineAds {
public:
    /// The one ad network it knows.
    static constexpr const char* kNetwork = "local";
    static constexpr const char* kFails = "fail";
    static constexpr const char* kStalls = "stall";

    static void Define(engine::Ref<engine::Node> viewRoot, bool vip);
};

#pragma once

#include "engine/scene/Node.h"

/// The local ad SDK. It serves the configuration "Offline/AdConfig", loads every unit at once, and shows each ad as
/// an `AdView` with the next of the posters in "Offline/Posters".
class OfflineAds {
public:
    /// The one ad network it knows.
    static constexpr const char* kNetwork = "local";

    static void Define(engine::Ref<engine::Node> viewRoot, bool vip);
};

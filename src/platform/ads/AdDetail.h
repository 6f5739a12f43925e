#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

/// The type of a pool or a unit. `AD` is an interstitial, `Video` a rewarded video.
enum class AdType {
    Null = -1,
    AD = 0,
    Video = 1,
    Banner = 2,
    ScreenVideo = 3,
    NativeModel = 4,
    NatveRendering = 5,
    OpenScreen = 6
};

/// The member's name, or the number of a type that has none. Saved keys hold it.
std::string AdTypeName(AdType type);

/// One ad unit. Two units are the same only when they are the same object.
struct AdDetail {
    /// The record that travels to the SDK with every request, and comes back in every event.
    engine::Json toJson(AdType poolType) const;
    std::string ToString() const;

    /// The ad network.
    std::string mAdPlat;
    /// Higher is loaded and shown first.
    float mAdUnitECPM = 0.0f;
    /// Plays per day.
    int mAdUnitLimit = 0;
    AdType mAdUnitType = AdType::Null;
    std::string mAdAppID;
    std::string mAdAppKey;
    std::string mAdUnitID;
    /// Both are for banners, and set by the show decision.
    bool bottom = false;
    std::string bgColor;
};

using AdUnit = std::shared_ptr<AdDetail>;
using AdUnits = std::vector<AdUnit>;
using AdPools = std::map<AdType, AdUnits>;

/// Empty for a pool that does not exist, which asking does not create.
const AdUnits& UnitsOf(const AdPools& pools, AdType poolType);
/// Highest first; units of equal ECPM keep their order.
void SortByECPM(AdUnits& units);

/// The setting of one ad position.
struct AdCoverParam {
    /// Nothing without a whole number under "site".
    static std::optional<AdCoverParam> Parse(const engine::Json& json);
    std::string ToString() const;

    int position = 0;
    /// The chance of an interstitial, in percent.
    int mPushRate = 0;
    int maxPlayTimeOneDay = 0;
};

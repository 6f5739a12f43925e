/*
 * Helpers for the ad module's plain records: naming types, writing units as JSON or log text,
 * looking up and sorting pools, and reading a position's setting from the configuration.
 */
#include "platform/ads/AdDetail.h"

#include <algorithm>

#include "platform/ads/JsonExtension.h"

using engine::Json;

std::string AdTypeName(AdType type) {
    constexpr const char* kNames[] = {"Null",        "AD",          "Video",          "Banner",
                                      "ScreenVideo", "NativeModel", "NatveRendering", "OpenScreen"};
    // The names start at `Null`, which is -1, hence the shift by one below: `Video` is 1 and reads
    // `kNames[2]`. A type sent as 9 fails this range test and becomes "9".
    const bool isNamed = type >= AdType::Null && type <= AdType::OpenScreen;
    return isNamed ? kNames[static_cast<int>(type) + 1] : engine::ToText(type);
}

Json AdDetail::toJson(AdType poolType) const {
    return Json::Object({{"channel", mAdPlat},
                         {"ecpm", mAdUnitECPM},
                         {"limit", mAdUnitLimit},
                         {"unitType", static_cast<int>(mAdUnitType)},
                         {"appId", mAdAppID},
                         {"appKey", mAdAppKey},
                         {"unit", mAdUnitID},
                         {"pool", static_cast<int>(poolType)}});
}

std::string AdDetail::ToString() const {
    return engine::Format("广告平台[{0}] 广告类型[{1}] 广告ID[{2}] 广告单元[{3}] 日上限[{4}] ECPM[{5}] ", mAdPlat,
                          AdTypeName(mAdUnitType), mAdAppID, mAdUnitID, mAdUnitLimit, mAdUnitECPM);
}

const AdUnits& UnitsOf(const AdPools& pools, AdType poolType) {
    // Static, so that the reference returned for a missing pool stays valid after the call.
    static const AdUnits kNone;
    const auto found = pools.find(poolType);
    return found == pools.end() ? kNone : found->second;
}

void SortByECPM(AdUnits& units) {
    std::ranges::stable_sort(units, std::greater(), &AdDetail::mAdUnitECPM);
}

std::optional<AdCoverParam> AdCoverParam::Parse(const Json& json) {
    const auto position = engine::ParseInt(JsonExtension::optString(json, "site", ""));
    // A missing "site" gives an empty text, which is no number, so the whole setting is dropped; a
    // missing "rate" or "limit" only becomes 0.
    if (!position) return std::nullopt;
    return AdCoverParam{*position, JsonExtension::optInt(json, "rate", 0), JsonExtension::optInt(json, "limit", 0)};
}

std::string AdCoverParam::ToString() const {
    return engine::Format("位置[{0}] 概率[{1}] 日限定次数[{2}] ", position, mPushRate, maxPlayTimeOneDay);
}

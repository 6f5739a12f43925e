/*
 * Decides whether a show request may play, hands the chosen unit to the platform, and later pairs
 * the SDK's play result with the caller that waits for it. A request runs through `Decide`, `Show`
 * and `ReportRequest` inside one `showAd` call; the result arrives separately, as a
 * `PlayResultEvent` that `RoutePlayResult` receives. The two halves meet in `ShowState`, where
 * `callMap` holds the callbacks between them. `init` must run first, since it subscribes the
 * routing and, outside the editor, creates the node that receives the SDK's messages.
 */
#include "platform/ads/InternalHelper.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/IPlat.h"
#include "platform/ads/LoadEvents.h"
#include "platform/ads/LoaderManager.h"
#include "platform/ads/LogHelper.h"
#include "platform/ads/PushDataManager.h"

namespace {

// How long a pool refuses further shows once one has begun: 3 seconds. A timer ends the lock, not
// the play result.
constexpr int kPlayLockMs = 3'000;
constexpr const char* kVipKey = "__ad_vip__";
// 0 until the platform has been asked for the VIP state, then 1.
constexpr const char* kVipAskedKey = "__vip__fix__";

struct ShowState {
    /// The callers that wait for a play result, by unit key.
    std::map<std::string, AdCallback> callMap;
    /// The play locks.
    std::map<AdType, bool> playStatusMap;
    /// When each pool was last asked, in whole seconds since the start.
    std::map<AdType, int64_t> playResultLogMap;
    // Position of the last show by platform and unit id. The key has no ad type, unlike that of
    // `callMap`, because `getPos` must rebuild it from an event's channel and unit alone.
    std::map<std::string, int> PosMap;
    // The word last sent through `SendLTLog`, shared by the pools; the log throttle goes by it.
    std::string lastSendAction;
};

ShowState& State() {
    return engine::Slot<ShowState>();
}

struct Decision {
    // PLAYING stands both for a granted show and for a refusal by the play lock, so code here
    // tells them apart by `unit`, not by the status.
    AdStatus status;
    /// What the reports call it.
    std::string word;
    /// The unit to show; null for a refusal.
    AdUnit unit = nullptr;
};

/// The reason, if there is one, not to show an interstitial.
std::optional<Decision> RefuseInterstitial(int position, const AdCoverParam* setting, int plays) {
    if (__InternalHelper::VIP()) return Decision{AdStatus::VIP, "vip"};
    // The rate below is read from the setting, so a position without one has to leave here.
    if (!setting) {
        LoaderManager::notifyLog("位置{0} 没有配置高级选项， 不播放插屏", position);
        return Decision{AdStatus::NO_ADVANCE, "no_advance"};
    }
    // A draw equal to the rate still plays: with a rate of 30, a draw of 30 shows the ad and 31
    // skips it.
    const int draw = engine::Random::Range(1, 101);
    const bool skipped = draw > setting->mPushRate;
    LoaderManager::notifyLog(skipped ? "位置{0} 今日已播放{1} / {2}次， 概率控制不播放插屏{3} -> {4}"
                                     : "位置{0} 今日已播放{1} / {2}次， 概率通过{3} -> {4}, 播放插屏",
                             position, plays, setting->maxPlayTimeOneDay, draw, setting->mPushRate);
    if (skipped) return Decision{AdStatus::RATE_SKIP, "no_rate"};
    return std::nullopt;
}

// The first reason that applies wins, so the order of the checks fixes what is returned and
// reported. An interstitial draws its chance before the ready list is consulted: "no_ready" there
// means that the draw had passed.
Decision Decide(int position, AdType poolType) {
    if (!PushDataManager::HasData()) return {AdStatus::NO_CONFIG, "no_data"};
    // A pool that was never shown gets a false entry here and so counts as unlocked.
    if (State().playStatusMap[poolType]) return {AdStatus::PLAYING, "playing"};
    // May be null. Videos and banners then simply have no daily limit at this position, while an
    // interstitial is refused further down.
    const AdCoverParam* setting = PushDataManager::findConvertParam(position);
    const int plays = AdHelper::GetAdPlayedTimesToDayAtPosition(position);
    // Strictly greater: a limit of N allows N + 1 plays, and the server's configurations count on that.
    if (setting && plays > setting->maxPlayTimeOneDay) {
        LoaderManager::notifyLog("位置{0} 今日播放次数已超过上限{1} / {2}， 不播放广告", position, plays,
                                 setting->maxPlayTimeOneDay);
        return {AdStatus::PALY_TIMES_LIMIT, "limit"};
    }
    if (poolType == AdType::AD) {
        if (const auto refusal = RefuseInterstitial(position, setting, plays)) return *refusal;
    }
    // The unit is only looked at; it stays in the ready list until `Show` takes it out.
    if (const AdUnit unit = LoaderManager::getReadyAd(poolType)) return {AdStatus::PLAYING, "play", unit};
    LoaderManager::notifyLog("no ready");
    return {AdStatus::NO_READY, "no_ready"};
}

// The position is stored before the platform is called, so that events about this show can find it
// through `getPos`. If `ShowAd` throws, the unit stays ready and the pool unlocked, as both steps
// come after it.
void Show(int position, AdType poolType, const AdUnit& unit) {
    State().PosMap[unit->mAdPlat + "_" + unit->mAdUnitID] = position;
    PlatManager::CurrentPlat().ShowAd(position, poolType, *unit);
    // A banner unit stays in the ready list and can be shown again without a new load.
    if (poolType != AdType::Banner) LoaderManager::removeReady(poolType, unit);
    State().playStatusMap[poolType] = true;
    GHandler::WaitForMillSeconds(kPlayLockMs, [poolType] { State().playStatusMap[poolType] = false; });
}

// Facebook and Firebase get each request; only the `SendLTLog` report is throttled.
void ReportRequest(int position, AdType poolType, const Decision& decision) {
    ShowState& state = State();
    IPlat& plat = PlatManager::CurrentPlat();
    const std::string event = __InternalHelper::getAdName(poolType) + "Request";
    plat.SendFacebookLog(event, decision.word);
    plat.SendFirebaseLog(event, decision.word);

    // A player who hammers a button that cannot play yet would flood the log.
    const auto now = static_cast<int64_t>(engine::Time::Real());
    // The time is renewed even when nothing is logged, so steady tapping keeps the log quiet.
    // After a logged "no_ready" at 10.9 s, requests at 11.8 and 13.0 count as seconds 11 and 13:
    // the gap of 1 is dropped, the gap of 2 is logged.
    const int64_t sincePrevious = now - std::exchange(state.playResultLogMap[poolType], now);
    const bool throttled = state.lastSendAction == "playing" || state.lastSendAction == "no_ready";
    if (decision.word == "no_data" || (throttled && sincePrevious <= 1)) return;
    state.lastSendAction = decision.word;
    plat.SendLTLog(decision.unit ? decision.unit->mAdPlat : "", poolType, position, event, decision.word);
}

void RoutePlayResult(bool success, int /*position*/, const EventData& item) {
    LogHelper::logI("播放成功: " + item.unit);
    const AdUnit unit = item.FindUnit();
    // The key needs the configured unit's own type, so an event about an unknown unit cannot be
    // routed.
    if (!unit) return;
    // Taken out first, so that a result that comes twice pays once, whatever the callback does.
    const auto waiting = State().callMap.extract(__InternalHelper::getAdDetailKey(*unit));
    // There may be no entry, and the caller may have passed an empty callback; both are tested.
    if (waiting && waiting.mapped()) waiting.mapped()(success);
}

}  // namespace

void __InternalHelper::init() {
    LoadEvents::Statics().PlayResultEvent.Add(engine::Owner::None(), RoutePlayResult);
    if (engine::Platform::IsEditor()) return;
    engine::Node::Create(LoadEvents::kObjectName)->Add<LoadEvents>();
    PlatManager::CurrentPlat().setEventObjName(LoadEvents::kObjectName);
    AdHelper::Instance().LoadADConfig();
    // The flag is written after the answer is stored. Later starts keep the stored value, also one
    // set since through `SetVIP`.
    if (DataHelper::GetInt(kVipAskedKey) == 0) {
        SetVIP(PlatManager::CurrentPlat().CheckIsVIP());
        DataHelper::SetInt(kVipAskedKey, 1);
    }
}

AdStatus __InternalHelper::showAd(int position, AdType poolType, bool bottom, const std::string& bgColor,
                                  AdCallback callback) {
    // Has no unit, so falling back to it also sends the caller down the refusal path below.
    const Decision failed{AdStatus::ERROR, "error"};
    Decision decision = failed;
    try {
        decision = Decide(position, poolType);
        if (const AdUnit unit = decision.unit) {
            // Written to the unit itself, because `ShowAd` receives the look of the ad only
            // through it.
            unit->bgColor = bgColor;
            unit->bottom = bottom;
            Show(position, poolType, unit);
            // Last, so that a failed show leaves no caller waiting. The result is a message, and cannot come earlier.
            State().callMap[getAdDetailKey(*unit)] = callback;
        }
    } catch (const std::exception& failure) {
        LogHelper::logE(failure.what());
        decision = failed;
    }
    // A refusal is answered at once. If `Guard` answers false, the request is reported and
    // returned as an error in place of the refusal's own reason.
    if (!decision.unit && callback && !engine::Log::Guard([&callback] { callback(false); })) decision = failed;
    ReportRequest(position, poolType, decision);
    return decision.status;
}

// An empty list or "all" admits every position and "none" admits none. Otherwise the list is
// comma-separated: "1,5,-2" admits 5 and -2 but not 3.
bool __InternalHelper::checkCanShowAdEnter(AdType type, int pos) {
    const std::string positions = PushDataManager::getPosStr(type);
    if (positions.empty() || positions == "all") return true;
    if (positions == "none") return false;
    return std::ranges::any_of(engine::Split(positions, ','),
                               [pos](const std::string& part) { return engine::ParseInt(part).value_or(0) == pos; });
}

std::string __InternalHelper::getAdName(AdType type) {
    constexpr const char* kNames[] = {"ScreenAd",    "Video",        "Banner", "ScreenVideo",
                                      "NativeModel", "NativeRender", "OpenAd"};
    // The names are indexed by enum value and must keep the order of `AdType`. The range test also
    // catches the -1 that `LoadEvents::parse` gives for a missing pool.
    return type >= AdType::AD && type <= AdType::OpenScreen ? kNames[static_cast<int>(type)] : "unkown";
}

// Storing and routing a callback both build this key from the configured unit, so they agree even
// if an event carries another type.
std::string __InternalHelper::getAdDetailKey(const AdDetail& detail) {
    return detail.mAdPlat + "_" + AdTypeName(detail.mAdUnitType) + "_" + detail.mAdUnitID;
}

int __InternalHelper::getPos(const std::string& plat, const std::string& unit) {
    const auto found = State().PosMap.find(plat + "_" + unit);
    return found == State().PosMap.end() ? 0 : found->second;
}

bool __InternalHelper::VIP() {
    return DataHelper::GetInt(kVipKey) == 1;
}

void __InternalHelper::SetVIP(bool value) {
    DataHelper::SetInt(kVipKey, value ? 1 : 0);
}

/*
 * Keeps the ad pools filled. `startLoad` requests a batch, marks its units as loading and gives
 * each a timeout; `OnLoadResult` or `OnLoadTimeout` then settles a unit and may start the next
 * round. A closed ad triggers a refill, and play results feed the daily counts. `startInit`
 * subscribes these handlers and starts the pools, while `LoaderState` holds the loader's lists and
 * the running timers.
 */
#include "platform/ads/LoaderManager.h"

#include "engine/core/Slots.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/BannerController.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/IPlat.h"
#include "platform/ads/InternalHelper.h"
#include "platform/ads/LoadEvents.h"
#include "platform/ads/Loader_ECPM.h"
#include "platform/ads/LogHelper.h"
#include "platform/ads/PushDataManager.h"
#include "platform/ads/VideoEvents.h"

namespace {

// A unit without a result after one minute counts as failed.
constexpr int kLoadTimeoutMs = 60'000;
// Pause of one minute before a pool that had nothing to load is tried again.
constexpr int kRetryWaitMs = 60'000;

struct LoaderState {
    Loader_ECPM _loader;
    /// By unit id.
    std::map<std::string, GHandler::Timer> loadTimeoutTimers;
    engine::Event<AdType, AdUnit> LoadAdEvent;
    engine::Event<std::string> LogEvent;
};

LoaderState& State() {
    return engine::Slot<LoaderState>();
}

IPlat& Plat() {
    return PlatManager::CurrentPlat();
}

void Report(const EventData& item, int position, const std::string& message) {
    Plat().SendLTLog(item.channel, item.poolType, position, message, item.unit);
}

// Code 3 with the message "empty" gives "3_empty".
std::string FailureText(const EventData& item) {
    return engine::ToText(item.code) + "_" + item.message;
}

std::string Label(const AdDetail& unit) {
    return engine::Format("[{0}, {1}, {2}]", unit.mAdPlat, AdTypeName(unit.mAdUnitType), unit.mAdUnitID);
}

// `startLoad` asks again whether the pool needs units, so a retry that comes due after the pool
// was filled ends there.
void RetryLater(AdType poolType) {
    GHandler::WaitForMillSeconds(kRetryWaitMs, [poolType] { LoaderManager::startLoad(poolType); });
}

/// The platform is not told: a result that comes later is handled like any other.
void OnLoadTimeout(AdType poolType, const AdUnit& unit) {
    LoaderManager::notifyLog("{0} 加载超时， 尝试下一家加载", Label(*unit));
    // The loader learns of the failure before `startLoad` runs, so that the next batch is chosen
    // with it in mind.
    LoaderManager::mLoader().loadResult(false, poolType, unit);
    // A late result then finds no timer to cancel.
    State().loadTimeoutTimers.erase(unit->mAdUnitID);
    LoaderManager::startLoad(poolType);
}

void OnLoaded(const EventData& item, const AdUnit& unit) {
    // Comes before the banner controller is told, so that the unit is already in the ready list
    // when the controller reacts.
    LoaderManager::mLoader().addReady(item.poolType, unit);
    const std::string firstHit = __InternalHelper::getAdName(item.poolType) + "_FirstHit";
    if (DataHelper::RaiseFlag(firstHit)) {
        // Sends the unit's index in its pool, which shows how far down the list the load
        // succeeded.
        Plat().SendFirebaseLog(firstHit, engine::ToText(PushDataManager::findAdDetailIndex(item.poolType, unit)));
    }
    if (item.poolType == AdType::Banner) {
        BannerController::onBannerLoaded();
    } else {
        Report(item, 0, "loaded");
    }
}

void CancelTimeout(const AdDetail& unit, bool result) {
    const auto timer = State().loadTimeoutTimers.extract(unit.mAdUnitID);
    // No timer is left when the timeout came before the result.
    if (!timer) return;
    LoaderManager::notifyLog("{0}, 加载结果{1} 取消加载超时等待", Label(unit), result);
    timer.mapped().Stop();
}

// Decides what follows a load result. An open-screen pool is not reloaded from here, a full pool
// rests, and a pool with a loadable unit goes on at once.
void Reload(const EventData& item) {
    ILoader& loader = LoaderManager::mLoader();
    if (item.poolType == AdType::OpenScreen) {
        LoaderManager::notifyLog("开屏广告不尝试重新加载");
    } else if (!loader.NeedCacheNext(item.poolType)) {
        LoaderManager::notifyLog("广告池{0}, 不需要加载广告", AdTypeName(item.poolType));
    } else if (loader.CheckCanLoadAd(item.poolType)) {
        LoaderManager::startLoad(item.poolType);
    } else {
        LoaderManager::notifyLog("当前没有可以加载的广告， 等1分钟之后进行重新尝试");
        // Looks again at once for this platform. If the batch is still empty, `startLoad` itself
        // waits the minute.
        if (item.channel == Loader_ECPM::kHuaweiPlat) return LoaderManager::startLoad(item.poolType);
        RetryLater(item.poolType);
    }
}

// The order matters: the result is entered in the loader's lists before `Reload` reads them to
// decide on another request.
void OnLoadResult(bool result, const EventData& item) {
    const AdUnit unit = item.FindUnit();
    // A successful load of a unit that is not in the configuration takes the failure branch, as
    // there is nothing to put in the ready list.
    if (unit && result) {
        OnLoaded(item, unit);
    } else {
        Report(item, 0, FailureText(item));
    }
    if (unit) CancelTimeout(*unit, result);
    LoaderManager::mLoader().loadResult(result, item.poolType, unit);
    Reload(item);
    LoaderManager::mLoader().printStatus(item.poolType);
}

// Reports the play and, if it succeeded for a configured unit, counts it. Firebase gets the
// platform twice, as the action and as a suffix of the event name, for instance "VideoPlaySuccess"
// and "VideoPlaySuccess_x" for a channel "x".
void OnPlayResult(bool result, int pos, const EventData& item) {
    const AdUnit unit = item.FindUnit();
    const bool played = unit && result;
    const std::string event = __InternalHelper::getAdName(item.poolType) + (played ? "PlaySuccess" : "PlayFail");
    Plat().SendFirebaseLog(event, item.channel);
    Plat().SendFirebaseLog(event + "_" + item.channel, "");
    Plat().SendFacebookLog(event, item.channel);
    Report(item, pos, played ? "1" : FailureText(item));
    if (played) {
        VideoEvents::checkIsVideoLiker(item.channel, item.poolType);
        // This count is the one that the show decision compares with the position's daily limit,
        // so a failed play uses up nothing.
        AdHelper::AddAdPlayedTimesToDayAtPosition(pos);
        AdHelper::AddPushItemAlreadyPlayTimesToday(*unit);
    }
    if (unit) {
        // Read after the counts were raised, so the number includes this play.
        LoaderManager::notifyLog("[{0}, {1}, {2}, {3}] 播放成功, 已播放次数为: {4} / {5}", AdTypeName(item.poolType),
                                 unit->mAdPlat, unit->mAdUnitID, unit->mAdUnitECPM,
                                 AdHelper::GetPushItemAlreadyPlayTimesToday(*unit), unit->mAdUnitLimit);
    }
    LoaderManager::mLoader().printStatus(item.poolType);
}

void OnShow(int pos, const EventData& item) {
    Report(item, pos, __InternalHelper::getAdName(item.poolType));
}

void OnClose(int /*pos*/, const EventData& item) {
    // A shown unit has left the ready list, so closing the ad is the moment to refill its pool.
    if (item.poolType != AdType::OpenScreen && LoaderManager::mLoader().NeedCacheNext(item.poolType)) {
        LoaderManager::startLoad(item.poolType);
    }
}

}  // namespace

ILoader& LoaderManager::mLoader() {
    return State()._loader;
}

engine::Event<AdType, AdUnit>& LoaderManager::LoadAdEvent() {
    return State().LoadAdEvent;
}

engine::Event<std::string>& LoaderManager::LogEvent() {
    return State().LogEvent;
}

// Subscribes before the first request, so that no result goes unheard. A second call would add the
// handlers again and count each play twice.
void LoaderManager::startInit() {
    auto& events = LoadEvents::Statics();
    events.LoadResultEvent.Add(engine::Owner::None(), OnLoadResult);
    events.PlayResultEvent.Add(engine::Owner::None(), OnPlayResult);
    events.ShowEvent.Add(engine::Owner::None(), OnShow);
    events.CloseEvent.Add(engine::Owner::None(), OnClose);
    // Relies on the enum values running without gaps from AD to OpenScreen. A pool without units
    // drops out in `startLoad`, with no retry.
    for (int type = static_cast<int>(AdType::AD); type <= static_cast<int>(AdType::OpenScreen); ++type) {
        startLoad(static_cast<AdType>(type));
    }
}

void LoaderManager::startLoad(AdType poolType) {
    const std::string name = AdTypeName(poolType);
    engine::Log::Info("开始加载广告池: " + name);
    // Ends without a retry; a later load result or a closed ad starts the pool again.
    if (!mLoader().NeedCacheNext(poolType)) return notifyLog("当前不需要再缓存广告， 本次请求终止[" + name + "]");
    const AdUnits batch = mLoader().getNextLoadItems(poolType);
    if (batch.empty()) {
        notifyLog("当前没有可以缓存的广告版位， 本次请求终止[" + name + "]， 等1分钟之后进行重新尝试");
        RetryLater(poolType);
        return;
    }
    for (const AdUnit& unit : batch) LoadAdEvent().Invoke(poolType, unit);
    Plat().LoadAd(poolType, batch);
    // Each unit of the batch has its own timeout, filed under its unit id, where `CancelTimeout`
    // looks for it.
    for (const AdUnit& unit : batch) {
        mLoader().AddLoading(poolType, unit);
        const auto timer = GHandler::WaitForMillSeconds(kLoadTimeoutMs, [=] { OnLoadTimeout(poolType, unit); });
        State().loadTimeoutTimers.insert_or_assign(unit->mAdUnitID, timer);
    }
}

void LoaderManager::notifyLog(const std::string& message) {
    LogEvent().Invoke(message);
    LogHelper::logI(message);
}

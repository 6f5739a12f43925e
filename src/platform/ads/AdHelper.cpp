/*
 * Turns the platform's configuration text into pools of ad units, and counts plays per day.
 * `LoadADConfig` requests the text, `OnConfig` picks the first source that is not empty, and
 * `ParseADConfig` stores the position settings and pools in `PushDataManager`, sorts them and
 * starts the loader. A unit that cannot be used is skipped with a log line, while an exception
 * ends the parse. The play counters live in `DataHelper` under dated keys, and the parse reads
 * them to leave out units that are used up.
 */
#include "platform/ads/AdHelper.h"

#include "engine/base/Clock.h"
#include "engine/core/Slots.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/IPlat.h"
#include "platform/ads/JsonExtension.h"
#include "platform/ads/LoaderManager.h"
#include "platform/ads/LogHelper.h"
#include "platform/ads/PushDataManager.h"

using engine::Json;
using engine::ToText;
using engine::Trim;

namespace {

constexpr int kMaxRequests = 3;
constexpr int kRequestIntervalMs = 30'000;
constexpr const char* kConfigCacheKey = "ad_config_cache_pre";

/// The fields of a unit's text.
enum UnitField { kPlat, kAppId, kAppKey, kUnitId, kUnitType, kLimit, kECPM, kUnitFieldCount };

void ReportConfigProblem(const std::string& message) {
    PlatManager::CurrentPlat().SendLTLog("AdConfig", AdType::Null, 0, message, "");
}

std::string PositionKey(int position) {
    return "position_" + ToText(position) + "_" + AdHelper::GetDayKey();
}

AdUnit Skip(const std::string& reason) {
    LogHelper::logI(reason);
    return nullptr;
}

/// Null, and logged, for a unit that cannot be used. Throws when its type is no number.
AdUnit ParseUnit(const std::string& text, size_t index) {
    LogHelper::logI("解析: " + text);
    if (text.empty()) return Skip("广告详情为空: " + ToText(index));
    // "net|app|key|u1|1|5|12.5" has all seven fields: unit u1 of network net, a `Video` with 5
    // plays a day and an ECPM of 12.5. Fields past the seventh are ignored.
    const auto fields = engine::Split(text, '|');
    if (fields.size() == 1) return Skip("广告详情格式不正确: " + text);
    if (fields.size() < kUnitFieldCount) return Skip("广告详情格式不正确: " + text + ", 分割长度小于[7]");

    const auto unit = std::make_shared<AdDetail>();
    unit->mAdPlat = Trim(fields[kPlat]);
    if (unit->mAdPlat.empty()) return Skip("平台名称不能为空字符");
    unit->mAdUnitType = static_cast<AdType>(engine::ToInt(fields[kUnitType]));
    if (unit->mAdUnitType == AdType::Null) return Skip("指定广告类型不正确： " + fields[kUnitType]);
    if (!PlatManager::CurrentPlat().HasAdType(unit->mAdPlat, unit->mAdUnitType)) {
        return Skip("没有实现的广告： [" + unit->mAdPlat + ", " + AdTypeName(unit->mAdUnitType) + "]");
    }
    unit->mAdAppID = Trim(fields[kAppId]);
    unit->mAdAppKey = Trim(fields[kAppKey]);
    unit->mAdUnitID = Trim(fields[kUnitId]);
    // A limit that is no number becomes 0, and since 0 plays < 0 is false, the check below drops
    // the unit. A bad ECPM also becomes 0, but that only ranks the unit low.
    unit->mAdUnitLimit = engine::ParseInt(fields[kLimit]).value_or(0);
    unit->mAdUnitECPM = engine::ParseFloat(fields[kECPM]).value_or(0.0f);
    if (!AdHelper::isPushItemHasPlayTimeToday(*unit)) {
        return Skip(unit->ToString() + "   ==>已经没有播放的次数了, 不添加到缓存池");
    }
    return unit;
}

void ParsePool(const Json& pool) {
    const auto poolType = static_cast<AdType>(JsonExtension::optInt(pool, "pool_type", -1));
    if (poolType == AdType::Null) return LogHelper::logI("广告类型下发错误[-1]");
    const Json* details = JsonExtension::optArray(pool, "ad_detail");
    if (!details) return LogHelper::logI("广告详情下发为空");

    // Saved before the units are read, so these settings change even when a unit's type throws and
    // the pool itself is not stored.
    DataHelper::SetInt(AdHelper::RetryTimesKey(poolType),
                       JsonExtension::optInt(pool, "retryTimes", AdHelper::kDefaultRetryTimes));
    DataHelper::SetInt(AdHelper::BatchSizeKey(poolType),
                       JsonExtension::optInt(pool, "batchSize", AdHelper::kDefaultBatchSize));
    AdUnits units;
    size_t index = 0;
    for (const Json& text : details->Items()) {
        if (AdUnit unit = ParseUnit(text.AsString(), index++)) units.push_back(std::move(unit));
    }
    PushDataManager::addAdPoolDatas(poolType, units, JsonExtension::optString(pool, "pos_control", ""));
}

}  // namespace

AdHelper& AdHelper::Instance() {
    return engine::Slot<AdHelper>();
}

void AdHelper::LoadADConfig() {
    // This counts requests, not failures, and nothing here resets it. If the answer, the cache and
    // the default all stay empty, requests go out at about 0, 30 and 60 s, and the call at 90 s
    // only reports "empty".
    if (mAdReloadTimes >= kMaxRequests) {
        LogHelper::logI("广告配置重复请求3次， 不再重复请求");
        ReportConfigProblem("empty");
        return;
    }
    ++mAdReloadTimes;
    LogHelper::logI("开始加载广告配置");
    PlatManager::CurrentPlat().GetAdConfig([this](const std::string& config) {
        // On a device the callback runs inside `ADStringCallback::OnResult`, where an exception
        // let out of it would skip the step that destroys the receiver.
        try {
            OnConfig(config);
        } catch (const std::exception& failure) {
            LogHelper::logE(failure.what());
            ReportConfigProblem(std::string("e1:") + failure.what());
        }
    });
}

void AdHelper::OnConfig(std::string config) {
    LogHelper::logI("从服务器获取到广告配置数据: " + config);
    if (config.empty()) {
        config = DataHelper::GetString(kConfigCacheKey);
        LogHelper::logI("缓存中读取到配置:" + config);
    } else {
        // Cached unchecked: a status other than 1 is how the server switches ads off.
        DataHelper::SetString(kConfigCacheKey, config);
    }
    if (config.empty()) {
        config = PlatManager::CurrentPlat().GetDefaultAdConfig();
        LogHelper::logI("本地默认配置:" + config);
    }
    if (config.empty()) {
        LogHelper::logI("没有获取到广告控制参数， 间隔30秒重新请求");
        GHandler::WaitForMillSeconds(kRequestIntervalMs, [this] { LoadADConfig(); });
        return;
    }
    // Text that does not parse, or a status other than 1, ends here without another request; only
    // empty text is retried.
    const auto json = Json::Parse(config);
    if (json && JsonExtension::optInt(*json, "status", 0) == 1) ParseADConfig(*json);
}

void AdHelper::ParseADConfig(const Json& retJson) {
    try {
        for (const Json& setting : retJson["coverParam"].Items()) {
            PushDataManager::addConvertItem(AdCoverParam::Parse(setting));
        }
        // An empty "data" leaves the loader unstarted, though the position settings above are
        // already stored.
        if (retJson["data"].Items().empty()) return;
        for (const Json& pool : retJson["data"].Items()) ParsePool(pool);
        // Must come before `startInit`, because a loader takes its own copy of the pools and
        // expects the highest ECPM first.
        PushDataManager::sort();
        LoaderManager::startInit();
    } catch (const std::exception& failure) {
        LogHelper::logE("解析广告配置报错: {0}", failure.what());
        ReportConfigProblem(std::string("e2:") + failure.what());
    }
}

std::string AdHelper::RetryTimesKey(AdType poolType) {
    return "retryTimes_" + ToText(poolType);
}

std::string AdHelper::BatchSizeKey(AdType poolType) {
    return "batchSize_" + ToText(poolType);
}

std::string AdHelper::GetDayKey() {
    return engine::Clock::Now().ToString("yyyy-MM-dd");
}

std::string AdHelper::GetUniqueKey(const AdDetail& item) {
    // The pool is not part of the key, so a unit listed in two pools shares one daily count.
    return GetDayKey() + "_pushitem_" + AdTypeName(item.mAdUnitType) + "_" + item.mAdAppID + "_" + item.mAdUnitID;
}

bool AdHelper::isPushItemHasPlayTimeToday(const AdDetail& item) {
    // Strictly less: with a limit of 3, the counts 0, 1 and 2 still allow a play, and a count of 3
    // refuses.
    return GetPushItemAlreadyPlayTimesToday(item) < item.mAdUnitLimit;
}

int AdHelper::GetPushItemAlreadyPlayTimesToday(const AdDetail& item) {
    return DataHelper::GetInt(GetUniqueKey(item));
}

void AdHelper::AddPushItemAlreadyPlayTimesToday(const AdDetail& item) {
    DataHelper::Increment(GetUniqueKey(item));
}

int AdHelper::GetAdPlayedTimesToDayAtPosition(int position) {
    return DataHelper::GetInt(PositionKey(position));
}

void AdHelper::AddAdPlayedTimesToDayAtPosition(int position) {
    DataHelper::Increment(PositionKey(position));
}

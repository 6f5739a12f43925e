/*
 * Turns text messages, registered by handler name, into typed calls on `callback`. Each handler
 * logs its raw text, parses it and forwards the result if a callback is set; an accepted gift code
 * goes through `giveUserReward`, so both end in `OnGotServerData`. Two messages leave by another
 * way: the pack list is kept in the static fields of `VRXSDK` and announced through its event, and
 * a failed gift code is reported through `mInf`. `commonMethod` only logs what it was asked.
 */
#include "platform/publisher/SDKCallbackInf.h"

#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "platform/bridge/SdkCalls.h"
#include "platform/publisher/VRXSDK.h"

using engine::Json;
using engine::Log;

ENGINE_REGISTER(SDKCallbackInf);

namespace {

void Trace(const char* message, const std::string& data) {
    Log::Error(engine::Format("SDKCallbackInf {0} {1}", message, data));
}

GRewardType TypeOf(const SdkReward& reward) {
    if (reward.typeId == 1) return GRewardType::添加物品;
    if (reward.typeId == 2) return GRewardType::升级物品;
    // For an unlock, the item id says which kind it is.
    if (reward.typeId == 3 && reward.itemId >= -1 && reward.itemId <= 1) {
        // Item id 1 gives 2 (解锁到指定关卡), 0 gives 3 (解锁后面关卡) and -1 gives 4 (开启全关卡). The range check
        // above keeps the cast within these three; another id falls through to 类型未知.
        return static_cast<GRewardType>(3 - reward.itemId);
    }
    return GRewardType::类型未知;
}

}  // namespace

void SDKCallbackInf::Describe(engine::Type<SDKCallbackInf>& type) {
    // The strings are what gets registered, so a method may be renamed here as long as its string
    // stays the same.
    type.Handler("onMailCountChanged", &SDKCallbackInf::onMailCountChanged);
    type.Handler("giveUserReward", &SDKCallbackInf::giveUserReward);
    type.Handler("reduceUserItems", &SDKCallbackInf::reduceUserItems);
    type.Handler("commonMethod", &SDKCallbackInf::commonMethod);
    type.Handler("onGotPackListData", &SDKCallbackInf::onGotPackListData);
    type.Handler("onGotCDKey", &SDKCallbackInf::onGotCDKey);
    type.Handler("jumpPage", &SDKCallbackInf::jumpPage).Handler("UseUIMode", &SDKCallbackInf::UseUIMode);
}

void SDKCallbackInf::onMailCountChanged(const std::string& data) {
    Trace("onMailCountChanged", data);
    const auto count = engine::ParseInt(data);
    // The test is for a parsed number and not for a non-zero one, so "0" is passed on too, and
    // text that does not parse is dropped.
    if (count && callback) callback->OnMailCountChanged(*count);
}

void SDKCallbackInf::giveUserReward(const std::string& data) {
    Trace("giveUserReward", data);
    if (data.empty()) return;
    const auto reply = ParseSdkReply(data);
    if (!reply) {
        Log::Error("解析出来的数据 = " + data);
        return;
    }
    // A refusal, or a reply whose `data` is no array, ends here without a further log entry; only
    // text that cannot be parsed is logged again.
    if (IsRefusal(*reply) || !(*reply)["data"].IsArray()) return;
    std::vector<GRewardItem> items;
    for (const SdkReward& reward : ParseSdkRewards((*reply)["data"])) {
        // The raw type id travels beside the derived type, so a reward of 类型未知 can still be told
        // apart by its number.
        items.push_back({reward.itemId, reward.value, reward.typeId, TypeOf(reward)});
    }
    if (callback) callback->OnGotServerData(data, items);
}

void SDKCallbackInf::reduceUserItems(const std::string& items) {
    Trace("reduceUserItems", items);
    // The text has the form item id, underscore, count: "12_3" costs three of item 12. Parts after
    // the second are ignored, and a part that does not parse counts as 0.
    const auto parts = engine::Split(items, '_');
    if (parts.size() < 2 || !callback) return;
    const GRewardItem cost{.itemId = engine::ParseInt(parts[0]).value_or(0),
                           .count = engine::ParseInt(parts[1]).value_or(0),
                           .type = GRewardType::消耗物品};
    callback->OnGotServerData(items, {cost});
}

void SDKCallbackInf::commonMethod(const std::string& data) {
    Trace("commonMethod", data);
    if (const auto call = ParseSdkReply(data)) {
        Log::Info("commonMethod:" + (*call)["method"].ToString() + "," + (*call)["param"].ToString());
    }
}

void SDKCallbackInf::onGotPackListData(const std::string& data) {
    Trace("onGotPackListData", data);
    auto& statics = VRXSDK::Statics();
    if (!data.empty()) {
        // The raw text is replaced by each message, while the parameters below are merged: a key
        // that a later message leaves out keeps its earlier value.
        statics.serverControlData = data;
        const Json reply = ParseSdkReply(data).value_or(Json());
        for (const auto& [key, value] : reply["param"].Members()) statics.serverDynamicData[key] = value.ToString();
    }
    // The listener is called for an empty message as well, although nothing was stored for it.
    if (statics._onGotPackageListDataEvent) {
        Log::Error("call event");
        statics._onGotPackageListDataEvent(data);
    }
}

void SDKCallbackInf::onGotCDKey(const std::string& data) {
    Trace("onGotCDKey", data);
    const auto reply = ParseSdkReply(data);
    // Text that cannot be parsed is treated like a refusal and ends in the tip. An accepted reply
    // is handed on as text, so `giveUserReward` parses it a second time.
    if (reply && !IsRefusal(*reply)) {
        giveUserReward(data);
    } else if (const auto& notifications = VRXSDK::Statics().mInf) {
        notifications->ShowTips("Invalid Code");
    }
}

void SDKCallbackInf::jumpPage(const std::string& data) {
    Trace("jumpPage", data);
    if (callback) callback->JumpPage(data);
}

void SDKCallbackInf::UseUIMode(const std::string& data) {
    Trace("UseUIMode", data);
    const auto modeId = engine::ParseInt(data);
    if (modeId && callback) callback->UseUIMode(*modeId);
}

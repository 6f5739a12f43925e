// The bridge's request for the server parameters, and the reply.

#include <stdexcept>

#include "engine/host/Platform.h"
#include "framework/UPlayerUtils.h"
#include "platform/USDKUtils.h"
#include "platform/analytics/UUILogCollect.h"
#include "platform/bridge/UQuellan.h"
#include "platform/bridge/USDKLinker.h"
#include "platform/bridge/UServerTest.h"

using engine::Json;
using engine::Platform;
using USDKUtils::LogOnTestChannel;
using USDKUtils::UServerData;

namespace {

// The patterns are tried in order and the first one that fits decides. Text that fits none gives
// an empty optional instead of a made-up time, which lets the caller keep the time it already has.
std::optional<engine::DateTime> ParseServerTime(const std::string& text) {
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd"}) {
        if (const auto time = engine::DateTime::Parse(text, pattern)) return time;
    }
    return std::nullopt;
}

}  // namespace

void UQuellan::getPackageListData(TextCallback callback) {
    // On a device the SDK gets the name of the message to answer with, so the reply arrives later
    // in onGotPackageListData. The callback is stored before the call, and a newer request
    // replaces an older one's.
    if (!Platform::IsEditor()) {
        mOnGotPackageListDataCallback = std::move(callback);
        CallMethod("getPacksListT", "onGotPackageListData");
    } else if (const auto poster = UServerTest::Instance()) {
        const auto deliver = [this](const std::string& data) { onGotPackageListData(data); };
        poster->getFromServer("paramConfig/get", {}, engine::Owned(this, deliver));
    }
}

// Tells the listeners about every reply, even an empty or refused one: a repeated key ends only
// the applying, since its exception is caught and logged here. Listeners therefore can't take the
// call as proof that new values were stored.
void UQuellan::onGotPackageListData(const std::string& data) {
    try {
        ApplyParameterReply(data);
    } catch (const std::invalid_argument& failure) {
        engine::Log::Info(std::string("onGotPackageListData---") + failure.what());
    }
    if (Statics().OnGotPackageListData) Statics().OnGotPackageListData();
    // The callback runs from a copy, so it may ask for the parameters again and replace the stored
    // one while it is still running.
    if (const TextCallback callback = mOnGotPackageListDataCallback) callback(data);
    if (const auto collector = UUILogCollect::Instance()) {
        // Read after the reply has been applied, so that a switch which came with it can already
        // count.
        collector->NeedSendToServer = UServerData::GetServerParamB("logCollect", true);
    }
}

void UQuellan::ApplyParameterReply(const std::string& data) {
    if (data.empty()) {
        LogOnTestChannel("服务器下发数据为空，检查appId或者网络是否正确");
        return;
    }
    LogOnTestChannel("onGotPackageListData:" + data);
    // Text that can't be parsed becomes an empty object, which has no status and so leaves at the
    // next check. Status 0 leaves there too, while 1 goes on.
    const Json reply = ParseSdkReply(data).value_or(Json::Object());
    if (!reply.Has("status") || engine::ToInt(reply["status"].ToString()) < 1) return;
    // The raw text is kept before the check for "param", so an accepted reply without parameters
    // is still recorded.
    UServerData::serverControlData() = data;
    if (!reply.Has("param")) return;

    Json param = reply["param"];
    const auto linker = USDKLinker::Instance();
    // The editor's test value goes in before the parameters are stored, so it takes the same path
    // as one from the server.
    if (Platform::IsEditor() && !linker->testParamKey.empty()) param.Set(linker->testParamKey, linker->testParamValue);
    ParseParam(param);

    // The two settings treat bad text differently: an "appLog" that is no number is saved as 0,
    // whereas such a "channelIcon" leaves the flag as it was. An icon value of 2 turns the flag
    // on, 0 turns it off.
    if (param.Has("appLog")) UPlayerUtils::Save("appLog", engine::ParseInt(param["appLog"].ToString()).value_or(0));
    if (const auto icon = engine::ParseInt(param["channelIcon"].ToString())) {
        UServerData::isOpenChannelIcon() = *icon > 0;
    }
    startTime = ParseServerTime(param["datetimes"].AsString()).value_or(startTime);
}

void UQuellan::ParseParam(const Json& json) {
    // Members are stored one by one, so those ahead of a repeated key stay stored when it throws.
    // With b already stored, a reply of a, b, c adds a, throws at b and never reaches c.
    for (const auto& [key, value] : json.Members()) {
        if (key.empty()) continue;
        if (!UServerData::serverDynamicData().emplace(key, value.ToString()).second) {
            throw std::invalid_argument("the parameter " + key + " is already stored");
        }
        LogOnTestChannel(key + "==>" + value.ToString());
    }
}

#include "offline/OfflineAccount.h"

#include "data/rules/GiftCodes.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"
#include "engine/io/Store.h"
#include "platform/JavaClasses.h"
#include "platform/bridge/SdkCalls.h"
#include "platform/bridge/UQuellan.h"

using engine::Java;
using engine::JavaCall;
using engine::JavaValue;
using engine::Json;
using engine::Store;

namespace {

constexpr const char* kUserIdKey = "offline_user_id";
constexpr const char* kRedeemedKeyPrefix = "offline_redeemed_";

/// A file that is missing or broken is logged and counts as empty.
Json ReadSettings(const std::string& path) {
    std::string error;
    const auto settings = Json::Parse(engine::Resources::ReadText(path, ".json").value_or(""), &error);
    if (!settings) engine::Log::Exception(path + ".json: " + error);
    return settings.value_or(Json());
}

std::string UserId() {
    if (!Store::HasKey(kUserIdKey)) {
        Store::SetInt(kUserIdKey, engine::Random::Range(10'000'000, 100'000'000));
        Store::Flush();
    }
    return Store::GetString(kUserIdKey);
}

Json Redeem(const std::string& typed) {
    const std::string code = GiftCodes::Typed(typed);
    // The start refuses a file of codes that does not load.
    const Json rewards = GiftCodes::Read().value_or(Json())[code];
    if (!rewards.IsArray() || Store::HasKey(kRedeemedKeyPrefix + code)) return Json::Object({{"status", 0}});
    // A code whose rewards cannot all be added whole is kept for later. The refusal names them, so that the game can
    // tell why, as it tells it of a purchase.
    if (!CanHoldAll(ParseSdkRewards(rewards))) return Json::Object({{"status", 0}, {"data", rewards}});
    Store::SetInt(kRedeemedKeyPrefix + code, 1);
    Store::Flush();
    return Json::Object({{"status", 1}, {"data", rewards}});
}

void Answer(const std::string& method, const Json& reply) {
    Java::Send(UQuellan::kObjectName, method, reply.Dump());
}

}  // namespace

void OfflineAccount::Define() {
    using JavaClasses::kAccount;
    const Json account = ReadSettings("Offline/Account");
    for (const char* className : {kAccount, JavaClasses::kPublisherAccount}) {
        Java::DefineConstant(className, "getChannelId", account["channelId"].AsString());
    }
    Java::Define(kAccount, "getUid", [](const JavaCall&) { return JavaValue(UserId()); });
    Java::DefineVoid(kAccount, "getPacksListT", [parameters = account["parameters"]](const JavaCall& call) {
        Answer(call.Text(0), Json::Object({{"status", 1}, {"param", parameters}}));
    });
    Java::DefineVoid(kAccount, "getCDKeyT", [](const JavaCall& call) { Answer(call.Text(1), Redeem(call.Text(0))); });
}

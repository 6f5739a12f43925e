/*
 * Shared helpers for calling Java SDKs and reading their answers. Replies pass through
 * ParseSdkReply and IsRefusal before their reward texts are parsed and checked for room.
 */
#include "platform/bridge/SdkCalls.h"

#include "data/UDataSupport.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

void TrySdkCall(const engine::Action& calls) {
    try {
        // The first call that throws ends the whole action, so steps that must run regardless of
        // each other need separate TrySdkCall calls.
        calls();
    } catch (const engine::JavaError& failure) {
        engine::Log::Warning(failure.what());
    }
}

std::optional<engine::Json> ParseSdkReply(const std::string& text) {
    auto reply = engine::Json::Parse(text);
    // Valid JSON such as "[1]" is dropped too, so callers can look up keys at once.
    if (reply && !reply->IsObject()) reply.reset();
    return reply;
}

bool IsRefusal(const engine::Json& reply) {
    return reply["status"].IsNull() || reply["status"].ToString() == "0";
}

std::vector<SdkReward> ParseSdkRewards(const engine::Json& texts) {
    std::vector<SdkReward> rewards;
    for (const engine::Json& text : texts.Items()) {
        const auto parts = engine::Split(text.AsString(), '_');
        // Does not check the index, so it may run only after the size test below. "1_20_5" gives
        // type 1, item 20 and value 5.
        const auto number = [&parts](size_t index) { return engine::ParseInt(parts[index]).value_or(0); };
        if (parts.size() >= 3) rewards.push_back({number(0), number(1), number(2)});
    }
    return rewards;
}

bool CanHoldAll(const std::vector<SdkReward>& rewards) {
    std::vector<UInternalItem> added;
    for (const SdkReward& reward : rewards) {
        // Rewards that set or unlock levels add to no count and are left out.
        if (reward.typeId == SdkReward::kAddItems) added.push_back({reward.itemId, reward.value});
    }
    return !UInnerDataManager::RewardPastTheTop(added);
}

engine::Ref<engine::Node> CreateReceiverObject(const std::string& tag) {
    // Two requests can fall into one tick of the clock.
    for (int64_t ticks = engine::Clock::Ticks();; ++ticks) {
        const std::string name = tag + "_Result_Callback_" + engine::ToText(ticks);
        if (!engine::Node::Find(name)) return engine::Node::Create(name);
    }
}

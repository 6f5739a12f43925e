#pragma once

// What the bridges to the different SDKs have in common.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/core/Ref.h"
#include "engine/host/Java.h"

namespace engine {
class Node;
}

/// Runs calls into an SDK that the game can do without: a `JavaError` is logged as a warning and swallowed.
void TrySdkCall(const engine::Action& calls);

/// Calls a getter of an SDK; a failure is logged and gives false, 0 or the empty text.
template <class Result>
Result AskSdk(const engine::JavaClass& sdk, const std::string& method) {
    Result result{};
    TrySdkCall([&] { result = sdk.CallStatic<Result>(method); });
    return result;
}

/// Nothing for a text that is not a JSON object.
std::optional<engine::Json> ParseSdkReply(const std::string& text);

/// Whether a reply that carries rewards is a refusal: its "status" reads "0", or it has none.
bool IsRefusal(const engine::Json& reply);

/// One reward of a reply, written "typeId_itemId_value".
struct SdkReward {
    /// What `typeId` asks for: add `value` to the count of `itemId`, raise its level to `value`, or open the levels up
    /// to `value`.
    static constexpr int kAddItems = 1, kSetLevel = 2, kUnlockLevels = 3;

    int typeId = 0;
    int itemId = 0;
    int value = 0;
};

/// Reads a list of reward texts. Those with fewer than three parts are skipped; a number that does not parse is 0.
std::vector<SdkReward> ParseSdkRewards(const engine::Json& texts);
/// Whether every count that the rewards add to can take what they add whole, as a purchase asks before it takes
/// anything (`UInnerDataManager::RewardPastTheTop`).
bool CanHoldAll(const std::vector<SdkReward>& rewards);

/// Makes a scene object with a name of its own, to which the Java side can answer one request.
engine::Ref<engine::Node> CreateReceiverObject(const std::string& tag);

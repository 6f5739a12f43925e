/*
 * Links the build's store symbol to a login adapter and a game channel through one table, which is
 * also read the other way to name a channel. The first component created claims the shared slot
 * and outlives scene changes, while a later one removes itself. `Initialize` then replaces the
 * plain adapter with the selected one, records the channel in `USDKUtils`, and starts the adapter
 * on Android only.
 */
#include "platform/channels/USDKManager.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "engine/scene/Type.h"
#include "platform/bridge/SdkCalls.h"

ENGINE_REGISTER(USDKManager);

namespace {

struct StoreBuild {
    /// In any letter case, this is also the build symbol.
    const char* name;
    USDKType type;
    UGameChannel channel;
};

// The answer when no row matches: an unlisted channel gets an empty name, and an unlisted symbol
// selects `None` and the default channel.
constexpr StoreBuild kPlainBuild{"", USDKType::None, UGameChannel::默认};
constexpr StoreBuild kStoreBuilds[] = {
    {"Baidu", USDKType::Baidu, UGameChannel::百度},   {"Qihoo", USDKType::Qihoo, UGameChannel::奇虎360},
    {"LeTV", USDKType::LeTV, UGameChannel::乐视},     {"PPS", USDKType::PPS, UGameChannel::PPS},
    {"AnZhi", USDKType::AnZhi, UGameChannel::安智包}, {"Momo", USDKType::Momo, UGameChannel::陌陌包},
};

template <class Matches>
const StoreBuild& FindBuild(Matches matches) {
    const auto found = std::ranges::find_if(kStoreBuilds, matches);
    return found == std::end(kStoreBuilds) ? kPlainBuild : *found;
}

struct LiveManager {
    engine::Ref<USDKManager> instance;
};

}  // namespace

void USDKManager::Describe(engine::Type<USDKManager>& type) {
    type.Field("scriptDefineSymbol", &USDKManager::scriptDefineSymbol).Field("lowDevice", &USDKManager::lowDevice);
}

engine::Ref<USDKManager> USDKManager::Instance() {
    const auto instance = engine::Slot<LiveManager>().instance;
    return instance ? instance : engine::Node::Create("SDKManager")->Add<USDKManager>();
}

std::string USDKManager::GetChannelSymbol(UGameChannel type) {
    return FindBuild([type](const StoreBuild& build) { return build.channel == type; }).name;
}

void USDKManager::OnCreate() {
    auto& instance = engine::Slot<LiveManager>().instance;
    // The slot stays with the first manager, so the adapter it has already chosen remains in use.
    if (instance) {
        Remove();
        return;
    }
    instance = this;
    node->KeepAcrossScenes();
}

void USDKManager::Initialize() {
    engine::Log::Error("scriptDefineSymbol===" + scriptDefineSymbol);
    const std::string symbol = engine::ToLower(scriptDefineSymbol);
    // Both sides are lowered before comparing, so the symbol "LETV" finds the row "LeTV".
    const StoreBuild& build =
        FindBuild([&symbol](const StoreBuild& row) { return engine::ToLower(row.name) == symbol; });
    sdkInstance = USDKFactory::CreateSDKInstance(build.type);
    USDKUtils::curChannel() = build.channel;
    if (engine::Platform::IsAndroid()) TrySdkCall([this] { sdkInstance->Init(); });
}

/*
 * Passes the game's requests to the store SDK through static calls on one Java class, held by a
 * single shared object. Start binds that class and hands it the current activity, so it has to run
 * before the other calls can reach the SDK. Off Android the two texts are fixed placeholders and
 * leaving the game quits the application directly.
 */
#include "platform/bridge/UStoreSDK.h"

#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "platform/JavaClasses.h"
#include "platform/bridge/SdkCalls.h"

using engine::Java;
using engine::Platform;

UStoreSDK& UStoreSDK::Instance() {
    return engine::Slot<UStoreSDK>();
}

void UStoreSDK::Start() {
    // The class must be bound before onCreate is called on it, and it stays in the member for the
    // later calls.
    java = engine::JavaClass::TryBind(JavaClasses::kStore);
    TrySdkCall([this] { java.CallStatic("onCreate", Java::CurrentActivity()); });
}

std::string UStoreSDK::AboutText() const {
    return Platform::IsAndroid() ? AskSdk<std::string>(java, "getaboutstr") : "这里是关于信息文本";
}

std::string UStoreSDK::HelpText() const {
    return Platform::IsAndroid() ? AskSdk<std::string>(java, "gethelpstr") : "这里是帮助信息文本";
}

bool UStoreSDK::HaveMoreGame() const {
    return AskSdk<bool>(java, "haveMoreGame");
}

void UStoreSDK::StartMoreGame() const {
    TrySdkCall([this] { java.CallStatic("startMoreGame", Java::CurrentActivity()); });
}

bool UStoreSDK::IsMusicOpen() const {
    return AskSdk<bool>(java, "isMusicon");
}

void UStoreSDK::ExitGame() const {
    if (Platform::IsAndroid()) {
        TrySdkCall([this] { java.CallStatic("exitGame", Java::CurrentActivity()); });
    } else {
        Platform::Quit();
    }
}

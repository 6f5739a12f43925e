/*
 * Opens each legal page by calling the static Java method of the same name on the account class,
 * inside `TrySdkCall`.
 */
#include "platform/UserJumpAPI.h"

#include "platform/JavaClasses.h"
#include "platform/bridge/SdkCalls.h"

namespace {

void OpenPage(const std::string& method) {
    TrySdkCall([&] { engine::JavaClass::TryBind(JavaClasses::kAccount).CallStatic(method); });
}

}  // namespace

void UserJumpAPI::jumpUserprivacyPage() {
    OpenPage("jumpUserprivacyPage");
}

void UserJumpAPI::jumpUserServerPage() {
    OpenPage("jumpUserServerPage");
}

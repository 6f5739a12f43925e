/*
 * Handles the consent dialog's four buttons. Agreeing records the consent, hides the dialog and
 * runs the callback given to `Show`; refusing ends the game; the other two open the documents and
 * leave the dialog up.
 */
#include "screens/dialogs/UserProPriWindows.h"

#include "data/progress/PlayerDataManager.h"
#include "engine/host/Platform.h"
#include "engine/scene/Type.h"
#include "platform/UserJumpAPI.h"
#include "platform/channels/USDKManager.h"

void UserProPriWindows::Describe(engine::Type<UserProPriWindows>& type) {
    type.Base<UScreen>()
        .Handler("ClickAgree", &UserProPriWindows::ClickAgree)
        .Handler("ClickRefuse", &UserProPriWindows::ClickRefuse)
        .Handler("ClickUserAgree", &UserProPriWindows::ClickUserAgree)
        .Handler("ClickPrivacy", &UserProPriWindows::ClickPrivacy);
}
ENGINE_REGISTER(UserProPriWindows);

void UserProPriWindows::ClickAgree() {
    // Recorded before the callback runs, so code started from there already finds the consent
    // stored.
    PlayerDataManager::SetUerReadPrivacy();
    HidePanelSelf(true);
    if (agreePrivacyCall) agreePrivacyCall();
}

void UserProPriWindows::ClickRefuse() {
    // An iPhone quits through the engine; elsewhere the channel's SDK handles the exit.
    if (engine::Platform::IsIPhone()) {
        engine::Platform::Quit();
    } else {
        USDKManager::Instance()->sdkInstance->ExitGame();
    }
}

void UserProPriWindows::ClickUserAgree() {
    UserJumpAPI::jumpUserServerPage();
}

void UserProPriWindows::ClickPrivacy() {
    UserJumpAPI::jumpUserprivacyPage();
}

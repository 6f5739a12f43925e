/*
 * Runs the title screen, from which the player enters the map. On opening it applies the saved
 * sound setting, shows the side buttons that the platform and the server allow, and starts a
 * routine that brings up the gift dialogs. The sound switch keeps no state of its own: the saved
 * value is read, flipped, stored and applied again. The other handlers mostly pass a tap on to a
 * dialog or a platform call.
 */
#include "screens/boot/LoginUI.h"

#include "data/DataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widgets.h"
#include "framework/sound/USoundManager.h"
#include "platform/ServerDataManager.h"
#include "platform/USDKUtils.h"
#include "platform/UserJumpAPI.h"
#include "platform/channels/USDKManager.h"
#include "screens/awards/NoviceGiftUI.h"
#include "screens/awards/SevenDayAwardUI.h"
#include "screens/dialogs/AboutUI.h"
#include "screens/dialogs/UIHelp.h"
#include "screens/dialogs/UIInputCode.h"
#include "screens/map/MenuUI.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/TipsUIManager.h"
#include "uikit/UIUtil.h"

namespace {

/// Despite the key's name, 1 means that sound is on.
int SavedVolume() {
    // The fallback of 1 turns sound on for a player who has never used the switch.
    return PlayerPrefManager::Instance().GetPlayerprefIntVal(PlayerPrefKey::MusicIsMuit, 1);
}

}  // namespace

void LoginUI::Describe(engine::Type<LoginUI>& type) {
    type.Base<UScreen>()
        .Field("soundImg", &LoginUI::soundImg)
        .Field("closeObj", &LoginUI::closeObj)
        .Field("kefuObj", &LoginUI::kefuObj)
        .Field("moreGameObj", &LoginUI::moreGameObj)
        .Field("codeObj", &LoginUI::codeObj)
        .Field("uidText", &LoginUI::uidText)
        .Field("agreeUserTo", &LoginUI::agreeUserTo)
        .Handler("OnStartGameClick", &LoginUI::OnStartGameClick)
        .Handler("OnSetMusicClick", &LoginUI::OnSetMusicClick)
        .Handler("OpenHelpUI", &LoginUI::OpenHelpUI)
        .Handler("OpenAblouUI", &LoginUI::OpenAblouUI)
        .Handler("OnUIInputCode", &LoginUI::OnUIInputCode)
        .Handler("OnKeFuClick", &LoginUI::OnKeFuClick)
        .Handler("OnActivityClick", &LoginUI::OnActivityClick)
        .Handler("ClickUserAgree", &LoginUI::ClickUserAgree)
        .Handler("ClickPrivacy", &LoginUI::ClickPrivacy)
        .Handler("OnESCClick", &LoginUI::OnESCClick);
}

void LoginUI::Show() {
    OpenSelf();
}

void LoginUI::_Awake() {
    // The back step asks the platform to exit the game, as this is the outermost screen and has
    // none to return to.
    specialBackFunction = [this] { OnESCClick(); };
    ApplySound(SavedVolume());
    closeObj->SetActive(!DataManager::isIOS());
    kefuObj->SetActive(!DataManager::isIOS());
    moreGameObj->SetActive(false);
    codeObj->SetActive(ServerDataManager::instance()->isOpenCode());
    uidText->SetText(USDKUtils::UUser::UID());
    StartRoutine(PopUI());
    // The tick is not restored from saved data. It is set at each opening, so the start button
    // refuses only after the player has cleared it.
    agreeUserTo->SetOn(true);
}

// The waits keep both dialogs out of `_Awake`: the seven-day award comes one frame later and the
// novice gift check another frame after that.
engine::Routine LoginUI::PopUI() {
    co_await engine::NextFrame();
    SevenDayAwardUI::Show();
    co_await engine::NextFrame();
    NoviceGiftUI::CheckAward();
}

// The one number serves twice: as a flag that picks the icon and as the volume itself, so 0 is
// silent and 1 is full.
void LoginUI::ApplySound(int volume) {
    LoadSpriteManager::LoadSpriteByName(soundImg, volume != 0 ? "yinyue" : "yinyue2", false);
    USoundManager::SetVolume("", static_cast<float>(volume));
}

void LoginUI::OnStartGameClick() {
    if (!agreeUserTo->IsOn()) {
        TipsUIManager::Instance().ShowTips("UserAgreeHint");
        return;
    }
    // The canvas is two levels above this screen. Its size is stored while the screen still
    // exists, because it is reached through the screen's own node.
    const engine::Ref<engine::Node> canvas = node->Parent()->Parent();
    UIUtil::Instance().SetRootSize(canvas->Size());
    USDKUtils::ULogSender::SendStartGameLog();
    HidePanelSelf(true);
    MenuUI::Show();
}

void LoginUI::OnSetMusicClick() {
    // Only 0 counts as off, so 0 becomes 1 and any other saved value becomes 0.
    const int volume = SavedVolume() == 0 ? 1 : 0;
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::MusicIsMuit, volume);
    ApplySound(volume);
}

void LoginUI::OpenHelpUI() {
    UIHelp::Show();
}

void LoginUI::OpenAblouUI() {
    AboutUI::Show();
}

void LoginUI::OnUIInputCode() {
    UIInputCode::Show();
}

void LoginUI::OnKeFuClick() {
    USDKUtils::UCommon::OpenKefu();
}

void LoginUI::OnActivityClick() {
    USDKUtils::UCommon::StartMoreGame();
}

void LoginUI::ClickUserAgree() {
    UserJumpAPI::jumpUserServerPage();
}

void LoginUI::ClickPrivacy() {
    UserJumpAPI::jumpUserprivacyPage();
}

void LoginUI::OnESCClick() {
    USDKManager::Instance()->sdkInstance->ExitGame();
}

ENGINE_REGISTER(LoginUI);

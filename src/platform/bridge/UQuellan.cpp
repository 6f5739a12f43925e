/*
 * Connects the game to the account SDK in Java. initSDK runs the start-up: initAPI binds the Java
 * class and starts the channel managers, then the log sender is made and the package list
 * requested. Afterwards game calls go out through the Java class, and answers come back through
 * the handlers registered in Describe, which pass them to stored callbacks. Listeners, the dialog
 * count and the cached instance are shared in one engine slot, while app id and channel come from
 * USDKLinker. In the editor, test values from the linker replace many SDK answers.
 */
#include "platform/bridge/UQuellan.h"

#include "data/UDataSupport.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "framework/screen/UPanelManager.h"
#include "platform/JavaClasses.h"
#include "platform/USDKUtils.h"
#include "platform/bridge/USDKLinker.h"
#include "platform/channels/USDKManager.h"
#include "platform/publisher/VRXSDK.h"

using engine::Log;
using engine::Platform;
using USDKUtils::LogOnTestChannel;

ENGINE_REGISTER(UQuellan);
ENGINE_REGISTER(UCheckLUG);

void UQuellan::Describe(engine::Type<UQuellan>& type) {
    type.Handler("onGotPackageListData", &UQuellan::onGotPackageListData);
    type.Handler("onGotInitLog", &UQuellan::onGotInitLog);
    type.Handler("OnGotCDKeyData", &UQuellan::OnGotCDKeyData).Handler("giveUserReward", &UQuellan::giveUserReward);
    // The registered name differs from the method here: OnChannelLoginResult takes a bool, so the
    // text message goes to OnChannelLoginMessage, which converts it.
    type.Handler("OnChannelLoginResult", &UQuellan::OnChannelLoginMessage);
    type.Handler("LeShiLoginStatus", &UQuellan::LeShiLoginStatus);
    type.Handler("LoginQHSuccess", &UQuellan::LoginQHSuccess).Handler("LoginAZSuccess", &UQuellan::LoginAZSuccess);
    type.Handler("SDKDialogShow", &UQuellan::SDKDialogShow);
}

UQuellan::StaticFields& UQuellan::Statics() {
    return engine::Slot<StaticFields>();
}

engine::Ref<UQuellan> UQuellan::Instance() {
    auto& _instance = Statics()._instance;
    // The search runs on first use and again while nothing has been found, so the result can be
    // null and callers that may run early have to test it.
    if (!_instance) _instance = engine::World::FindOfType<UQuellan>();
    return _instance;
}

void UQuellan::ShowAlertTip(const std::string& tip) {
    // Without a panel manager the tip is dropped silently.
    if (const auto screens = UPanelManager::Instance()) screens->ShowTips(tip);
}

void UQuellan::initSDK() {
    Log::Error("UQuellan.initSDK isQJGame:" + engine::ToText(USDKLinker::Instance()->isQJGame));
    if (Platform::IsEditor()) startTime = engine::Clock::Now();
    initAPI();
    logSender = std::make_unique<ULogManager>();
    logSender->Initialize();
    // Depends on initAPI having run, since that binds mJavaClass. The search keeps a second
    // start-up from adding another UCheckLUG.
    if (mJavaClass && !engine::World::FindOfType<UCheckLUG>()) node->Add<UCheckLUG>();
    getPackageListData();
}

void UQuellan::initAPI() {
    LogOnTestChannel("quelm initAPI enter");
    // Outside the editor the configured channel is discarded, so that getChannelID asks the SDK
    // for the real one.
    if (!Platform::IsEditor()) chanelId().clear();
    if (Platform::IsAndroid() && !USDKLinker::Instance()->isQJGame) {
        TrySdkCall([this] {
            // If binding throws, the rest of this block is skipped and mJavaClass stays unbound,
            // yet the start-up below goes on. If only initAPIT throws, the class is already bound.
            mJavaClass = engine::JavaClass::Bind(JavaClasses::kAccount);
            LogOnTestChannel("initAPIT start");
            mJavaClass.CallStatic("initAPIT", engine::Java::CurrentActivity(), appId(), "");
            LogOnTestChannel("InitSDK end");
            Log::Info("quelm finished:" + mJavaClass.Name());
        });
    }
    VRXSDK::Init();
    // Runs before the flag is set and before USDKManager is initialized, so a listener cannot
    // count on either yet.
    if (Statics().OnInit) Statics().OnInit();
    Statics().isAlreadyInited = true;
    USDKManager::Instance()->Initialize();
}

int UQuellan::appId() const {
    return USDKLinker::Instance()->appId;
}

std::string& UQuellan::chanelId() const {
    return USDKLinker::Instance()->chanelId;
}

bool UQuellan::isLandscape() const {
    return Platform::ScreenWidth() > Platform::ScreenHeight();
}

std::string UQuellan::getChannelID() const {
    if (chanelId().empty()) {
        // The answer is cached in the linker. A failed call gives an empty text, so the next call
        // asks again.
        chanelId() = AskSdk<std::string>(mJavaClass, "getChannelId");
        LogOnTestChannel("CurrentChannel = " + chanelId());
    }
    return chanelId();
}

bool UQuellan::IsHaveInternet() const {
    return Platform::IsEditor() ? USDKLinker::Instance()->testInternetPC : Platform::IsOnline();
}

std::string UQuellan::UID() const {
    if (Platform::IsEditor()) return USDKLinker::Instance()->testUIDPC;
    // The asterisks stand for a class that was not bound; a bound class whose call fails gives an
    // empty text instead.
    return mJavaClass ? AskSdk<std::string>(mJavaClass, "getUid") : "******";
}

int UQuellan::GetGameLevel(bool isMaxLeve) const {
    if (isMaxLeve) return UInnerDataManager::MaxLevel();
    // Outside a running game there is no current level, and kNoLevel is returned.
    return UInnerDataManager::IsGaming() ? UInnerDataManager::CurrentLevel() : kNoLevel;
}

void UQuellan::SetParamJson() const {
    // The game has no ranking, so there is no best score of the day.
    CallMethod("setPlayerScore", 0);
    CallMethod("setPlayerLevel", UInnerDataManager::MaxLevel());
    CallMethod("setPlayerDropCount", UInnerDataManager::PakcageData());
}

void UQuellan::OpenKefu() const {
    if (Platform::IsEditor()) {
        Platform::OpenUrl(USDKLinker::Instance()->testWebHost + "mirt/index.php?m=Top&a=kefu");
    } else {
        CallMethod("showKefu");
    }
}

void UQuellan::GetAdPage() const {
    SetParamJson();
    CallMethod("getAdPage");
}

void UQuellan::OpenWebPage(const std::string& data, const std::string& linkType) const {
    // Tested before the editor branch, so the linker's testInternetPC can bring up the offline tip
    // there as well.
    if (!IsHaveInternet()) {
        ShowAlertTip(Statics().mLanguageInf->getNetErrorTip());
    } else if (Platform::IsEditor()) {
        const auto linker = USDKLinker::Instance();
        Platform::OpenUrl(engine::Format("{0}mirt/index.php?m=Top&appid={1}&uid={2}&channel_id={3}",
                                         linker->testWebHost, appId(), linker->testWebAccount, getChannelID()));
    } else {
        // The player's values and the page data are handed over first, and the call that shows the
        // page comes last.
        SetParamJson();
        CallMethod("setPlayerData", data);
        CallMethod("showWebPage", linkType);
    }
}

void UQuellan::initLogFlag(TextCallback callback) {
    // Must be stored before the next line, because in the editor the canned reply calls it at
    // once.
    initLogFlagCallback = std::move(callback);
    if (Platform::IsEditor()) onGotInitLog(R"({"status":1,"data":[1,1,1,1,1,1,1]})");
}

void UQuellan::onGotInitLog(const std::string& data) {
    if (initLogFlagCallback) initLogFlagCallback(data);
}

void UQuellan::SDKDialogShow(const std::string& s) {
    Log::Info("SDKDialogShow >> " + s);
    auto& statics = Statics();
    const bool shown = s == "1";
    // Any text other than "1" counts as a closed dialog. Two openings and one closing give the
    // counts 1, 2, 1, and the listeners get the count already changed.
    statics._dialogCount += shown ? 1 : -1;
    if (statics._onSDKDialogShowEvent2) statics._onSDKDialogShowEvent2(shown, statics._dialogCount);
    if (statics._onSDKDialogShowEvent) statics._onSDKDialogShowEvent(shown);
}

void UQuellan::OnChannelLoginResult(bool isLoginSuccess) {
    if (Statics().OnChannelLoginListener) Statics().OnChannelLoginListener(isLoginSuccess);
}

void UQuellan::OnChannelLoginMessage(const std::string& result) {
    // Accepts "1" and "true" in any case; every other text is a failed login.
    OnChannelLoginResult(result == "1" || engine::ToLower(result) == "true");
}

void UQuellan::LeShiLoginStatus(const std::string& status) {
    // A text that does not parse gives an empty optional, which is not equal to 1 and so reports a
    // failure.
    OnChannelLoginResult(engine::ParseInt(status) == 1);
}

void UCheckLUG::OnCreate() {
    Log::Info("UCheckLUG");
    // initSDK adds this component to the bridge's own node, so the call applies to the UQuellan on
    // that node too.
    node->KeepAcrossScenes();
}

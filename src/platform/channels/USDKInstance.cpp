/*
 * Gives each store's login SDK the same interface and picks the implementation by type. The
 * factory only constructs an instance; its Init then binds the Java class on which the later calls
 * run, so Init has to come first. What a store doesn't override falls back to the base class,
 * whose Init borrows the bridge's class and whose exit goes through the store SDK.
 */
#include "platform/channels/USDKInstance.h"

#include "platform/JavaClasses.h"
#include "platform/analytics/ULogPageManager.h"
#include "platform/bridge/UQuellan.h"
#include "platform/bridge/UStoreSDK.h"

using engine::Java;
using engine::JavaClass;
using engine::Log;

namespace {

// Tells the SDK the screen's orientation at each login, so the bridge must exist by then and not
// just at Init.
class UQihooSDKInstance : public USDKInstance {
public:
    void Init() override {
        Log::Info("Init QihooSDK");
        mJavaClass = JavaClass::Bind(JavaClasses::kQihooLogin);
        Log::Info("mJavaClass:" + mJavaClass.Name());
        Log::Info("Init QihooSDK Start");
        mJavaClass.CallStatic("init", Java::CurrentActivity());
        Log::Info("Init QihooSDK End");
    }
    void Login() override { mJavaClass.CallStatic("isLandScapeLogin", UQuellan::Instance()->isLandscape()); }
};

// Takes the orientation once, at Init, which therefore needs the bridge. It overrides no Login,
// but does pass pauses of the game on to the SDK.
class UBaiduSDKInstance : public USDKInstance {
public:
    void Init() override {
        mJavaClass = JavaClass::Bind(JavaClasses::kBaiduLogin);
        mJavaClass.CallStatic("init", Java::CurrentActivity(), UQuellan::Instance()->isLandscape());
    }
    void OnGamePause() override { mJavaClass.CallStatic("gamePause"); }
};

class UAnZhiSDKInstance : public USDKInstance {
public:
    void Init() override {
        mJavaClass = JavaClass::Bind(JavaClasses::kAnZhiLogin);
        mJavaClass.CallStatic("init", Java::CurrentActivity());
    }
    void Login() override { mJavaClass.CallStatic("login"); }
};

// Init only binds the class and calls nothing on it. This is the one store here that handles a
// switch of account.
class ULeTVSdkInstance : public USDKInstance {
public:
    void Init() override {
        mJavaClass = JavaClass::Bind(JavaClasses::kLeTVLogin);
        Log::Info("LLeTVSDKInstance Init mJavaClass " + mJavaClass.Name());
    }
    void Login() override {
        Log::Info("LLeTVSDKInstance Init Login ");
        mJavaClass.CallStatic("leShiLogin");
    }
    void SwitchAccount() override {
        Log::Info("LLeTVSDKInstance Init SwitchAccount ");
        mJavaClass.CallStatic("leShiSwitchUser");
    }
};

class UMomoSDKInstance : public USDKInstance {
public:
    void Init() override { mJavaClass = JavaClass::Bind(JavaClasses::kMomoLogin); }
    void Login() override { mJavaClass.CallStatic("momoLogin"); }
};

// Has no Init of its own, so the base class gives it the bridge's Java class. Login opens the
// bridge's "role" page instead of calling a login SDK, and does nothing while no class is bound.
class UPPSSDKInstance : public USDKInstance {
public:
    void Login() override {
        if (!mJavaClass) return;
        Log::Info("statisticalStr: ");
        UQuellan::Instance()->OpenWebPage("", "role");
    }
};

}  // namespace

// Takes the class that the bridge holds at this moment, so the bridge must have bound its own
// before; a later binding isn't picked up.
void USDKInstance::Init() {
    mJavaClass = UQuellan::Instance()->GetSDKJavaClass();
}

void USDKInstance::ExitGame() {
    // The page log is flushed first because the exit can end the application at once.
    ULogPageManager::Instance().Flush();
    UStoreSDK::Instance().ExitGame();
}

std::unique_ptr<USDKInstance> USDKFactory::CreateSDKInstance(USDKType type) {
    switch (type) {
        case USDKType::Qihoo:
            return std::make_unique<UQihooSDKInstance>();
        case USDKType::Baidu:
            return std::make_unique<UBaiduSDKInstance>();
        case USDKType::PPS:
            return std::make_unique<UPPSSDKInstance>();
        case USDKType::AnZhi:
            return std::make_unique<UAnZhiSDKInstance>();
        case USDKType::Momo:
            return std::make_unique<UMomoSDKInstance>();
        case USDKType::LeTV:
            return std::make_unique<ULeTVSdkInstance>();
        default:
            // Types without a class of their own get the base behaviour, so the caller always
            // receives an instance, which it owns.
            return std::make_unique<USDKInstance>();
    }
}

#pragma once

#include <memory>
#include <string>

#include "engine/base/Clock.h"
#include "engine/scene/Component.h"
#include "platform/analytics/ULogManager.h"
#include "platform/bridge/SdkCalls.h"
#include "platform/bridge/ULanguageInf.h"

/// The bridge to the maker's account SDK. It runs the SDK start-up, makes the calls, and receives the answers, which
/// are messages to its object. Calls do nothing while the SDK's class is not bound.
class UQuellan : public engine::Component {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using ResultCallback = std::function<void(bool success, const std::string&)>;

    static constexpr const char* kObjectName = "SDKLinkUI";
    /// Stands for the level while none is being played.
    static constexpr int kNoLevel = -9999;

    /// What can be set and read whether or not the bridge exists.
    struct StaticFields {
        engine::Ref<UQuellan> _instance;
        std::unique_ptr<ULanguageInf> mLanguageInf = std::make_unique<ULanguageInf>();
        int _dialogCount = 0;
        std::function<void(bool shown)> _onSDKDialogShowEvent;
        std::function<void(bool shown, int dialogCount)> _onSDKDialogShowEvent2;
        engine::Action OnGotPackageListData;
        engine::Action OnInit;
        TextCallback OnGotServerRewardData;
        std::function<void(bool success)> OnChannelLoginListener;
        bool isAlreadyInited = false;
    };

    static void Describe(engine::Type<UQuellan>& type);
    static StaticFields& Statics();
    /// Null when the scene has none.
    static engine::Ref<UQuellan> Instance();
    static void ShowAlertTip(const std::string& tip);

    void OnCreate() override { Statics()._instance = this; }
    void initSDK();

    int appId() const;
    std::string& chanelId() const;
    bool isLandscape() const;
    const engine::JavaClass& GetSDKJavaClass() const { return mJavaClass; }
    /// Asks the SDK for as long as the id is empty.
    std::string getChannelID() const;
    bool IsHaveInternet() const;
    std::string UID() const;
    /// The highest level reached, or else the level being played.
    int GetGameLevel(bool isMaxLeve) const;

    template <class... Parameters>
    void CallMethod(const std::string& method, const Parameters&... param) const {
        TrySdkCall([&] { mJavaClass.CallStatic(method, param...); });
    }
    /// Pushes the player's data to the SDK, for its pages.
    void SetParamJson() const;
    void recordErrorLog(const std::string& msg) const { CallMethod("recordErrorLog", msg); }

    // Pages

    void OpenKefu() const;
    void GetAdPage() const;
    void OpenWebPage(const std::string& data, const std::string& linkType) const;

    // Server parameters

    void getPackageListData(TextCallback callback = nullptr);
    void onGotPackageListData(const std::string& data);
    /// Throws at a key that is already stored: values are never replaced.
    static void ParseParam(const engine::Json& json);

    // Gift codes and rewards

    /// A newer request replaces the callback of an older one.
    void GetCDKeyData(const std::string& cdKey, ResultCallback callback);
    /// Each request is good for one reply: a further one is logged and grants nothing.
    void OnGotCDKeyData(const std::string& data);
    void giveUserReward(const std::string& data);

    // Other messages

    /// On devices `callback` runs only if the SDK sends the flags of its own accord.
    void initLogFlag(TextCallback callback);
    void onGotInitLog(const std::string& data);
    void SDKDialogShow(const std::string& s);
    void OnChannelLoginResult(bool isLoginSuccess);
    void LeShiLoginStatus(const std::string& status);
    void LoginQHSuccess() { OnChannelLoginResult(true); }
    void LoginAZSuccess() { OnChannelLoginResult(true); }

    /// Null until the start-up has made it.
    std::unique_ptr<ULogManager> logSender;
    /// In the editor the time of the start-up, on devices the server's time.
    engine::DateTime startTime;

private:
    void initAPI();
    void ApplyParameterReply(const std::string& data);
    /// Grants the rewards of a reply, and answers whether it did.
    bool GiveRewards(const std::string& data);
    void OnChannelLoginMessage(const std::string& result);

    engine::JavaClass mJavaClass;
    TextCallback mOnGotPackageListDataCallback;
    ResultCallback mGotCDKeyResult;
    int unansweredGiftCodes = 0;
    TextCallback initLogFlagCallback;
};

/// Marks a bridge whose SDK class is bound.
class UCheckLUG : public engine::Component {
public:
    void OnCreate() override;
};

/*
 * Checks how the platform layer starts and which Java calls it makes for each runtime, build
 * symbol and setting. Java methods are broken, undefined or redefined before StartSdks, as the
 * start already calls them. Taking calls also removes them from the record, so a bare TakeCalls
 * marks the point from which later calls count. Further tests follow the login adapters of the
 * stores, the login and dialog messages, and the receivers that accept a single answer.
 */
#include "data/SDKSupport.h"
#include "data/pay/UPayment.h"
#include "engine/io/Store.h"
#include "framework/UPlayerUtils.h"
#include "platform/SdkTest.h"
#include "platform/UserJumpAPI.h"
#include "platform/bridge/UQuellan.h"
#include "platform/bridge/USDKLinker.h"
#include "platform/bridge/UTools_StringCallback.h"
#include "platform/channels/USDKManager.h"

using engine::Java;
using engine::Node;
using engine::Platform;
using engine::Runtime;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using namespace JavaClasses;
using namespace USDKUtils;

namespace {

class SdkStartUpTest : public SdkTest {
protected:
    // The symbol is in the scene before the SDKs start, because the store's adapter already makes
    // its own init call during the start.
    void StartStoreBuild(const std::string& symbol) {
        Build(R"({"USDKManager": {"scriptDefineSymbol": ")" + symbol + R"("}})");
        StartSdks();
    }
};

TEST_F(SdkStartUpTest, StartsTheSdksInOrderAndOnlyOnce) {
    StartSdks();
    // The last call comes from the price table, which may have a version for the channel.
    EXPECT_THAT(TakeCalls(), ElementsAre("onCreate(activity)", "initAPIT(activity, 7, )", "getChannelId()",
                                         "initAPIT(activity, 100100, )", "doInit(1, )",
                                         "setEventObjName(__dynamic_event__)", StartsWith("getAdConfig("),
                                         "checkIsVIP()", "getPacksListT(onGotPackageListData)", "getChannelId()"));
    EXPECT_TRUE(USDKLinker::Instance()->node->At<UPayment>("JavaInterface"));
    // A second request for the layout must not start anything again, so the record stays empty.
    USDKLinker::Instance()->CreateLayout();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Three days pass on the same save, yet the stored day must remain that of the first start.
    Relaunch(3 * 86'400);
    StartSdks();
    EXPECT_EQ(engine::Store::GetString("first_open_day_"), "2026_1_15");
}

TEST_F(SdkStartUpTest, AFailingSdkDoesNotStopThoseAfterIt) {
    // The three broken calls all come before getPacksListT in the start order, so finding that
    // call once proves that the start went on past each failure.
    Break(kStore, "onCreate");
    Break(kAccount, "initAPIT");
    Break(kAds, "setEventObjName");
    Java::Undefine(kAnalytics);
    Java::Undefine(kBaiduLogin);
    StartStoreBuild("baidu");
    EXPECT_EQ(CountLogged("Init VRXSDK Fail:"), 1);
    EXPECT_EQ(TakeCalls("getPacksListT").size(), 1u);
    TakeCalls();
    // The classes behind these two were undefined above, so both must return without a call and
    // without throwing. With its class present, the baidu adapter would call gamePause here.
    USDKManager::Instance()->sdkInstance->OnGamePause();
    ULogSender::SendStartGameLog();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(SdkStartUpTest, ThePublishersBuildStartsOnlyThePublishersLayer) {
    // The appId 7 is given but must not show up: the only init call left is the one with 100100.
    StartSdks(R"({"appId": 7, "isQJGame": true})");
    EXPECT_THAT(TakeCalls("init"), ElementsAre("initAPIT(activity, 100100, )"));
    EXPECT_THAT(TakeCalls("onCreate"), IsEmpty());
    EXPECT_THAT(TakeCalls("getPacksListT"), IsEmpty());
    EXPECT_EQ(UUser::UID(), "******");
    EXPECT_EQ(UCommon::AboutText(), "");
}

TEST_F(SdkStartUpTest, OffAndroidNothingIsBoundAndExitQuitsAtOnce) {
    // The editor takes the user and channel from the scene's settings. The iPhone gets the same
    // settings but answers with the masked user and no channel.
    const std::tuple<Runtime, const char*, const char*> cases[] = {{Runtime::Editor, "tester", "0002490"},
                                                                   {Runtime::IPhone, "******", ""}};
    for (const auto& [runtime, uid, channel] : cases) {
        RelaunchOn(runtime);
        StartSdks(R"({"testUIDPC": "tester", "chanelId": "0002490"})");
        EXPECT_EQ(UUser::UID(), uid);
        EXPECT_EQ(UChannelID::Current(), channel);
        EXPECT_EQ(UCommon::AboutText(), "这里是关于信息文本");
        UCommon::GetAdPage();
        UserJumpAPI::jumpUserprivacyPage();
        // Away from Android the game quits by itself, whereas the Android adapters hand the exit
        // to the store and keep running.
        USDKManager::Instance()->sdkInstance->ExitGame();
        EXPECT_TRUE(Platform::IsQuitting());
        // Nothing was taken since the launch, so this covers the start-up as well as the page
        // calls above.
        EXPECT_THAT(TakeCalls(), IsEmpty());
    }
}

TEST_F(SdkStartUpTest, TheChannelIdIsAskedUntilTheSdkGivesOne) {
    // A number is not accepted as a channel id, and the scene's own id does not stand in for it on
    // Android, so the channel stays empty.
    Java::DefineConstant(kAccount, "getChannelId", 5);
    StartSdks(R"({"chanelId": "from the scene"})");
    EXPECT_EQ(UChannelID::Current(), "");
    Java::DefineConstant(kAccount, "getChannelId", "0002160");
    TakeCalls();
    // The first of these two lookups asks the SDK and gets text. The second uses the id kept from
    // it, which leaves a single call on record.
    EXPECT_TRUE(UChannelID::IsOperators());
    EXPECT_FALSE(UChannelID::IsTestChannel());
    EXPECT_THAT(TakeCalls(), ElementsAre("getChannelId()"));
}

TEST_F(SdkStartUpTest, SdkPagesGetThePlayersDataFirst) {
    StartSdks();
    SDKSupport::instance()->maxLevel = 4;
    TakeCalls();
    UCommon::GetAdPage();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("setPlayerScore(0)", "setPlayerLevel(4)", "setPlayerDropCount()", "getAdPage()"));
    // The arguments make no difference on Android, where the page is "normal" either way.
    UCommon::OpenWebPage("ignored", "ignored");
    EXPECT_THAT(TakeCalls(), ElementsAre("setPlayerScore(0)", "setPlayerLevel(4)", "setPlayerDropCount()",
                                         "setPlayerData()", "showWebPage(normal)"));
    // Offline, even the player data is held back, not just the page.
    Platform::Facts().online = false;
    UCommon::OpenWebPage();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(SdkStartUpTest, TheEditorOpensPagesInTheBrowser) {
    RelaunchOn(Runtime::Editor);
    Texts opened;
    Platform::SetBrowser([&opened](const std::string& url) { opened.push_back(url); });
    StartSdks(R"({"appId": 7, "chanelId": "c", "testWebHost": "host/", "testWebAccount": "me"})");
    UCommon::OpenKefu();
    UCommon::OpenWebPage();
    EXPECT_THAT(opened, ElementsAre("host/mirt/index.php?m=Top&a=kefu",
                                    "host/mirt/index.php?m=Top&appid=7&uid=me&channel_id=c"));
}

TEST_F(SdkStartUpTest, TheBuildSymbolPicksTheLoginAdapter) {
    // An empty list means the adapter makes no such call. No symbol and an unknown one both lead
    // to the default channel. "QIHOO" stands in capitals here and in lower case in the login
    // button test, so both spellings have to work.
    const struct {
        const char* symbol;
        UGameChannel channel;
        Texts init;
        /// The calls of `Login`, `SwitchAccount` and `OnGamePause`.
        Texts operations;
    } builds[] = {
        {"", UGameChannel::默认, {}, {}},
        {"elsewhere", UGameChannel::默认, {}, {}},
        {"QIHOO", UGameChannel::奇虎360, {"init(activity)"}, {"isLandScapeLogin(True)"}},
        {"baidu", UGameChannel::百度, {"init(activity, True)"}, {"gamePause()"}},
        {"anzhi", UGameChannel::安智包, {"init(activity)"}, {"login()"}},
        {"letv", UGameChannel::乐视, {}, {"leShiLogin()", "leShiSwitchUser()"}},
        {"momo", UGameChannel::陌陌包, {}, {"momoLogin()"}},
        {"pps", UGameChannel::PPS, {}, {"showWebPage(role)"}},
    };
    for (const auto& build : builds) {
        SCOPED_TRACE(build.symbol);
        Relaunch();
        StartStoreBuild(build.symbol);
        EXPECT_EQ(curChannel(), build.channel);
        // "initAPIT" begins with "init" too, so those calls are taken off first. Otherwise they
        // would be mixed with the adapter's own init call on the next line.
        TakeCalls("initAPIT");
        EXPECT_EQ(TakeCalls("init"), build.init);
        TakeCalls();

        USDKInstance& adapter = *USDKManager::Instance()->sdkInstance;
        adapter.Login();
        adapter.SwitchAccount();
        adapter.OnGamePause();
        // Opening a web page, as pps does, sends the player's data first. Those calls are dropped
        // so that just the adapter's own operations are compared.
        TakeCalls("setPlayer");
        EXPECT_EQ(TakeCalls(), build.operations);
        adapter.ExitGame();
        EXPECT_THAT(TakeCalls(), ElementsAre("exitGame(activity)"));
        EXPECT_FALSE(Platform::IsQuitting()) << "that is up to the store's dialog";
    }
}

TEST_F(SdkStartUpTest, TheLoginButtonShowsOnItsOwnStoreUntilThePlayerIsLoggedIn) {
    // The button belongs to the qihoo build, so baidu hides it even when nobody is logged in. On
    // qihoo the saved flag decides: 0 shows it and 1 hides it.
    const std::tuple<const char*, int, bool> cases[] = {{"baidu", 0, false}, {"qihoo", 0, true}, {"qihoo", 1, false}};
    for (const auto& [symbol, loggedIn, shown] : cases) {
        Relaunch();
        UPlayerUtils::Save("Is360Login", loggedIn);
        StartStoreBuild(symbol);
        EXPECT_EQ(Build(R"({"ChannelButton": {}})")->ActiveInHierarchy(), shown) << symbol << loggedIn;
    }
}

TEST_F(SdkStartUpTest, LoginResultsAndSdkDialogsReachTheirListeners) {
    StartSdks();
    std::vector<bool> logins;
    std::vector<std::pair<bool, int>> dialogs;
    UListeners::OnChannelLoginListener([&logins](bool success) { logins.push_back(success); });
    UListeners::OnSDKDialogShow([&dialogs](bool shown, int count) { dialogs.emplace_back(shown, count); });

    // LeShiLoginStatus succeeds on "1" alone. The two messages named after a success count as one
    // even with empty text, while OnChannelLoginResult with empty text is a failure.
    for (const char* status : {"1", "0", "ok"}) Send("SDKLinkUI", "LeShiLoginStatus", status);
    for (const char* method : {"LoginQHSuccess", "LoginAZSuccess", "OnChannelLoginResult"})
        Send("SDKLinkUI", method, "");
    EXPECT_THAT(logins, ElementsAre(true, false, false, true, true, false));
    // The number counts the dialogs still open: two openings give 1 and 2, and one closing brings
    // it back to 1.
    for (const char* state : {"1", "1", "0"}) Send("SDKLinkUI", "SDKDialogShow", state);
    EXPECT_THAT(dialogs, ElementsAre(std::pair(true, 1), std::pair(true, 2), std::pair(false, 1)));
}

TEST_F(SdkStartUpTest, OneShotReceiversOfOneMomentEachTakeTheirOwnAnswerOnce) {
    Texts answers;
    const auto note = [&answers](const std::string& text) { answers.push_back(text); };
    // Without a callback there is nothing to answer, so no receiver is named.
    EXPECT_EQ(UTools_StringCallback::newInstance("tag", nullptr), "");
    const std::string first = UTools_StringCallback::newInstance("tag", note);
    const std::string second = InterfaceCallbackCreator::createCallback("tag", note);
    // Java::Send does not run a frame, so "again" is already waiting when "one" is delivered and
    // must still be dropped. The Send below runs the frame, and the second receiver, made with the
    // same tag, gets its own answer.
    Java::Send(first, "OnResult", "one");
    Java::Send(first, "OnResult", "again");
    Send(second, "OnResult", "two");
    EXPECT_THAT(answers, ElementsAre("one", "two"));
    EXPECT_FALSE(Node::Find(first));
}

}  // namespace

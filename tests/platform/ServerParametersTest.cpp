/*
 * Tests the parameters that the server sends as onGotPackageListData, from the reply's text to the
 * getters, flags and switches that depend on them. A reply needs a usable status before anything
 * is stored, and once one has been stored a later one changes nothing. Until then
 * ServerDataManager answers from the scene's values, and afterwards the master switch
 * GeneralControl decides. Tests that need several first replies therefore relaunch in between.
 */
#include "data/records/UDataLevel.h"
#include "framework/UPlayerUtils.h"
#include "platform/SdkTest.h"
#include "platform/ServerDataManager.h"
#include "platform/USDKUtils.h"
#include "platform/analytics/UUILogCollect.h"
#include "platform/bridge/UQuellan.h"
#include "toolkit/KelvoLog.h"

using engine::Platform;
using engine::Runtime;
using testing::IsEmpty;
using USDKUtils::UCommon;
using USDKUtils::UServerData;

namespace {

class ServerParametersTest : public SdkTest {
protected:
    void Reply(const std::string& text) { Send("SDKLinkUI", "onGotPackageListData", text); }
    // The members are pasted between the braces of param. The status is sent as text here, which
    // must count just like the number 1.
    void ReplyWith(const std::string& members) { Reply(R"({"status": "1", "param": {)" + members + "}}"); }

    ServerDataManager& AddSwitches(const std::string& defaults = "{}") {
        Build(R"({"ServerDataManager": )" + defaults + "}");
        return *ServerDataManager::instance();
    }

    /// Level 6's thresholds, which are "own" unless the server has others.
    static std::string Thresholds() {
        // The id and the level number differ on purpose: server entries go by the level, so one
        // for 6 applies and one for 11006 does not.
        UDataLevel level;
        level.id = 11006;
        level.level = 6;
        level.levelTarget = "own";
        return ServerDataManager::instance()->GetServerLevelData(level);
    }
};

TEST_F(ServerParametersTest, GettersReadTheTextFormOrAnswerTheirDefault) {
    StartSdks();
    // Numbers and lists are turned into text before a getter reads them, so "text" with "12" and a
    // plain 12 would give the same answer.
    ReplyWith(R"("zero": 0, "text": "12", "half": 0.5, "minus": -3, "word": "yes", "empty": "", "list": [1], "": 1)");
    EXPECT_EQ(UServerData::GetServerParamI("zero", 9), 0);
    EXPECT_EQ(UServerData::GetServerParamI("text", 9), 12);
    EXPECT_EQ(UServerData::GetServerParamF("half", 9), 0.5f);
    // A default is used when the whole text is not an integer: 0.5 is not cut down to 0. The empty
    // key gives the default as well, although the reply has a member of that name.
    for (const char* key : {"half", "word", "empty", "absent", ""}) {
        EXPECT_EQ(UServerData::GetServerParamI(key, 9), 9) << key;
        EXPECT_TRUE(UServerData::GetServerParamB(key, true)) << key;
        EXPECT_FALSE(UServerData::GetServerParamB(key, false)) << key;
    }
    // -3 is a readable number but not a positive one, so it means false and the default of true is
    // not used.
    EXPECT_FALSE(UServerData::GetServerParamB("minus", true));
    // The key is present, so its empty text is the answer. The default is for absent keys.
    EXPECT_EQ(UServerData::GetServerParamS("empty", "default"), "");
    EXPECT_EQ(UServerData::GetServerParamS("list", "default"), "[1]");
    EXPECT_EQ(UServerData::GetServerParamS("absent", "default"), "default");
}

TEST_F(ServerParametersTest, WellKnownKeysSetTheirFlagsAndASecondReplyChangesNothing) {
    Build(R"({"UUILogCollect": {}})");
    StartSdks();
    ReplyWith(R"("appLog": 3, "channelIcon": 2, "logCollect": 0, "datetimes": "2024-05-07 08:09:10")");
    // The second reply is ignored as a whole: appLog stays 3, and even the key "new", which the
    // first one lacked, is not added.
    ReplyWith(R"("appLog": 4, "channelIcon": 0, "new": 1)");
    EXPECT_EQ(UPlayerUtils::GetInt("appLog"), 3);
    EXPECT_TRUE(UServerData::isOpenChannelIcon());
    EXPECT_FALSE(UUILogCollect::Instance()->NeedSendToServer);
    EXPECT_EQ(UCommon::StartTime(), engine::DateTime::From(2024, 5, 7, 8, 9, 10));
    EXPECT_EQ(UServerData::GetServerParamI("new", 0), 0);
    EXPECT_EQ(CountLogged("onGotPackageListData---"), 1);
}

TEST_F(ServerParametersTest, AnUnusableReplyStoresNothingButStillAnswersTheCaller) {
    // Besides text that is not a JSON object, the status can spoil a reply: it may be absent, 0,
    // no number, or too large for an int like 99999999999.
    const Texts replies = {"",
                           "<html>",
                           "[1]",
                           R"({"param": {"a": 1}})",
                           R"({"status": 0, "param": {"a": 1}})",
                           R"({"status": "ok", "param": {"a": 1}})",
                           R"({"status": 99999999999, "param": {"a": 1}})"};
    StartSdks();
    Texts answered;
    int notified = 0;
    UQuellan::Statics().OnGotPackageListData = [&notified] { ++notified; };
    // One request hears all the replies, unlike a gift code request, which is used up by its
    // first.
    UCommon::getPacksData([&answered](const std::string& text) { answered.push_back(text); });
    for (const std::string& reply : replies) Reply(reply);
    EXPECT_EQ(answered, replies);
    EXPECT_EQ(notified, std::ssize(replies));
    EXPECT_EQ(UServerData::serverControlData(), "");

    // Status 2 is enough for the text to be stored, but an array as param holds no named values,
    // so the parameters stay empty. The caller heard this reply too, which is why it is the last
    // entry in answered.
    Reply(R"({"status": 2, "param": [1]})");
    EXPECT_EQ(UServerData::serverControlData(), answered.back());
    EXPECT_THAT(UServerData::serverDynamicData(), IsEmpty());
}

TEST_F(ServerParametersTest, TheEditorPostsTheRequestAndForcesItsTestParameter) {
    RelaunchOn(Runtime::Editor);
    std::pair<std::string, Platform::Form> posted;
    Platform::SetWebServer([&posted](const std::string& url, const Platform::Form& form) {
        posted = {url, form};
        return R"({"status": 1, "param": {"iscode": 0, "other": 5}})";
    });
    // mSDKType is an index that starts at 0, so 1 selects "second/".
    Build(R"({"UServerTest": {"mSDKType": 1, "baseUrls": ["first/", "second/"]}})");
    StartSdks(R"({"appId": 7, "chanelId": "c", "testUIDPC": "me", "testParamKey": "iscode", "testParamValue": "1"})");
    Step(3);
    EXPECT_EQ(posted.first, "second/paramConfig/get");
    EXPECT_EQ(posted.second, (Platform::Form{{"channel_id", "c"},
                                             {"app_id", "7"},
                                             {"guid", "me"},
                                             {"uid", "me"},
                                             {"versionCode", Platform::Version()},
                                             {"unlock", "1"}}));
    // The server sent 0 for iscode, but the test parameter from the settings replaces it with 1.
    // The other values of the reply are kept.
    EXPECT_EQ(UServerData::GetServerParamI("iscode", 0), 1);
    EXPECT_EQ(UServerData::GetServerParamI("other", 0), 5);
}

TEST_F(ServerParametersTest, SwitchesFollowTheSceneUntilTheReplyAndTheMasterSwitchAfterIt) {
    // Any master value but 1 turns the switches off. Each value needs its own launch, since only
    // the first stored reply counts.
    for (const int master : {1, 0, 2}) {
        SCOPED_TRACE(master);
        Relaunch();
        StartSdks();
        const ServerDataManager& switches = AddSwitches(R"({"showGiftsbox": "scene", "levelData": "6_1;2;3"})");
        EXPECT_FALSE(switches.isOpenCode());
        EXPECT_EQ(switches.GetGiftsbox(), "scene");
        EXPECT_EQ(Thresholds(), "1;2;3");

        ReplyWith(R"("iscode": 1, "ShowGiftsbox": "server", "CookStarTarget": "6_4;5;6", "GeneralControl": )" +
                  engine::ToText(master));
        EXPECT_EQ(switches.isOpenCode(), master == 1);
        // With the master switch off there is no value at all; the scene's text does not come
        // back.
        EXPECT_EQ(switches.GetGiftsbox(), master == 1 ? std::optional<std::string>("server") : std::nullopt);
        EXPECT_EQ(Thresholds(), master == 1 ? "4;5;6" : "own");
    }
}

TEST_F(ServerParametersTest, OnlySoundStarThresholdsReplaceTheLevelsOwn) {
    // Entries are split by "|" and read as level_a;b;c. The search stops at the first one for the
    // level, so a broken "x" after it goes unnoticed, while a broken one before it is logged and
    // hides the sound entry that follows. Two numbers instead of three are passed over silently,
    // but letters, blanks, fractions and a zero are logged.
    const struct {
        const char* entries;
        const char* expected;
        bool logged;
    } cases[] = {
        {"5_10;20|6_1;2;3|6_7;8;9", "1;2;3", false},
        {"6_1;2;3|x", "1;2;3", false},
        {"5_1;2;3|11006_1;2;3", "own", false},
        {"6_10;20", "own", false},
        {"x_1;2;3|6_1;2;3", "own", true},
        {"6", "own", true},
        {"6_a;b;c", "own", true},
        {"6_;;", "own", true},
        {"6_1.5;2;3", "own", true},
        {"6_1;2;0", "own", true},
    };
    KelvoLog::Open();
    ServerDataManager& switches = AddSwitches();
    for (const auto& [entries, expected, logged] : cases) {
        switches.levelData = entries;
        const int before = CountLogged("服务器数据错误：");
        EXPECT_EQ(Thresholds(), expected) << entries;
        // The bool compares as 0 or 1, so a bad entry must be logged exactly once.
        EXPECT_EQ(CountLogged("服务器数据错误：") - before, logged) << entries;
    }
}

TEST_F(ServerParametersTest, OnlyAnIPhoneOffersVideosWithoutAnAdConfiguration) {
    for (const Runtime runtime : {Runtime::Android, Runtime::IPhone}) {
        RelaunchOn(runtime);
        StartSdks();
        // Relaunch silences getAdConfig, so no configuration arrives on either runtime and the
        // platform alone makes the difference.
        EXPECT_EQ(ServerDataManager::HasAdType(VideoType::NORMAL_WinUI), runtime == Runtime::IPhone);
    }
}

}  // namespace

/*
 * Checks the records sent to the analytics SDK, the tracking of the page on top, and the
 * collecting and reporting of errors. Java calls are recorded by the test harness, and taking them
 * also clears them, so each check sees what happened since the last one. Records are built by one
 * call that opens them, one setter for each field and one call that sends them. The error tests
 * use their own fixture, because the channel has to be chosen before the SDKs start.
 */
#include "data/SDKSupport.h"
#include "engine/host/Platform.h"
#include "platform/SdkTest.h"
#include "platform/USDKUtils.h"
#include "platform/analytics/ULogManager.h"
#include "platform/analytics/ULogPageManager.h"
#include "platform/analytics/UUILogCollect.h"
#include "toolkit/KelvoLog.h"

using engine::Files;
using engine::Log;
using engine::LogKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using USDKUtils::ULogSender;

namespace {

// The trace is supplied by a scope that lasts until this function returns, so later messages do
// not carry it.
void WriteTraced(engine::LogKind kind, const std::string& text, const std::string& trace) {
    const engine::Log::Scope scope([&] { return trace; });
    engine::Log::Write(kind, text);
}

class AnalyticsTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartSdks();
        // Starting the SDKs makes Java calls of its own, which are dropped here so that exact
        // lists in the tests begin empty.
        TakeCalls();
    }
};

TEST_F(AnalyticsTest, RecordsAreBuiltFieldByFieldAndThenSent) {
    ULogSender::SendPageLog(false, "map", "shop", "why");
    EXPECT_THAT(TakeCalls(), ElementsAre("initLogT(8)", "setPageType(2)", "setPageFrom(map)", "setPageTo(shop)",
                                         "setPageRemark(why)", "sendLogT(8, OnSendLogResult)"));

    // The distance 35.7 is cut to 35, not rounded, and -9999 goes out for the road name, which
    // this call does not supply.
    ULogSender::SendGameOverLog(true, 102, 35.7f, 3, 80, 240);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("initLogT(1)", "setDeathScore(3)", "setDeathDistance(35)", "setDeathRoadName(-9999)",
                            "setDeathRevieveCount(102)", "setDeathCoinCollection(240)", "setDeathGameTime(80)",
                            "setDeathResult(1)", "sendLogT(1, OnSendLogResult)"));
    ULogSender::SendStartGameLog();
    EXPECT_THAT(TakeCalls(), Contains("setDeathResult(-100)"));

    SDKSupport::instance()->maxLevel = 9;
    const ULogData upgrade = ULogData::Get(4, 120, 5, 8);
    // Three changes lead to one record. Gaining item 2 and spending item 3 send nothing, while
    // spending 30 of item 2 sends the amount as a positive 30.
    ULogManager::Current()->OnItemCountChangeEvt(2, 30, &upgrade);
    ULogManager::Current()->OnItemCountChangeEvt(3, -30, &upgrade);
    ULogManager::Current()->OnItemCountChangeEvt(2, -30, &upgrade);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("initLogT(2)", "setConsumeHeroId(4_120)", "setConsumeCardNum(2)", "setConsumeItemId(120)",
                            "setConsumeDistance(-9999)", "setConsumeDiamondNum(30)", "setConsumePath(8)",
                            "setConsumeMaxLevel(9)", "sendLogT(2, OnSendLogResult)"));
}

TEST_F(AnalyticsTest, AnIncompleteConsumptionIsSentAsUnknownFromThePageOnTop) {
    Build(R"({"ULogPage": 3})");
    const ULogData withoutType = ULogData::Get(0, 120, 1, 8), withoutItem = ULogData::Get(1, 0, 1, 8);
    // Missing data, a type of 0 and an item of 0 are handled alike: the ids become -1 and the path
    // is the page on top, here 3, instead of the 8 in the data. The cast gives the list one
    // element type, which a bare nullptr would not.
    for (const ULogData* data : {static_cast<const ULogData*>(nullptr), &withoutType, &withoutItem}) {
        ULogManager::Current()->sendConsumeLog(5, 1, data);
        EXPECT_THAT(TakeCalls(),
                    IsSupersetOf({"setConsumeHeroId(-1_-1)", "setConsumeItemId(-1)", "setConsumePath(3)"}));
    }
    EXPECT_EQ(CountLogged("调用消费 5个Diamonds 的日志数据不规范"), 3);
}

TEST_F(AnalyticsTest, OfflineOnlyPageLogsAreSentAndTheSdksFlagsStopNone) {
    Send("SDKLinkUI", "onGotInitLog", R"({"status": 1, "data": [1, 0]})");
    // Neither an answer with status 0 nor an empty list replaces the first flags. Had either been
    // taken, the first kind of log would now be off.
    Send("SDKLinkUI", "onGotInitLog", R"({"status": 0, "data": [0, 1]})");
    Send("SDKLinkUI", "onGotInitLog", R"({"status": 1, "data": []})");
    ULogManager& sender = *ULogManager::Current();
    EXPECT_TRUE(sender.IsLogOn(ULogType::死亡日志));
    EXPECT_FALSE(sender.IsLogOn(ULogType::消费日志));
    EXPECT_FALSE(sender.IsLogOn(ULogType::页面跳转日志));

    engine::Platform::Facts().online = false;
    sender.SendStartGameLog();
    sender.sendConsumeLog(5, 1, nullptr);
    // The page log goes out although its own flag reads as off, while the other two kinds are held
    // back offline.
    sender.SendPageLog(true, "a", "b", "");
    EXPECT_THAT(TakeCalls("sendLogT"), ElementsAre("sendLogT(8, OnSendLogResult)"));
}

TEST_F(AnalyticsTest, ARecordGoesOnAfterASetterThatFails) {
    KelvoLog::Open();
    Break(JavaClasses::kAnalytics, "setPageFrom");
    ULogSender::SendPageLog(false, "a", "b", "");
    // The failing setter is logged once, and the setters after it and the final send still run.
    EXPECT_EQ(CountLogged("调用日志方法(string) :: setPageFrom 发生了错误。"), 1);
    EXPECT_THAT(TakeCalls(), IsSupersetOf({"setPageTo(b)", "sendLogT(8, OnSendLogResult)"}));
}

TEST_F(AnalyticsTest, TheTopPageIsTheLastOneStillShown) {
    const auto top = USDKUtils::UCommon::TopChargePageId;
    Build(R"({"ULogPage": 0})");
    EXPECT_EQ(top(), -1);
    EXPECT_EQ(CountLogged("的界面ID设置为非正数"), 1);

    const auto map = Build(R"({"ULogPage": 3})");
    const auto shop = Build(R"({"ULogPage": 7})");
    const auto secondShop = Build(R"({"ULogPage": 7})");
    // Two shops are open over the map. Hiding the upper one leaves the other on top with 7, and
    // destroying that one uncovers the map's 3.
    secondShop->SetActive(false);
    // A last argument of 0 makes the data take the page on top, where the 8 used in the tests
    // above was kept as given.
    EXPECT_EQ(ULogData::Get(1, 120, 5, 0).pageName, 7);
    shop->Destroy();
    Step();
    EXPECT_EQ(top(), 3);
    map->SetActive(false);
    EXPECT_EQ(top(), 0);
}

class ErrorLogTest : public SdkTest {
protected:
    void StartOnChannel(const char* channel) {
        // The channel is defined before the SDKs start and before the collector is built, and the
        // step after that lets the collector begin.
        engine::Java::DefineConstant(JavaClasses::kAccount, "getChannelId", channel);
        StartSdks();
        Build(R"({"UUILogCollect": {}})");
        Step();
    }

    // The device's absolute folder is placed under the save folder, so the test writes nothing
    // outside it.
    std::string Path(const std::string& file = "log.txt") const {
        return SaveFolder() + "/mnt/sdcard/dorvLog/7/" + file;
    }
};

TEST_F(ErrorLogTest, OnlyTestChannelsCollectErrorsAndSuspiciousTraces) {
    for (const char* channel : {"0000843", "8000010"}) {
        // On the second pass this shows that the first channel wrote no file.
        EXPECT_FALSE(Files::Exists(Path()));
        Relaunch();
        StartOnChannel(channel);
        Log::Error("broken");
        WriteTraced(LogKind::Warning, "odd", "NullReferenceException");
        // The word is in the message here and not in the trace, so the warning is not collected:
        // warnings are judged by their trace, while the plain error is kept without one.
        WriteTraced(LogKind::Warning, "Exception", "null");
    }
    EXPECT_EQ(Files::Read(Path()),
              "broken----------------------------01/15/2026 12:00:00\n\n"
              "odd--------------NullReferenceException\n--------------01/15/2026 12:00:00\n\n");
}

TEST_F(ErrorLogTest, AnOldFileIsSetAsideOncePerInstallation) {
    // Each file holds its own name, so its contents tell where it came from. Names 0 and 1 are
    // taken, so the old log moves to 2 and overwrites neither backup.
    for (const char* file : {"log.txt", "log_back_0.txt", "log_back_1.txt"}) Files::Write(Path(file), file);
    for (const char* message : {"first run", "second run"}) {
        Relaunch();
        StartOnChannel("9999999");
        Log::Error(message);
    }
    EXPECT_EQ(Files::Read(Path("log_back_2.txt")), "log.txt");
    // The second run finds the first run's log and adds to it, since setting aside happens once.
    EXPECT_THAT(Files::Read(Path()).value(),
                testing::AllOf(testing::StartsWith("first run"), testing::HasSubstr("second run")));
}

TEST_F(ErrorLogTest, AFolderThatCannotBeMadeIsNoFailure) {
    // A plain file where the folder should be makes creating the path fail on any system.
    Files::Write(SaveFolder() + "/mnt", "a file in the folder's way");
    StartOnChannel("9999999");
    EXPECT_NO_THROW(UUILogCollect::Instance()->WriteToFile("lost"));
    EXPECT_FALSE(Files::Exists(Path()));
}

TEST_F(ErrorLogTest, GraveFailuresAreReportedWhileBothSwitchesAreOn) {
    StartOnChannel("0000843");
    // Logs the same two messages each time, so the three checks differ just in the switches. The
    // grave one is of the Info kind, which shows that its text decides and not its kind.
    const auto reports = [this] {
        Log::Error("harmless");
        WriteTraced(LogKind::Info, "OutOfMemoryException", "StackOverflowException");
        return TakeCalls("recordErrorLog");
    };
    EXPECT_THAT(reports(), IsEmpty());
    ULogPageManager::Instance().isNewSDK = true;
    EXPECT_THAT(reports(), ElementsAre("recordErrorLog(OutOfMemoryException=>StackOverflowException\n)"));
    // The second switch comes from the server's answer, and 0 turns reporting off while the first
    // is still on.
    Send("SDKLinkUI", "onGotPackageListData", R"({"status": 1, "param": {"logCollect": 0}})");
    EXPECT_THAT(reports(), IsEmpty());
}

}  // namespace

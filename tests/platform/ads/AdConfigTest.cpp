/*
 * Feeds the ads module different configuration answers and checks the results: the units it asks
 * the SDK to load, the settings PushDataManager holds and the failures it logs. Most tests build a
 * JSON text with Pool and Config, deliver it with Configure and read the resulting batches with
 * TakeLoads. Tests that try several answers call Relaunch between them, so whatever carries over
 * from one to the next must come from storage.
 */
#include "engine/io/Store.h"
#include "platform/ads/AdsTest.h"
#include "platform/ads/PushDataManager.h"

using engine::Java;
using engine::Json;
using JavaClasses::kAds;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class AdConfigTest : public AdsTest {
protected:
    // The fields between the bars are channel, appId, appKey, unit id, unit type, limit and ECPM.
    // Here the key is empty, the type is 1, the limit is 9 and the ECPM is 1.
    static std::string OneVideo(const std::string& id) {
        return Config(Pool(AdType::Video, {"net|app||" + id + "|1|9|1"}));
    }
};

TEST_F(AdConfigTest, UnitsTravelToTheSdkTrimmedAndWithTheirReturnRecord) {
    // Each of the seven fields is padded with blanks that must not reach the SDK, and the eighth
    // field is dropped. The "revert" object is the record the SDK hands back with its events; its
    // "pool" is the number of the pool, the same 1 that "LoadAd" gets as its first argument.
    Configure(Config(Pool(AdType::Video, {" net | app | key | a | 3 | 5 | 2.5 |ignored"})));
    const auto loads = TakeRawCalls("LoadAd");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].Int(0), 1);
    EXPECT_EQ(loads[0].Text(1), Json::Parse(R"([{
        "channel": "net", "type": 3, "appId": "app", "appKey": "key", "unit": "a", "bottom": false, "bgColor": "",
        "revert": {"channel": "net", "ecpm": 2.5, "limit": 5, "unitType": 3, "appId": "app", "appKey": "key",
                   "unit": "a", "pool": 1}}])")
                                    ->Dump());
}

TEST_F(AdConfigTest, UnusableUnitsAndPoolsAreSkipped) {
    // "short" has six fields where seven are needed. An unreadable limit drops a unit just as a
    // limit of 0 does, but an unreadable ECPM does not: "priceless" is kept and ranks behind
    // "good" with its ECPM of 1.
    const Texts units = {"",
                         "no separator",
                         "net|app||short|1|9",
                         " |app||nameless|1|9|1",
                         "net|app||typeless|-1|9|1",
                         "absent|app||unoffered|1|9|1",
                         "net|app||zero|1|0|1",
                         "net|app||wordy|1|many|1",
                         "net|app||priceless|1|9|dear",
                         "net|app||good|1|9|1"};
    // Three faulty pools come before the good one: a number, an object without "pool_type" and one
    // without "ad_detail". The single pool in copyAds shows that they are passed over without
    // stopping the parse.
    Configure(Config(R"(7, {"ad_detail": ["net|app||lost|1|9|1"]}, {"pool_type": 0}, )" + Pool(AdType::Video, units)));
    EXPECT_THAT(TakeLoads(), ElementsAre("good+priceless"));
    EXPECT_EQ(PushDataManager::copyAds().size(), 1u);
}

TEST_F(AdConfigTest, PoolsOfOneTypeMergeAndLaterSettingsWin) {
    // The merged pool is ordered by ECPM (30, 7, 1), not by the order of the entries. For site 7
    // the later entry wins, although it names the site as text. Its limit of 5.5 is no whole
    // number and leaves maxPlayTimeOneDay at 0, and the entry without a site is not filed under 0.
    Configure(Config(Pool(AdType::Video, {"net|app||low|1|9|1", "net|app||top|1|9|30"}, R"("pos_control": "none",)") +
                         "," + Pool(AdType::Video, {"net|app||mid|1|9|7"}, R"("pos_control": " -2 ",)"),
                     R"({"site": 7, "rate": 1}, {"site": "7", "rate": "40", "limit": 5.5}, {"rate": 3}, "text")"));
    EXPECT_THAT(TakeLoads(), ElementsAre("top+mid+low"));
    EXPECT_EQ(PushDataManager::getPosStr(AdType::Video), "-2");
    const AdCoverParam* setting = PushDataManager::findConvertParam(7);
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->mPushRate, 40);
    EXPECT_EQ(setting->maxPlayTimeOneDay, 0);
    EXPECT_FALSE(PushDataManager::findConvertParam(0));
}

TEST_F(AdConfigTest, AUnitTypeThatIsNoNumberEndsTheParseBeforeAnyLoad) {
    // The video pool is parsed before the bad unit is met, so its details stay in PushDataManager.
    // Yet no load starts, because loading begins only after the whole parse has succeeded.
    Configure(Config(Pool(AdType::Video, {"net|app||a|1|9|1"}) + "," + Pool(AdType::AD, {"net|app||b|video|9|1"})));
    EXPECT_THAT(TakeLoads(), IsEmpty());
    EXPECT_TRUE(PushDataManager::findAdDetail(AdType::Video, "net", "a"));
    EXPECT_EQ(CountLogged("解析广告配置报错: "), 1);
    EXPECT_THAT(TakeCalls("sendLTLog"), ElementsAre(StartsWith("sendLTLog(AdConfig, -1, 0, e2:")));
}

TEST_F(AdConfigTest, AnEmptyAnswerFallsBackOnTheCacheAndThenOnTheDefault) {
    // The default must be defined before Configure, since it is looked up while the empty answer
    // is being handled.
    const auto startWith = [this](const std::string& answer) {
        Relaunch();
        Java::DefineConstant(kAds, "getDefaultAdConfig", OneVideo("default"));
        Configure(answer);
        return TakeLoads();
    };
    EXPECT_THAT(startWith(""), ElementsAre("default"));
    EXPECT_THAT(startWith(OneVideo("served")), ElementsAre("served"));
    EXPECT_THAT(startWith(""), ElementsAre("served"));
    // Status 0 is cached like any other answer. The empty answer after it therefore finds "off" in
    // the cache and never gets as far as the default.
    EXPECT_THAT(startWith(R"({"status": 0})"), IsEmpty());
    EXPECT_THAT(startWith(""), IsEmpty()) << "ads stay switched off";
}

TEST_F(AdConfigTest, EmptyAnswersAreRetriedEveryHalfMinuteUpToThreeRequests) {
    // Configure answers the first request; the loop answers the second and third. Each retry comes
    // between 29.5 and 30.5 seconds after the empty answer, and AnswerConfigRequest throws unless
    // exactly one request was made.
    Configure("");
    for (int retry = 0; retry < 2; ++retry) {
        Wait(29.5f);
        EXPECT_THAT(TakeCalls("getAdConfig"), IsEmpty());
        Wait(1.0f);
        AnswerConfigRequest("");
    }
    // The third empty answer is not reported at once. The single "empty" report appears during the
    // wait that follows, in place of a fourth request.
    EXPECT_THAT(TakeCalls("sendLTLog"), IsEmpty());
    Wait(90.0f);
    EXPECT_THAT(TakeCalls("getAdConfig"), IsEmpty());
    EXPECT_THAT(TakeCalls("sendLTLog"), ElementsAre("sendLTLog(AdConfig, -1, 0, empty, )"));
}

TEST_F(AdConfigTest, AnUnusableAnswerMeansNoAdsAndNoRetry) {
    for (const std::string answer : {"<html>", "[1]", R"({"status": 1, "data": "x", "coverParam": 4})",
                                     R"({"status": 2, "data": [{"pool_type": 1, "ad_detail": []}]})"}) {
        SCOPED_TRACE(answer);
        Relaunch();
        Configure(answer);
        // 31 seconds is just past the half minute after which an empty answer would be retried.
        Wait(31.0f);
        EXPECT_THAT(TakeCalls("getAdConfig"), IsEmpty());
        EXPECT_EQ(Request(kRewarded), AdStatus::NO_CONFIG);
        // The text is cached exactly as it came, even when nothing in it can be used.
        EXPECT_EQ(engine::Store::GetString("ad_config_cache_pre"), answer);
    }
}

TEST_F(AdConfigTest, AFailureWhileHandlingTheAnswerIsReported) {
    // The empty answer leads to the default configuration, and that lookup now fails. The report
    // carries "e1:", whereas a failure while parsing carries "e2:".
    Break(kAds, "getDefaultAdConfig");
    Configure("");
    EXPECT_THAT(TakeCalls("sendLTLog"), ElementsAre(StartsWith("sendLTLog(AdConfig, -1, 0, e1:")));
}

TEST_F(AdConfigTest, OnlyTheFirstAnswerToARequestCounts) {
    StartSdks();
    // The request names the node that waits for its answer. That node must be gone after the first
    // answer, so that later ones find no receiver.
    const std::string receiver = TakeRawCalls("getAdConfig").at(0).Text(0);
    EXPECT_THAT(receiver, StartsWith("getADConfig_Result_Callback_"));
    Java::Send(receiver, "OnResult", OneVideo("first"));
    Send(receiver, "OnResult", OneVideo("same frame"));
    Send(receiver, "OnResult", OneVideo("later"));
    EXPECT_THAT(TakeLoads(), ElementsAre("first"));
    EXPECT_EQ(PushDataManager::copyAds()[AdType::Video].size(), 1u);
    EXPECT_FALSE(engine::Node::Find(receiver));
}

}  // namespace

/*
 * Checks which units of a pool are loaded, in what order, and what happens when a load succeeds,
 * fails or never ends. Each test sets up one pool with ConfigurePool, reads the requested batches
 * with TakeLoads and answers them with Event. Since Wait moves the clock, the half-minute rest and
 * the one-minute time-out can be tested to within a second. The last two tests cover banners and
 * opening ads, which follow rules of their own.
 */
#include "platform/ads/AdsTest.h"
#include "platform/ads/LoaderManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WaterfallTest : public AdsTest {
protected:
    /// Units named by the letters of `ids`, in falling order of ECPM.
    void ConfigurePool(AdType type, std::string_view ids, const std::string& settings = {},
                       const std::string& network = "net") {
        Texts units;
        // The ECPM falls with the letter: 'z' - 'a' gives 25 for "a" and 21 for "e". "a" is
        // therefore the best unit in whatever order the ids are written.
        for (const char id : ids)
            units.push_back(engine::Format("{0}|app||{1}|{2}|99|{3}", network, id, type, 'z' - id));
        Configure(Config(Pool(type, units, settings)));
    }

    /// Fails every load for five minutes, and answers how many there were.
    int FailAllLoads() {
        int failures = 0;
        // Ten rounds of 31 seconds make 310. Each is longer than the half minute a failed unit
        // rests, so any unit still allowed a retry gets it.
        for (int round = 0; round < 10; ++round) {
            for (const std::string& unit : TakeLoads()) {
                Event("onLoadFail", unit);
                ++failures;
            }
            Wait(31.0f);
        }
        return failures;
    }
};

TEST_F(WaterfallTest, KeepsTheThreeBestUnitsLoadedAndShowsTheBest) {
    ConfigurePool(AdType::Video, "edcba");
    EXPECT_THAT(TakeLoads(), ElementsAre("a+b+c"));
    // The successes arrive out of order; the unit shown must still be the one with the highest
    // ECPM and not the first to be ready.
    for (const char* unit : {"c", "a", "b"}) Event("onLoadSuccess", unit);
    Wait(125.0f);
    EXPECT_THAT(TakeLoads(), IsEmpty()) << "the results have stopped the time-outs";

    Request(kRewarded);
    EXPECT_EQ(TakeShown(), "a");
    Event("onPlaySuccess", "a");
    // The play result alone loads nothing. Only the close does, and the batch then holds "a" again
    // with "d" and "e", which had not been asked for before.
    EXPECT_THAT(TakeLoads(), IsEmpty());
    Event("onClose", "a");
    EXPECT_THAT(TakeLoads(), ElementsAre("a+d+e"));
}

TEST_F(WaterfallTest, AFailedUnitSitsOutHalfAMinuteWhileTheNextIsTried) {
    // A batch size of 0 still loads one unit at a time.
    ConfigurePool(AdType::Video, "abc", R"("batchSize": 0,)");
    EXPECT_THAT(TakeLoads(), ElementsAre("a"));
    Event("onLoadFail", "a");
    EXPECT_THAT(TakeCalls("sendLTLog"), ElementsAre("sendLTLog(net, 1, 0, 9_why, a)"));
    EXPECT_THAT(TakeLoads(), ElementsAre("b"));
    Wait(29.0f);
    Event("onLoadFail", "b");
    EXPECT_THAT(TakeLoads(), ElementsAre("c"));
    // "a" has now rested for 31 seconds but "b" for only 2, so when "c" fails the waterfall goes
    // back to "a".
    Wait(2.0f);
    Event("onLoadFail", "c");
    EXPECT_THAT(TakeLoads(), ElementsAre("a"));
}

TEST_F(WaterfallTest, ALoadTimesOutAfterAMinuteButItsLateSuccessCounts) {
    ConfigurePool(AdType::Video, "ab", R"("batchSize": 1,)");
    Wait(59.5f);
    EXPECT_THAT(TakeLoads(), ElementsAre("a"));
    // After 60.5 seconds "a" has timed out and "b" is tried, but neither is ready yet.
    Wait(1.0f);
    EXPECT_THAT(TakeLoads(), ElementsAre("b"));
    EXPECT_EQ(Request(kRewarded), AdStatus::NO_READY);

    // The late success makes "a" ready and also sets its count of failures back to 0.
    Event("onLoadSuccess", "a");
    const AdUnit ready = LoaderManager::getReadyAd(AdType::Video);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->mAdUnitID, "a");
    EXPECT_EQ(LoaderManager::mLoader().getLoadFailTimes(*ready), 0);
}

TEST_F(WaterfallTest, AUnitIsGivenUpAtItsRetryLimit) {
    const struct {
        const char* network;
        const char* settings;
        int attempts;
    } cases[] = {{"net", "", 3}, {"net", R"("retryTimes": 1,)", 1}, {"huaweiad", R"("retryTimes": 4,)", 2}};
    for (const auto& [network, settings, attempts] : cases) {
        Relaunch();
        ConfigurePool(AdType::Video, "a", settings, network);
        EXPECT_EQ(FailAllLoads(), attempts) << network << " " << settings;
    }
}

TEST_F(WaterfallTest, ASuccessReportedTwiceLoadsOneAd) {
    ConfigurePool(AdType::Video, "a");
    FinishLoads();
    Event("onLoadSuccess", "a");
    EXPECT_EQ(Request(kRewarded), AdStatus::PLAYING);
    // The wait takes us past the play lock, so NO_READY means that there is no second ad and not
    // that the pool is busy.
    Wait(3.1f);
    EXPECT_EQ(Request(kRewarded), AdStatus::NO_READY);
}

TEST_F(WaterfallTest, APoolsFirstLoadIsReportedOncePerInstallation) {
    // The second round starts from the same storage, so the first hit is not reported again, while
    // "loaded" is still logged. In the first round the hit belongs to the pool: "b" sets it off
    // and "a" adds none.
    for (const Texts& expected : {Texts{"sendFirebaseLog(Video_FirstHit, 1)"}, Texts{}}) {
        Relaunch();
        ConfigurePool(AdType::Video, "ab");
        TakeLoads();
        Event("onLoadSuccess", "b");
        Event("onLoadSuccess", "a");
        EXPECT_EQ(TakeCalls("sendFirebaseLog"), expected);
        EXPECT_THAT(TakeCalls("sendLTLog"), Contains("sendLTLog(net, 1, 0, loaded, b)"));
    }
}

TEST_F(WaterfallTest, ARequestedBannerShowsOnceLoadedAndStaysReady) {
    ConfigurePool(AdType::Banner, "ab", R"("batchSize": 1,)");
    // The banner is refused for now, but the request is kept with its position, colour and place.
    // The first banner to load is then shown with all three.
    EXPECT_EQ(LAdsAPI::ShowBanner(5, "ff102030", true, [](bool) {}), AdStatus::NO_READY);
    FinishLoads();

    const auto shows = TakeRawCalls("ShowAd");
    ASSERT_EQ(shows.size(), 1u);
    const engine::Json unit = engine::Json::Parse(shows[0].Text(1)).value();
    EXPECT_EQ(shows[0].Int(0), 5);
    EXPECT_EQ(unit["bgColor"].AsString(), "ff102030");
    EXPECT_TRUE(unit["bottom"].AsBool());
    // For other kinds a close uses up the ad and loads again. A banner stays ready, so nothing is
    // requested.
    Event("onClose", "a");
    EXPECT_TRUE(LoaderManager::getReadyAd(AdType::Banner));
    EXPECT_THAT(TakeLoads(), IsEmpty());
}

TEST_F(WaterfallTest, OpeningAdsAreNotReloadedAfterAResultOrAClose) {
    ConfigurePool(AdType::OpenScreen, "ab", R"("batchSize": 1,)");
    EXPECT_THAT(TakeLoads(), ElementsAre("a"));
    Event("onLoadFail", "a");
    Event("onClose", "a");
    // 61 seconds outlast both the rest after a failure and the time-out, and "b" is still untried,
    // so only the pool's type can be holding back a new load.
    Wait(61.0f);
    EXPECT_THAT(TakeLoads(), IsEmpty());
}

}  // namespace

/*
 * Checks what happens between a request for an ad and its answer: whether the ad is shown or
 * refused, who is told, and what is counted and stored. Most tests load both pools with
 * ConfigureAndLoad, then call Request and send the SDK's events one at a time, or let Watch run a
 * whole play. Play counts are stored under the date, so tests move the clock with NextDay or start
 * anew with Relaunch to see what lasts. The final tests cover VRXSDK, which sits on top of
 * LAdsAPI, and the editor, where no SDK is called.
 */
#include "engine/base/Strings.h"
#include "engine/io/Store.h"
#include "platform/ads/AdsTest.h"
#include "platform/publisher/VRXSDK.h"

using engine::Java;
using engine::Store;
using JavaClasses::kAds;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ShowDecisionTest : public AdsTest {
protected:
    /// The video "v" and the interstitial "i".
    static std::string BothPools(const std::string& positions = {}) {
        // Both limits are 99, so that a used-up unit never gets in the way of the rule being
        // tested.
        return Config(Pool(AdType::Video, {"net|app||v|1|99|1"}) + "," + Pool(AdType::AD, {"net|app||i|0|99|1"}),
                      positions);
    }

    void NextDay() { Host().SetTime(Host().Time().AddDays(1)); }

    /// The milestone events sent since the last call.
    Texts TakeMilestones() {
        Texts names;
        for (const engine::JavaCall& call : TakeRawCalls("sendFacebookLog")) {
            // Milestones are sent with an empty second text, while the ordinary reports carry a
            // detail there.
            if (call.Text(1).empty()) names.push_back(call.Text(0));
        }
        return names;
    }
};

TEST_F(ShowDecisionTest, EveryRefusalAnswersAtOnceAndIsReported) {
    const auto expectRefusal = [this](int position, AdStatus status, const std::string& report) {
        // Calls left from earlier steps are dropped first, so the exact lists below hold only what
        // this request caused. "sendF" matches the Facebook and the Firebase log but not
        // "sendLTLog".
        TakeCalls();
        EXPECT_EQ(Request(position), status) << report;
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false)) << report;
        EXPECT_THAT(TakeCalls("sendF"),
                    ElementsAre("sendFacebookLog(" + report + ")", "sendFirebaseLog(" + report + ")"));
        EXPECT_EQ(TakeShown(), "");
    };
    StartSdks();
    expectRefusal(kRewarded, AdStatus::NO_CONFIG, "VideoRequest, no_data");
    EXPECT_THAT(TakeCalls("sendLTLog"), IsEmpty());

    Relaunch();
    // Position 2 is left out and so gets NO_ADVANCE, while position 4 is known but has rate 0 and
    // gets RATE_SKIP. Position 3 has no limit of its own, which allows one play a day, so the
    // request after Watch is refused.
    Configure(BothPools(R"({"site": 3, "rate": 100}, {"site": 4, "rate": 0})"));
    // The result is not needed, but taking the loads stores the record that Event needs for "i".
    TakeLoads();
    expectRefusal(kInterstitial, AdStatus::NO_READY, "ScreenAdRequest, no_ready");
    Event("onLoadSuccess", "i");
    expectRefusal(2, AdStatus::NO_ADVANCE, "ScreenAdRequest, no_advance");
    expectRefusal(4, AdStatus::RATE_SKIP, "ScreenAdRequest, no_rate");
    EXPECT_EQ(Watch(kInterstitial), "i");
    answers.clear();
    expectRefusal(kInterstitial, AdStatus::PALY_TIMES_LIMIT, "ScreenAdRequest, limit");
}

TEST_F(ShowDecisionTest, AShownAdAnswersOnceWithItsPlayResult) {
    ConfigureAndLoad(BothPools());
    TakeCalls();
    // PLAYING is the status of a request that has just shown its ad, and also of one that the play
    // lock refuses. Tests tell the two apart with TakeShown.
    EXPECT_EQ(Request(-5), AdStatus::PLAYING);
    Event("onStartShow", "v");
    // Neither the long wait nor the close may answer the request; a play result that comes after
    // the close still does.
    Wait(200.0f);
    Event("onClose", "v");
    EXPECT_THAT(answers, IsEmpty()) << "only the play result answers";

    Event("onPlaySuccess", "v");
    EXPECT_THAT(TakeCalls("sendLTLog"), ElementsAre("sendLTLog(net, 1, -5, VideoRequest, play)",
                                                    "sendLTLog(net, 1, -5, Video, v)", "sendLTLog(net, 1, -5, 1, v)"));
    EXPECT_THAT(TakeCalls("sendFirebaseLog"),
                ElementsAre("sendFirebaseLog(VideoRequest, play)", "sendFirebaseLog(VideoPlaySuccess, net)",
                            "sendFirebaseLog(VideoPlaySuccess_net, )"));
    // A finished play is counted twice: for the unit, under its pool, app and id, and for the
    // position. Both keys hold the day, so a new day starts from zero.
    EXPECT_EQ(Store::GetInt("2026-01-15_pushitem_Video_app_v"), 1);
    EXPECT_EQ(Store::GetInt("position_-5_2026-01-15"), 1);
    // The repeated result finds no request waiting, so `answers` still holds one entry.
    Event("onPlaySuccess", "v");
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(ShowDecisionTest, EventsThatNameNoKnownUnitAnswerNobody) {
    ConfigureAndLoad(BothPools());
    Request(kRewarded);
    // The texts range from no JSON at all to a proper record with a pool that does not exist or a
    // channel that does not match. Each is sent with every method, and the request for "v" must
    // stay open throughout.
    for (const char* text : {"", "oops", "[1]", R"({"revert": 3, "code": "x", "msg": []})", R"({"revert": {}})",
                             R"({"revert": {"channel": "net", "unit": "v", "pool": 2147483647}})",
                             R"({"revert": {"channel": "other", "unit": "v", "pool": 1}})"}) {
        for (const char* method : {"onLoadSuccess", "onLoadFail", "onStartShow", "onPlaySuccess", "onPlayFail",
                                   "onClose", "onSomethingNew"}) {
            Send("__dynamic_event__", method, text);
        }
    }
    // "i" is a known unit, but it is not the one being shown, so its success must not reward the
    // request for "v".
    Event("onPlaySuccess", "i");
    EXPECT_THAT(answers, IsEmpty());
    Event("onPlayFail", "v");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(Store::HasKey("position_-1_2026-01-15"));
}

TEST_F(ShowDecisionTest, AShowThatFailsAnswersFalseAndIsForgotten) {
    ConfigureAndLoad(BothPools());
    Break(kAds, "ShowAd");
    EXPECT_EQ(Request(kRewarded), AdStatus::ERROR);
    EXPECT_THAT(TakeCalls("sendFacebookLog"), ElementsAre("sendFacebookLog(VideoRequest, error)"));
    // The failed show has already answered false and dropped the request, so this late success
    // must not answer again.
    Event("onPlaySuccess", "v");
    EXPECT_THAT(answers, ElementsAre(false));

    int calls = 0;
    // The counter is raised before the throw. A count of 1 shows that a callback which throws is
    // not called a second time, and the error is logged as one problem.
    const auto throwing = [&calls](bool) { throw std::runtime_error(engine::ToText(++calls)); };
    EXPECT_EQ(LAdsAPI::ShowAd(kInterstitial, throwing), AdStatus::ERROR);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(ShowDecisionTest, ThePlayLockHoldsOnePoolForThreeSeconds) {
    ConfigureAndLoad(BothPools(R"({"site": 3, "rate": 100})"));
    Request(kRewarded);
    EXPECT_EQ(TakeShown(), "v");
    Event("onPlayFail", "v");
    Event("onClose", "v");
    // With a fresh ad loaded, the refusal below can only come from the lock and not from a lack of
    // ads.
    FinishLoads();
    Wait(2.7f);
    EXPECT_EQ(Request(kRewarded), AdStatus::PLAYING);
    EXPECT_EQ(TakeShown(), "");
    EXPECT_THAT(answers, ElementsAre(false, false));
    Request(kInterstitial);
    EXPECT_EQ(TakeShown(), "i");
    // That makes 3.1 seconds since the show. The request refused at 2.7 seconds has not prolonged
    // the lock, and the interstitial in between was free because each pool has its own.
    Wait(0.4f);
    Request(kRewarded);
    EXPECT_EQ(TakeShown(), "v");
}

TEST_F(ShowDecisionTest, APositionAllowsOneMorePlayThanItsLimitEachDay) {
    ConfigureAndLoad(BothPools(R"({"site": 3, "rate": 100, "limit": 2}, {"site": -2})"));
    EXPECT_EQ(Watch(kInterstitial, false), "i") << "which does not count";
    for (int played = 0; played < 3; ++played) {
        // canPlayToday is stricter by one than the request itself. With a limit of 2 it says true,
        // true, false before the three plays, yet the third play still goes ahead and only the
        // fourth is refused.
        EXPECT_EQ(LAdsAPI::canPlayToday(kInterstitial, AdType::AD), played < 2);
        EXPECT_EQ(Watch(kInterstitial), "i");
    }
    EXPECT_EQ(Request(kInterstitial), AdStatus::PALY_TIMES_LIMIT);

    // Without a "limit" the position counts as having limit 0, and by the same rule that allows
    // one play.
    EXPECT_EQ(Watch(-2), "v");
    EXPECT_EQ(Request(-2), AdStatus::PALY_TIMES_LIMIT);
    EXPECT_TRUE(VRXSDK::checkCanDisplayVideoEnter(-2)) << "the entry check ignores the limits of rewarded positions";

    NextDay();
    EXPECT_EQ(Watch(kInterstitial), "i");
    EXPECT_EQ(Watch(-2), "v");
}

TEST_F(ShowDecisionTest, AUsedUpUnitReturnsAfterMidnightUnlessTheRunBeganWithoutIt) {
    // Each unit may be played once a day, and "best" comes first because of its ECPM of 9.
    const std::string config = Config(Pool(AdType::Video, {"net|app||best|1|1|9", "net|app||next|1|1|1"}));
    ConfigureAndLoad(config);
    EXPECT_EQ(Watch(kRewarded), "best");

    // "best" is used up when this run begins and so is left out of it altogether. Once "next" is
    // used up too, nothing remains to offer.
    Relaunch();
    ConfigureAndLoad(config);
    EXPECT_EQ(Watch(kRewarded), "next");
    EXPECT_FALSE(VRXSDK::checkCanDisplayVideoEnter(kRewarded));
    EXPECT_EQ(Request(kRewarded), AdStatus::NO_READY);

    NextDay();
    EXPECT_TRUE(VRXSDK::checkCanDisplayVideoEnter(kRewarded));
    // The new day makes "next" usable again, but it still has to be loaded; the wait gives the
    // loader time to ask for it. "best" stays out until another launch.
    Wait(60.0f);
    FinishLoads();
    EXPECT_EQ(Watch(kRewarded), "next");
}

TEST_F(ShowDecisionTest, TheRateIsTheShareOfInterstitialsLetThrough) {
    Configure(BothPools(R"({"site": 1, "rate": 0}, {"site": 2, "rate": 25}, {"site": 3, "rate": 100})"));
    const auto passesOf400 = [this](int position) {
        int passes = 0;
        // No load has been reported, so a request that passes the rate shows nothing and uses up
        // no play. That allows 400 in a row.
        for (int request = 0; request < 400; ++request) passes += Request(position) != AdStatus::RATE_SKIP;
        return passes;
    };
    EXPECT_EQ(passesOf400(1), 0);
    // A quarter of 400 is 100, with a standard deviation of about 8.7. The margin of 35 is four
    // times that, so chance alone hardly ever fails the test.
    EXPECT_NEAR(passesOf400(2), 100, 35);
    EXPECT_EQ(passesOf400(3), 400);
}

TEST_F(ShowDecisionTest, AVipGetsOnlyRewardedVideosAndIsAskedOncePerInstallation) {
    // In the second round the SDK answers false, yet the player is still a VIP: the first answer
    // was stored and outlives the relaunch.
    for (const bool sdkAnswer : {true, false}) {
        Relaunch();
        Java::DefineConstant(kAds, "checkIsVIP", sdkAnswer);
        ConfigureAndLoad(BothPools(R"({"site": 3, "rate": 100})"));
        EXPECT_EQ(Request(kInterstitial), AdStatus::VIP);
        EXPECT_EQ(Watch(kRewarded), "v");
    }
}

TEST_F(ShowDecisionTest, ThePositionListDecidesWhereVideosAreOffered) {
    // An empty list means every position, as "all" does, and blanks around entries are ignored. A
    // word among the numbers counts as position 0, so "-2,word" offers -2 and 0.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"", {-3, -2, -1, 0}}, {" all ", {-3, -2, -1, 0}}, {"none", {}}, {"-3, -1", {-3, -1}}, {"-2,word", {-2, 0}}};
    for (const auto& [list, expected] : cases) {
        Relaunch();
        // No load is reported here, so an entry can be offered before its video is ready.
        Configure(Config(Pool(AdType::Video, {"net|app||v|1|9|1"}, R"("pos_control": ")" + list + "\",")));
        std::vector<int> offered;
        for (int position = -3; position <= 0; ++position) {
            if (VRXSDK::checkCanDisplayVideoEnter(position)) offered.push_back(position);
        }
        EXPECT_EQ(offered, expected) << list;
    }
}

TEST_F(ShowDecisionTest, HammeredRequestsReachTheLtLogOnlyAfterAPause) {
    Configure(BothPools());
    // The first request is reported and the next three are not, although they come 0, 1 and 1
    // second apart. After two quiet seconds the fifth is reported again. Firebase gets every one
    // of them.
    for (const auto& [pause, sent] : {std::pair{0.2f, 1u}, {0.0f, 0u}, {1.0f, 0u}, {1.0f, 0u}, {2.0f, 1u}}) {
        Wait(pause);
        Request(kRewarded);
        EXPECT_EQ(TakeCalls("sendLTLog").size(), sent);
        EXPECT_EQ(TakeCalls("sendFirebaseLog").size(), 1u);
    }
}

TEST_F(ShowDecisionTest, FailingReportsDoNotCostTheRewardOrTheCount) {
    // The reports are broken before anything starts, so each one on the way to the reward fails.
    // The player must still be answered true and the play counted.
    for (const char* method : {"sendLTLog", "sendFirebaseLog", "sendFacebookLog"}) Break(kAds, method);
    ConfigureAndLoad(BothPools());
    EXPECT_EQ(Watch(kRewarded), "v");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Store::GetInt("position_-1_2026-01-15"), 1);
}

TEST_F(ShowDecisionTest, MilestonesCountRewardedVideosOfTheFirstDay) {
    const std::string config =
        Config(Pool(AdType::Video, {"Facebook|app||v|1|99|1"}) + "," + Pool(AdType::AD, {"net|app||i|0|99|1"}),
               R"({"site": 3, "rate": 100})");
    ConfigureAndLoad(config);
    // An interstitial and a video that was broken off come first, and neither may count: the first
    // milestone still falls on the third video watched to its end.
    Watch(kInterstitial);
    Watch(kRewarded, false);
    std::map<int, Texts> sent;
    for (int video = 1; video <= 9; ++video) {
        Watch(kRewarded);
        // Milestones are taken after each video, so the map shows exactly which video sent them.
        // The unit's channel is "Facebook", and the "FBCount" names appear beside the general
        // ones.
        if (const Texts names = TakeMilestones(); !names.empty()) sent[video] = names;
    }
    EXPECT_EQ(sent, (std::map<int, Texts>{{3, {"VideoFirstDayFBCount_3", "VideoLike"}},
                                          {5, {"VideoFirstDayFBCount_5"}},
                                          {7, {"VideoFirstDayFBCount_7", "VideoFirstDayCount_7"}}}));

    // The relaunch comes 13 hours later. The stored date of the first start must not move with it,
    // and this video sends no milestone.
    Relaunch(13 * 3600);
    ConfigureAndLoad(config);
    EXPECT_EQ(Watch(kRewarded), "v");
    EXPECT_THAT(TakeMilestones(), IsEmpty());
    EXPECT_EQ(Store::GetString("firstEnterGameTime"), "2026-01-15");
}

TEST_F(ShowDecisionTest, ThePublisherLayerTurnsAnswersIntoKindsAndCodes) {
    using Result = std::tuple<bool, PushType, AdPlayResultCode>;
    std::vector<Result> results;
    const auto show = [&results](int position) {
        VRXSDK::ShowAdAndVideo(position, [&results](bool success, PushType kind, AdPlayResultCode code, int) {
            results.emplace_back(success, kind, code);
        });
    };
    ConfigureAndLoad(BothPools());
    // Position 3 has no setting, so the interstitial is refused and answers false at once, with no
    // event from the SDK.
    show(kInterstitial);
    show(kRewarded);
    Event("onPlaySuccess", "v");
    // With the test switch on, the request succeeds without any event. Its code is 未知 and not 成功,
    // which tells it from a real play.
    VRXSDK::Statics().test = true;
    show(kRewarded);
    EXPECT_THAT(results, ElementsAre(Result{false, PushType::AD, AdPlayResultCode::未知},
                                     Result{true, PushType::Video, AdPlayResultCode::成功},
                                     Result{true, PushType::Video, AdPlayResultCode::未知}));
}

TEST_F(ShowDecisionTest, InTheEditorEveryAdSucceedsUnseen) {
    RelaunchOn(engine::Runtime::Editor);
    StartSdks();
    EXPECT_TRUE(VRXSDK::checkCanDisplayVideoEnter(kRewarded));
    // READY is the editor's own status for success. No ad is loaded, no configuration is
    // requested, and the callback gets true straight away.
    EXPECT_EQ(Request(kRewarded), AdStatus::READY);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace

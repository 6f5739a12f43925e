/*
 * Plays rewarded videos through the whole game and checks the three things a player notices: the
 * answer, the tip and the music. A request silences the music and ends in one of two callbacks,
 * which append to a shared string, or in a tip alone when the position is not on offer. The music
 * must come back after each outcome, but not while the window is out of focus. A last test walks
 * through the map and the shop and checks the page reported to analytics.
 */
#include "data/DataManager.h"
#include "engine/host/Java.h"
#include "platform/JavaClasses.h"
#include "platform/SDKManager.h"
#include "platform/USDKUtils.h"
#include "screens/MapTest.h"
#include "support/Music.h"

namespace {

/// The whole game, with videos on offer at position -1 only, and no interstitials.
class PlayVideoTest : public MapTest {
protected:
    void SetUp() override {
        // The configuration is written before the title starts the game, as it is read on the way
        // there. A test that changes it later has to restart.
        WriteContent("Offline/AdConfig.json", R"({"status": 1,
            "data": [{"pool_type": 1, "pos_control": "-1", "ad_detail": ["local|app||unit|1|9|1"]}]})");
        ToTitle();
        Wait(1.0f);
    }

    // Answers are joined without a separator, so two failures read "failedfailed". The two steps
    // give an immediate refusal time to arrive.
    void Play(VideoType position) {
        SDKManager::Instance().PlayVideo(
            position, [this] { answers += "paid"; }, [this] { answers += "failed"; });
        Step(2);
    }

    std::string Tip() const {
        const auto tips = At("UIScene/_TipRoot")->GetAllInChildren<engine::Text>();
        // Tips can pile up, and the last one belongs to the latest request.
        return tips.empty() ? "" : tips.back()->GetText();
    }

    std::string answers;
};

TEST_F(PlayVideoTest, TheGameIsSilentUntilAWatchedVideoPays) {
    Play(VideoType::NORMAL_WinUI);
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_TRUE(WaitUntil([this] { return !answers.empty(); }));
    EXPECT_EQ(answers, "paid");
    EXPECT_EQ(Tip(), "");
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(PlayVideoTest, AVideoStandsStillWhileTheWindowHasNoFocusAndTheSoundWaitsForItsEnd) {
    Play(VideoType::NORMAL_WinUI);
    // One second of five leaves 4, ten seconds without focus change nothing, and one more second
    // with focus leaves 3.
    Drive("wait 1\nexpect AdView/Countdown 4\nfocus off\nwait 10\nexpect AdView/Countdown 4");
    EXPECT_EQ(answers, "");
    Drive("focus on\nwait 1\nexpect AdView/Countdown 3");
    // Regaining focus normally gives the sound back, but here the video is still running and must
    // keep it off.
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_TRUE(WaitUntil([this] { return !answers.empty(); }));
    EXPECT_EQ(answers, "paid");
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(PlayVideoTest, APositionThatIsNotOnOfferOnlyShowsATip) {
    Play(VideoType::NORMAL_购买界面);
    // Neither callback runs for such a position, so callers cannot count on an answer to each
    // request.
    EXPECT_EQ(answers, "");
    EXPECT_EQ(Tip(), Say("VideoNoOpen"));
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(PlayVideoTest, ARefusedInterstitialFailsWithoutATip) {
    Play(VideoType::INSERT_关卡界面);
    EXPECT_EQ(answers, "failed");
    EXPECT_EQ(Tip(), "");
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(PlayVideoTest, AVideoAskedForJustAfterAnotherIsRefusedAsTooSoonNotAsUnfinished) {
    Play(VideoType::NORMAL_WinUI);
    Drive("wait 1\nback\ngone AdView");
    EXPECT_EQ(Tip(), Say("VideoplayFail"));
    Play(VideoType::NORMAL_WinUI);
    EXPECT_EQ(answers, "failedfailed");
    EXPECT_EQ(Tip(), Say("VideoBuffer"));
    // If both texts were the same, the checks on the tip could not tell the two refusals apart.
    EXPECT_NE(Say("VideoBuffer"), Say("VideoplayFail"));
    EXPECT_TRUE(IsMusicPlaying());

    // The refusal for asking too soon wears off, and after this wait the same request plays.
    Wait(3.0f);
    Play(VideoType::NORMAL_WinUI);
    EXPECT_TRUE(IsShown("AdView"));
}

// A refusal for want of a loaded video is no cool-down: it gets the tip of every other failure.
TEST_F(PlayVideoTest, AVideoAskedForWhileNoneHasLoadedFailsAtOnceWithoutAVideo) {
    WriteContent("Offline/AdConfig.json", R"({"status": 1,
        "data": [{"pool_type": 1, "pos_control": "-1", "ad_detail": ["local|app|fail|unit|1|9|1"]}]})");
    // SetUp has already started the game with the other configuration, so it is started anew to
    // read this one.
    Restart();
    Boot();
    Wait(1.0f);
    Play(VideoType::NORMAL_WinUI);
    EXPECT_EQ(answers, "failed");
    EXPECT_FALSE(IsShown("AdView"));
    EXPECT_EQ(Tip(), Say("VideoplayFail"));
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(PlayVideoTest, AnSdkThatThrowsFailsTheVideoAndGivesTheSoundBack) {
    // The exception replaces the SDK's own answer, so the failure and the return of the sound have
    // to come from the game's side of the call.
    engine::Java::DefineVoid(JavaClasses::kAds, "ShowAd", [](const auto&) { throw engine::JavaError("broken"); });
    Play(VideoType::NORMAL_WinUI);
    EXPECT_EQ(answers, "failed");
    EXPECT_EQ(Tip(), Say("VideoplayFail"));
    EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(PlayVideoTest, AResultThatComesWithoutTheFocusLeavesTheSoundToTheFocusReturn) {
    engine::Java::DefineVoid(JavaClasses::kAds, "ShowAd", [](const auto&) { throw engine::JavaError("broken"); });
    Drive("focus off");
    Play(VideoType::NORMAL_WinUI);
    EXPECT_EQ(answers, "failed");
    Wait(1.0f);
    // The video has already failed, yet the music stays off until the window has the focus again.
    EXPECT_FALSE(IsMusicPlaying());
    Drive("focus on");
    Step();
    EXPECT_TRUE(IsMusicPlaying());
}

using AnalyticsPageTest = MapTest;

TEST_F(AnalyticsPageTest, TheGamesScreensKeepThePageOnTopAndEveryJavaCallIsTaken) {
    ToMap(12);
    // The map's page is remembered so that closing the shop can be checked to bring back the same
    // one.
    const int map = USDKUtils::UCommon::TopChargePageId();
    EXPECT_EQ(map, static_cast<int>(BuyPageId::MenuUI));
    Drive("tap MenuUI/ShopBtn\nuntil ShopUI\nwait 1");
    EXPECT_EQ(USDKUtils::UCommon::TopChargePageId(), static_cast<int>(BuyPageId::shopUI));
    Drive("back\ngone ShopUI");
    EXPECT_EQ(USDKUtils::UCommon::TopChargePageId(), map);
    // These counts cover the whole walk, so a Java call that failed or a message without a
    // receiver on any of these screens shows up here.
    EXPECT_EQ(CountLogged("AndroidJavaException"), 0);
    EXPECT_EQ(CountLogged("nobody takes the Java message"), 0);
}

}  // namespace

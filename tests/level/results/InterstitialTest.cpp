/*
 * Shows a win and an endless result with an ad set to follow each, and checks that music stays
 * silent while the ad is up and plays once it is gone.
 */
#include "level/RunningLevel.h"
#include "level/results/EndlessAccount.h"
#include "level/results/WinUI.h"
#include "support/Music.h"

namespace {

/// Every result is followed by an interstitial.
class ResultInterstitial : public RunningLevel {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the ad settings are in place by
    // then.
    ResultInterstitial() {
        WriteContent("Offline/AdConfig.json", R"({"status": 1,
            "coverParam": [{"site": 3, "rate": 100}, {"site": 4, "rate": 100}],
            "data": [{"pool_type": 0, "ad_detail": ["local|app||unit|0|9|1"]}]})");
    }

    void ExpectSilenceAndThenMusic() {
        Wait(2);
        EXPECT_TRUE(IsShown("AdView"));
        EXPECT_FALSE(IsMusicPlaying());
        Drive("gone AdView\nwait 2");
        EXPECT_TRUE(IsMusicPlaying());
    }
};

TEST_F(ResultInterstitial, TheMusicOfAWinPlaysAfterTheAd) {
    Load();
    WinUI::Show(*Screen().levelMgr, 1, true, Customers());
    ExpectSilenceAndThenMusic();
}

TEST_F(ResultInterstitial, TheMusicOfAnEndlessResultPlaysAfterTheAd) {
    Load();
    EndlessAccount::Show(*Screen().levelMgr, Customers());
    ExpectSilenceAndThenMusic();
}

}  // namespace

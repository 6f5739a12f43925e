#include <set>

#include "data/UDataSupport.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "platform/ServerDataManager.h"
#include "platform/USDKUtils.h"
#include "platform/ads/AdHelper.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr int kDiamonds = 1, kCoins = 2;

class OfflineServicesTest : public GameTest {
protected:
    void ToTitle() { Drive("include common/title.drive"); }

    void PlayVideo(VideoType position = VideoType::NORMAL_WinUI) {
        SDKManager::Instance().PlayVideo(
            position, [this] { answers.push_back("paid"); }, [this] { answers.push_back("failed"); });
    }

    // The answer arrives through a callback, for which one step is run. If none came, value()
    // throws and the test fails instead of reading a missing answer as a refusal.
    bool Redeem(const std::string& code) {
        std::optional<bool> accepted;
        USDKUtils::UCommon::GetCDKeyData(code, [&accepted](bool success, const std::string&) { accepted = success; });
        Step();
        return accepted.value();
    }

    std::vector<std::string> Tips() const {
        std::vector<std::string> tips;
        for (const auto& label : At("UIScene/_TipRoot")->GetAllInChildren<engine::Text>())
            tips.push_back(label->GetText());
        return tips;
    }

    std::vector<std::string> answers;
};

TEST_F(OfflineServicesTest, AVideoPaysOnceAfterItsCountdownEvenAcrossASceneLoad) {
    ToTitle();
    PlayVideo();
    EXPECT_EQ(TextAt("AdView/Countdown"), "5");
    EXPECT_FALSE(CanTap(At("LoginUI/StartBtn")));
    // Loading a scene under the running video must neither end it nor lose its callback.
    engine::Scenes::Load(1);
    Wait(4.5f);
    // After 4.5 of 5 seconds half a second is left, and the countdown rounds it up to 1.
    EXPECT_EQ(TextAt("AdView/Countdown"), "1");
    EXPECT_THAT(answers, ElementsAre());
    Wait(3);
    EXPECT_FALSE(IsShown("AdView"));
    EXPECT_THAT(answers, ElementsAre("paid"));
}

TEST_F(OfflineServicesTest, TheDriverReadsTheAdsModulesPlainKeysBesideTheGamesOwn) {
    ToTitle();
    PlayVideo();
    Wait(6);
    // The day is part of two of the keys, so it is taken from the ads module and not written out
    // here.
    const std::string day = AdHelper::GetDayKey();
    Drive("saved __vip__fix__ 1\nsaved retryTimes_1 3\nsaved position_-1_" + day + " 1\nsaved " + day +
          "_pushitem_Video_diner_video1 1\nsaved sevenDay 200001017\nsaved nothing \"\"");
}

TEST_F(OfflineServicesTest, ClosingAVideoEarlyPaysNothing) {
    ToTitle();
    for (const char* close : {"tap AdView/CloseBtn", "back"}) {
        answers.clear();
        PlayVideo();
        // The video is left after 4 of its 5 seconds. Back must close it without also reaching the
        // title below, which would open ExitDialog.
        Drive(std::string("wait 4\n") + close + "\nwait 2\nabsent AdView\nabsent ExitDialog");
        EXPECT_THAT(answers, ElementsAre("failed")) << close;
    }
}

TEST_F(OfflineServicesTest, ARequestDuringAnotherAdFailsWithoutEndingIt) {
    ToTitle();
    PlayVideo();
    Wait(4);
    PlayVideo();
    Wait(2);
    // The later request is refused at once, so its answer stands before the payment of the video
    // that was already running.
    EXPECT_THAT(answers, ElementsAre("failed", "paid"));
}

TEST_F(OfflineServicesTest, EveryRewardedPositionPlaysAndEveryPosterHasItsTurn) {
    ToTitle();
    std::set<std::string> headlines;
    // The two waits add up to 5.2 seconds, just past a video's end, so the next request does not
    // meet a running one. Ten videos must be enough to bring up each poster, counted by its
    // headline.
    for (int position = -1; position >= -10; --position) {
        PlayVideo(static_cast<VideoType>(position));
        Wait(2);
        headlines.insert(TextAt("AdView/Headline"));
        Wait(3.2f);
    }
    EXPECT_EQ(answers, std::vector<std::string>(10, "paid"));
    EXPECT_EQ(headlines.size(), engine::Resources::List("Offline/Posters").size());
}

TEST_F(OfflineServicesTest, InterstitialsComeOnlyAfterResultsAndFewADay) {
    ToTitle();
    std::map<int, int> shown;
    for (int request = 0; request < 800; ++request) {
        // The remainder cycles through positions 1 to 4, giving each 200 requests. Positions
        // without a video never enter the map, so the result also shows that 1 and 2 stayed empty.
        const int position = 1 + request % 4;
        PlayVideo(static_cast<VideoType>(position));
        if (!IsShown("AdView")) continue;
        ++shown[position];
        Wait(5.2f);
    }
    const auto aFew = testing::AllOf(testing::Ge(1), testing::Le(3));
    EXPECT_THAT(shown, ElementsAre(testing::Pair(3, aFew), testing::Pair(4, aFew)));
}

TEST_F(OfflineServicesTest, AGiftCodePaysOncePerSaveAndSaysSo) {
    // In a reward the middle number is the item and the last the amount, so this one gives 500
    // coins.
    WriteContent("Offline/GiftCodes.json", R"({"TEST": ["1_2_500"]})");
    ToTitle();
    const int coins = UInnerDataManager::GetItemCount(kCoins);
    const std::string userId = USDKUtils::UUser::UID();
    EXPECT_FALSE(Redeem("OTHER"));
    // Spaces around the code and the case of its letters do not matter.
    EXPECT_TRUE(Redeem(" test "));
    EXPECT_THAT(Tips(), testing::Contains(testing::HasSubstr("You received Coins x 500")));

    Restart();
    Boot();
    // The restart shows that the used code is kept in the save and not just in memory.
    EXPECT_FALSE(Redeem("TEST"));
    EXPECT_THAT(Tips(), ElementsAre("That code is unknown or has been used."));
    EXPECT_EQ(UInnerDataManager::GetItemCount(kCoins), coins + 500);
    EXPECT_EQ(USDKUtils::UUser::UID(), userId);
}

// It said "Coins x 300", added 47 and used the code up.
TEST_F(OfflineServicesTest, AGiftCodeThatCannotBeHeldWholeIsRefusedAndKept) {
    WriteContent("Offline/GiftCodes.json", R"({"TEST": ["1_2_300", "1_1_10"]})");
    ToTitle();
    // This leaves room for 47 coins. The 300 do not fit, so the 10 diamonds, which would, are held
    // back too.
    UInnerDataManager::ChangeItemCount(kCoins, 2147483600 - UInnerDataManager::GetItemCount(kCoins));
    const int diamonds = UInnerDataManager::GetItemCount(kDiamonds);
    EXPECT_FALSE(Redeem("TEST"));
    EXPECT_THAT(Tips(), ElementsAre("You can't hold any more of that, so nothing was taken."));
    EXPECT_EQ(UInnerDataManager::GetItemCount(kCoins), 2147483600);
    EXPECT_EQ(UInnerDataManager::GetItemCount(kDiamonds), diamonds);

    // Emptying the coins makes room, and the same code then pays in full, as the refusal did not
    // use it up.
    UInnerDataManager::ChangeItemCount(kCoins, -2147483600);
    EXPECT_TRUE(Redeem("TEST"));
    EXPECT_EQ(UInnerDataManager::GetItemCount(kCoins), 300);
    EXPECT_EQ(UInnerDataManager::GetItemCount(kDiamonds), diamonds + 10);
}

}  // namespace

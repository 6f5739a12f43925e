/*
 * Opens the windows that end or interrupt a level and checks what they pay, charge and save. The
 * fixture adds shortcuts to a running level, so a test picks and loads a level, sets coins,
 * diamonds or stamina, then shows a result directly instead of playing to it. Driver scripts do
 * the tapping and waiting, and the assertions compare balances, saved progress and the screens
 * left open. Progress is kept in the save from one result to the next within a test, so the order
 * of results decides whether a win counts as a first clear or a replay.
 */
#include <limits>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/records/UDataEndLessLevel.h"
#include "framework/sound/USoundManager.h"
#include "level/GameConstData.h"
#include "level/RunningLevel.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/results/EndlessAccount.h"
#include "level/results/PauseWindows.h"
#include "level/results/WinUI.h"

namespace {

class Results : public RunningLevel {
protected:
    // Losses go through WinUI as well, told apart by isWin. The level must be loaded first, as its
    // manager and customers are handed over.
    void ShowResult(int orders, bool isWin) { WinUI::Show(*Screen().levelMgr, orders, isWin, Customers()); }
    static int Coins() { return DataManager::getCount(CurrentType::Coin); }
    static int Diamonds() { return DataManager::getCount(CurrentType::Diamond); }
};

TEST_F(Results, AFirstClearPaysMostAndAReplayOnlyForMoreStars) {
    // The rows build on each other's saved stars. Level 12 pays 150 for its first clear, 30 for
    // repeating one star, then 50 and 2 stamina for reaching a second. Falling back to one order
    // pays 30 again and keeps both stars, and no orders pay nothing. Nine orders on level 11 still
    // save three stars.
    const struct {
        int level, orders, coins, stamina, savedStars;
    } wins[] = {
        {12, 1, 150, 0, 1}, {12, 1, 30, 0, 1},  {12, 2, 50, 2, 2},  {12, 1, 30, 0, 2},
        {12, 0, 0, 0, 2},   {13, 2, 190, 2, 2}, {11, 9, 190, 5, 3}, {11, 3, 12, 0, 3},
    };
    const int cards = PlayerDataManager::GetCollectStock();
    for (const auto& win : wins) {
        SCOPED_TRACE(&win - wins);
        UseLevel(win.level);
        level->cardNum = 2;
        Load();
        // Coins and stamina start each row from the same value, so the balance afterwards is that
        // row's award alone.
        DataManager::setCount(CurrentType::Coin, 0);
        PlayerDataManager::SetGamePower(10);
        ShowResult(win.orders, true);

        EXPECT_EQ(Coins(), win.coins);
        EXPECT_EQ(PlayerDataManager::GetGamePower(), 10 + win.stamina);
        EXPECT_EQ(PlayerDataManager::GetPassLevelStar(*level), win.savedStars);
    }
    // Eight wins bring 6 cards and not 16: levels 12, 13 and 11 each hand out their 2 cards once.
    EXPECT_EQ(PlayerDataManager::GetCollectStock(), cards + 6) << "cards come with each level's first star";
    EXPECT_EQ(PlayerDataManager::GetLevelMaxScore(*level), 9);
    // Level 11 was won last, yet the chapter stays at 13, so winning an earlier level does not
    // move progress back.
    EXPECT_EQ(PlayerDataManager::GetChapterLevel(1), 13);
}

TEST_F(Results, AWinOnTheHighestSavedCountsKeepsThemThere) {
    UseLevel(12);
    level->cardNum = 2;
    Load();
    // Both counts are placed at the top of int before the win, so adding one win or 2 cards has to
    // stop there instead of wrapping to a negative number.
    Drive("save PassLevelCnt12 2147483647\nsave KeyCollectStock 2147483647");
    ShowResult(2, true);
    EXPECT_EQ(PlayerDataManager::GetPassLevelCnt(*level), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerDataManager::GetCollectStock(), std::numeric_limits<int>::max());
}

// Wins saved as fewer than none, from a damaged save, are none: the first clear pays its award once, not at every win.
TEST_F(Results, WinsSavedAsFewerThanNoneCountAsNone) {
    Drive("save PassLevelCnt12 -5");
    for (const int coins : {150, 30}) {
        SCOPED_TRACE(coins);
        UseLevel(12);
        Load();
        DataManager::setCount(CurrentType::Coin, 0);
        ShowResult(1, true);
        EXPECT_EQ(Coins(), coins);
    }
    // Two wins counted from none give 2. Counting on from the saved -5 would have given -3.
    EXPECT_EQ(PlayerDataManager::GetPassLevelCnt(*level), 2);
}

TEST_F(Results, TheLargestAwardsAddUpToTheLargestIntAndNoFurther) {
    constexpr int kMost = std::numeric_limits<int>::max();
    UseLevel(12);
    // Any two of these entries together already exceed an int, so the first clear has to cap the
    // sum while adding and not afterwards.
    level->goldAward = "2147483647;2147483647;2147483647";
    Load();
    DataManager::setCount(CurrentType::Coin, 0);
    ShowResult(9, true);
    EXPECT_EQ(Coins(), kMost) << "a first clear sums the entries";

    Load();
    // The percentage takes a single entry past the int range, which checks the cap on the replay's
    // own path, where nothing is summed.
    Screen().goldPercent = 1.5f;
    DataManager::setCount(CurrentType::Coin, 0);
    ShowResult(9, true);
    EXPECT_EQ(Coins(), kMost) << "a replay pays a share of one entry";
}

// The video is what the player pays for the second share of coins, so it does not start when they could not be held.
TEST_F(Results, NoVideoStartsForDoubledCoinsThatCannotBeHeldWhole) {
    // Room is left for exactly 100 coins, so the refusal depends on the level's share being larger
    // than that.
    constexpr int kFull = std::numeric_limits<int>::max() - 100;
    PlayerDataManager::SetGuideStep(GameConstData::ShowDoubleAward);
    Play();
    DataManager::setCount(CurrentType::Coin, 0);
    ShowResult(1, true);
    const int paid = Coins();
    ASSERT_GT(paid, 0);
    // The balance is filled after the result has paid its first share, so that just the doubled
    // share meets the limit.
    DataManager::setCount(CurrentType::Coin, kFull);
    Drive("wait 8\ntap WinUI/DoubleBtn\nuntil UIScene/_TipRoot/Tip\nwait 1\nabsent AdView\nabsent AwardUI");
    EXPECT_EQ(TextAt("UIScene/_TipRoot/Tip/Text"), "You can't hold any more of that, so nothing was taken.");
    // The button has to survive the refusal, since the same one is tapped again below once there
    // is room.
    EXPECT_TRUE(IsShown("WinUI/DoubleBtn"));
    EXPECT_EQ(Coins(), kFull);

    DataManager::setCount(CurrentType::Coin, 0);
    Drive("gone UIScene/_TipRoot/Tip\ntap WinUI/DoubleBtn\ninclude common/watch-video.drive\nuntil AwardUI");
    EXPECT_EQ(Coins(), paid) << "with room again, the video pays the share again";
}

TEST_F(Results, AStrayTapOrTheBackKeyWhileTheResultOpensLosesNothing) {
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin);
        Play();
        // Input 0.2 seconds after opening must be ignored, while the same backdrop click 1.5
        // seconds later closes the window and leads to the map. Both outcomes are run because each
        // could handle early input differently.
        ShowResult(1, isWin);
        // The backdrop, then a button on the board.
        Drive("wait 0.2\nclick 60 360\nkey Escape\nclick 640 556\nwait 0.1\npresent WinUI\nabsent LoadingUI");
        Drive("wait 1.5\nclick 60 360\ngone WinUI\nuntil MenuUI");
    }
}

TEST_F(Results, ARetryAsksForStaminaBeforeItSellsASkillUse) {
    Carry(1000);
    // With 99 uses recorded the skill is spent, so a retry has a use to sell. Stamina of 1 is too
    // little for the retry, and BuyUI must come before BuyTipsUI, or diamonds could go on a skill
    // for a level that cannot start.
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::SkillUseTimes, 2000, 99);
    DataManager::setCount(CurrentType::Diamond, 500);
    PlayerDataManager::SetGamePower(1);
    Play();
    ShowResult(0, false);
    Drive("tap WinUI/RetryBtn\nuntil BuyUI\nabsent BuyTipsUI\nback\ngone BuyUI");
    EXPECT_EQ(Diamonds(), 500);

    PlayerDataManager::SetGamePower(2);
    // Backing out of the skill offer declines the skill and not the retry: the level starts with
    // no skill and takes the 2 stamina.
    Drive("tap WinUI/RetryBtn\nuntil BuyTipsUI\nback\ngone WinUI\ngone LoadingUI\nuntil GameUI/Intro");
    EXPECT_EQ(PlayerDataManager::GetGamePower(), 0);
    EXPECT_EQ(Screen().skillType, SkillType::NONE);
}

TEST_F(Results, ThreeRetriesWithoutASkillSwitchCarryingBackOn) {
    PlayerPrefManager& prefs = PlayerPrefManager::Instance();
    prefs.SavePlayerprefIntVal(PlayerPrefKey::RoleIsCarrySkill, 0);
    Load();
    // The flag is read after each retry has reloaded the level. It stays 0 twice and turns 1 on
    // the third, so the count of retries has to outlive the level load.
    for (const int carrying : {0, 0, 1}) {
        ShowResult(0, false);
        Drive("tap WinUI/RetryBtn\ngone LoadingUI\nuntil GameUI/Intro");
        EXPECT_EQ(prefs.GetPlayerprefIntVal(PlayerPrefKey::RoleIsCarrySkill), carrying);
    }
}

TEST_F(Results, AnEndlessRunIsPaidInCoinsAndDiamonds) {
    // Coins are half the gold, with a half rounded to the even number: 25 gives 12.5 and pays 12,
    // 75 gives 37.5 and pays 38. The last run earns less than the one before, so the best score
    // stays 3000.
    const struct {
        int gold, coins, diamonds, best;
    } runs[] = {{0, 0, 0, 0}, {25, 12, 0, 25}, {3000, 1500, 40, 3000}, {75, 38, 2, 3000}};
    UseLevel(801);
    Load();
    for (const auto& run : runs) {
        SCOPED_TRACE(run.gold);
        const int coins = Coins(), diamonds = Diamonds();
        // All runs share one loaded level, so the counts of the previous run are cleared before
        // the new gold is set.
        Customers().InitCondition();
        Customers().setGoldNum(run.gold);
        // A looping kitchen sound is left running on purpose, because showing the account has to
        // stop it.
        LevelInfoManager::Instance().PlayStuffAudio("sizzle_loop");
        ASSERT_TRUE(USoundManager::IsPlaying("sizzle_loop"));
        EndlessAccount::Show(*Screen().levelMgr, Customers());

        EXPECT_FALSE(USoundManager::IsPlaying("sizzle_loop"));
        EXPECT_EQ(Coins() - coins, run.coins);
        EXPECT_EQ(Diamonds() - diamonds, run.diamonds);
        EXPECT_EQ(IsShown("EndlessAccount/Diamonds"), run.diamonds > 0);
        EXPECT_EQ(PlayerDataManager::GetEndLessScore(801), run.best);
    }
}

TEST_F(Results, APauseWindowThatIsClosingCannotQuit) {
    Play();
    Drive("back\nwait 0.5\nback");
    // The first back opens the window and the second starts closing it. The handler is called
    // directly to reach it during the closing animation, where it must not open the confirmation.
    PauseWindows::Instance()->ClickQuit();
    Drive("wait 0.5\nabsent ConfirmUI\nabsent PauseWindows");
    EXPECT_EQ(Screen().GetGameState(), GameStateType::Running);
}

TEST_F(Results, QuittingSaysWhatItCosts) {
    level->powerCost = 17;
    Play();
    Drive("back\ntap PauseWindows/QuitBtn");
    EXPECT_THAT(TextAt("ConfirmUI/Txt"), testing::HasSubstr("17 stamina"));
}

TEST_F(Results, ARetryCanBuyOneMoreUseOfASpentSkill) {
    Carry(1000);
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::SkillUseTimes, 2000, 99);
    // The balance is exactly one use's price, so 0 diamonds afterwards shows that one use was
    // bought. The retry also takes 2 of the 5 stamina.
    DataManager::setCount(CurrentType::Diamond, DataManager::getPayItem(2000, UDealPayReason::购买)->priceInDiamond);
    PlayerDataManager::SetGamePower(5);
    Play();
    ShowResult(2, false);
    Drive(
        "expect WinUI/Progress 2/3\ntap WinUI/RetryBtn\ntap BuyTipsUI/ConfirmBtn\ngone LoadingUI\nuntil GameUI/Intro");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(PlayerDataManager::GetGamePower(), 3);
    EXPECT_EQ(Screen().skillType, SkillType::Reduce_MackFood);
}

TEST_F(Results, AnEndlessResultThatIsClosedTwiceLoadsTheMenuOnce) {
    UseLevel(801);
    Play();
    EndlessAccount::Show(*Screen().levelMgr, Customers());
    Drive("wait 1\nback\nwait 0.2\nback\nuntil MenuUI");
    // The reference is to this particular map node. A second load, set off by the second back,
    // would replace the node within the wait and leave the reference empty.
    const engine::Ref<engine::Node> map = At("MenuUI");
    Wait(10.0f);
    EXPECT_TRUE(map);
}

TEST_F(Results, TheFailNoticeRingsTheCauseAndContinuesOnceWhenSkipped) {
    LoseBy(LevelLostCondition::DiscardNum);
    GiveContinueItems(1);
    Play();
    const engine::Ref<engine::Node> cause = At("GameUI/trash");
    // The object at fault is passed before the count that loses the level, so the notice knows
    // where to put its marker.
    Customers().foodDisObj(cause);
    Customers().foodDiscardNum(1);
    Drive("until FailUI");
    EXPECT_LT((At("FailUI/Marker")->Position().XY() - cause->Position().XY()).Length(), 1e-3f);

    // Back skips the notice and goes on to the continue offer. After the item is used, the wait
    // shows that the skipped notice does not bring the offer up a second time.
    Drive("back\ntap UseItemUI/UseBtn\nwait 4\nabsent UseItemUI");
    EXPECT_EQ(Screen().GetGameState(), GameStateType::Running);
}

}  // namespace

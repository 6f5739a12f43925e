/*
 * Plays through the activity chapter: its map, boxes and egg, the win, fail and quit windows, and
 * the kitchen behind them. Everything turns on one saved progress number, which wins raise and
 * losses or quitting lower to a checkpoint. Level and Progress count from 0 while the nodes on the
 * map count from 1, so Level(7) is the node Level8. ToActivity sets the progress and opens the
 * map, and EnterEighthLevel goes on from there into the kitchen.
 */
#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/queries/DataManagerRole.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "framework/sound/USoundManager.h"
#include "level/GameUI.h"
#include "level/kitchen/LevelInfoManager.h"
#include "screens/MapTest.h"
#include "screens/activity/ActivityStanding.h"
#include "screens/activity/LevelActivityFailUI.h"
#include "screens/activity/LevelActivityWinUI.h"

namespace {

constexpr int Chapter = DataManagerLevel::CHAPTER_ACTIVITY;

class ActivityTest : public MapTest {
protected:
    static const UDataLevel& Level(int index) { return *DataManagerLevel::GetLevel(Chapter, index); }
    static int Progress() { return PlayerDataManager::GetLevelActivityLevel(Chapter); }

    // The progress is written before the map is opened, so the map comes up with it. The back
    // press closes the memo that the first visit of a run shows, which means that a second visit
    // in the same run must not go through here.
    void ToActivity(int progress) {
        ToMap(10);
        PlayerDataManager::SetLevelActivityLevel(Chapter, progress);
        Drive("tap MenuUI/ActivityBtn\nwait 0.6\nback\ngone LevelActivityMemoUI");
    }

    void EnterEighthLevel() {
        ToActivity(7);
        Drive("tap LevelActivityUI/Level8/Level\ntap LevelInfoUI/StartBtn\nuntil GameUI\nwait 8");
    }

    float XOf(const std::string& path) const { return At(path)->Position().x; }
};

TEST_F(ActivityTest, OnlyTheFrontierMovesTheProgress) {
    struct Case {
        int saved, played, afterWin, afterLoss;
    };
    ToTitle();
    // Winning the frontier level adds one. Losing it falls back to a checkpoint: 7 goes to 5,
    // while 10 and 0 stay where they are. A level behind the frontier, such as 3 with 8 saved,
    // changes nothing. A level ahead of it, 7 with 5 saved, still gives 8 when won and loses
    // nothing.
    for (const Case& c : {Case{7, 7, 8, 5},
                          {10, 10, 11, 10},
                          {0, 0, 1, 0},
                          {8, 3, 8, 8},
                          {5, 7, 8, 5},
                          {20, 19, 20, 20},
                          // A damaged save is read within the chapter: past its last level, or before its first.
                          {2147483647, 19, 20, 20},
                          {99, 3, 20, 20},
                          {-5, 0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << ", played " << c.played);
        PlayerDataManager::SetLevelActivityLevel(Chapter, c.saved);
        const ActivityStanding standing = ActivityStanding::Of(Level(c.played));
        EXPECT_EQ(standing.afterWin, c.afterWin);
        EXPECT_EQ(standing.afterLoss, c.afterLoss);
    }
}

TEST_F(ActivityTest, TheStripsPointerWalksOffItsPageAndHidesOnOthers) {
    ToActivity(9);
    LevelActivityWinUI::Show(Level(9));
    Wait(0.8f);
    // The win is saved when the window is shown, while the pointer is still to move.
    EXPECT_EQ(Progress(), 10);
    EXPECT_EQ(TextAt("LevelActivityWinUI/Node1"), "6");
    // The strip shows five levels, here 6 to 10, so Node5 is the level just won. In the next 0.8 s
    // the pointer leaves it for the box at the end.
    EXPECT_NEAR(XOf("LevelActivityWinUI/Pointer"), XOf("LevelActivityWinUI/Node5"), 0.01f);
    Wait(0.8f);
    EXPECT_NEAR(XOf("LevelActivityWinUI/Pointer"), XOf("LevelActivityWinUI/Box"), 0.01f);

    Back();
    EXPECT_FALSE(IsShown("LevelActivityMemoUI")) << "the memo comes once a run";
    // Level(3) lies on an earlier strip, which is wholly passed: the bar is full, there is no
    // pointer, and the progress of 10 is not touched.
    LevelActivityWinUI::Show(Level(3));
    EXPECT_EQ(Progress(), 10);
    EXPECT_FALSE(IsShown("LevelActivityWinUI/Pointer"));
    EXPECT_EQ(At("LevelActivityWinUI/Bar/Fill")->Get<engine::Image>()->Fill(), 1.0f);
}

TEST_F(ActivityTest, ALossFallsBackAtOnceAndAPaidReplayCostsNoStamina) {
    EnterEighthLevel();
    // Read after the level was entered, so the cost of entering is already taken and any later
    // difference would come from the replay.
    const int stamina = PlayerDataManager::GetGamePower();
    const int price = DataManager::getPayItem(ItemID::LEVEL_AGAIN, UDealPayReason::购买)->priceInDiamond;
    LevelActivityFailUI::Show(Level(7));
    // The fall is saved as soon as the window shows, before a button is tapped. The tip names
    // level 6, which is progress 5 counted from 1.
    EXPECT_EQ(Progress(), 5);
    EXPECT_EQ(TextAt("LevelActivityFailUI/Tip"), Say("ActivityLevelFailCloseTip", 6));

    // One diamond short, the button leaves the window open. The single diamond given next makes up
    // the price exactly, so none is left after the replay starts.
    DataManager::setCount(CurrentType::Diamond, price - 1);
    Drive("tap LevelActivityFailUI/DiamondBtn\npresent LevelActivityFailUI\ngive 1 1");
    Drive("tap LevelActivityFailUI/DiamondBtn\npresent LoadingUI\nuntil GameUI\nitem 1 0");
    EXPECT_EQ(LevelInfoManager::Instance().GetLevelID(), Level(7).level);
    EXPECT_EQ(PlayerDataManager::GetGamePower(), stamina);

    LevelActivityFailUI::Show(Level(7));
    Drive("tap LevelActivityFailUI/VideoBtn\nuntil LoadingUI\nuntil GameUI");
}

TEST_F(ActivityTest, AReplayKeepsTheSkillUntilItsUsesAreSpent) {
    EnterEighthLevel();
    const UDataSkill& skill = *DataManagerRole::FindSkillDataById(2000);
    const int daily = DataManager::getLevel(skill) + skill.initTime;
    // With all but one of the daily uses spent, the replay keeps the skill; with all of them
    // spent, it starts without one.
    for (const int used : {daily - 1, daily}) {
        SCOPED_TRACE(used);
        Drive(engine::Format("give 1 1000\nsave SkillUseTimes {0};{1}", skill.id, used));
        LevelActivityFailUI::Show(Level(7));
        Drive("tap LevelActivityFailUI/DiamondBtn\nuntil GameUI");
        EXPECT_EQ(GameUI::Instance()->skillType, used < daily ? SkillType::Reduce_MackFood : SkillType::NONE);
    }
}

TEST_F(ActivityTest, AReplayWithoutAPriceJustFails) {
    // The price table is written before ToActivity brings the game up, so the game runs with the
    // changed one.
    WriteContent("CFG/UDatapayConfig.json", BundledPrices([](int id) { return id == 110; }));
    ToActivity(0);
    LevelActivityFailUI::Show(Level(0));
    // No tip appears because a loss at progress 0 has nothing to take away.
    Drive("absent LevelActivityFailUI/Tip\ntap LevelActivityFailUI/DiamondBtn\npresent LevelActivityFailUI");
}

TEST_F(ActivityTest, LeavingALevelFallsBackOnlyOnConfirm) {
    EnterEighthLevel();
    const std::string askToLeave = "tap GameUI/PauseBtn\ntap PauseWindows/QuitBtn\nuntil LevelActivityQuitUI\n";
    Drive(askToLeave);
    EXPECT_EQ(TextAt("LevelActivityQuitUI/Tip"), Say("ActivityLevelQuitBackTip", 6));
    // Going back from the question keeps the progress of 7; only LeaveBtn makes it fall to 5.
    Drive("wait 0.5\nback\ngone LevelActivityQuitUI");
    EXPECT_EQ(Progress(), 7);

    Drive(askToLeave + "tap LevelActivityQuitUI/LeaveBtn\nuntil LevelActivityUI");
    EXPECT_EQ(Progress(), 5);
    // With progress 5 the last open node is Level6, so Level7, which was open before, now answers
    // with the tip for a closed level.
    EXPECT_EQ(TipAfterTap("LevelActivityUI/Level7/Level"), Say("LevelNoOpen"));
}

TEST_F(ActivityTest, TheKitchenFallsSilentBehindBothResults) {
    const std::string oven = "oven_loop";
    EnterEighthLevel();
    // The loop is started by hand, so the test does not depend on anything being cooked.
    LevelInfoManager::Instance().PlayStuffAudio(oven);
    Drive("play 0");
    ASSERT_TRUE(USoundManager::IsPlaying(oven)) << "the level can still be continued";
    // The sound goes on while UseItemUI still offers to continue, and has to stop once that is
    // declined and the result shows.
    Drive("tap UseItemUI/DeclineBtn\nuntil LevelActivityFailUI");
    EXPECT_FALSE(USoundManager::IsPlaying(oven));

    Drive("give 1 1000\ntap LevelActivityFailUI/DiamondBtn\nuntil GameUI\nwait 8");
    LevelInfoManager::Instance().PlayStuffAudio(oven);
    GameUI::Instance()->CheckTempWin();
    Drive("until LevelActivityWinUI");
    EXPECT_FALSE(USoundManager::IsPlaying(oven));
    // The loss had lowered the progress to 5. Winning level index 7 from there gives 8, as if it
    // had not been lost.
    EXPECT_EQ(Progress(), 8) << "the won replay makes up for the fall";
}

TEST_F(ActivityTest, TheNextLevelIsDrawnInColourAndOnlyTheLaterOnesGrey) {
    ToActivity(7);
    const auto icon = [this](int node) {
        return At(engine::Format("LevelActivityUI/Level{0}/LevelIcon", node))->Get<engine::Image>();
    };
    const std::string passed = DataManagerLevel::GetActivityStr(Chapter, "levelOpenIcon");
    // With progress 7, node 7 is passed and has the passed icon. Node 8 comes next, in colour but
    // with another icon, and node 9 is grey.
    for (const auto& [node, grey, isPassed] : {std::tuple{7, false, true}, {8, false, false}, {9, true, false}}) {
        SCOPED_TRACE(node);
        EXPECT_EQ(icon(node)->grey, grey);
        EXPECT_EQ(icon(node)->GetSprite().Name() == passed, isPassed);
    }
}

TEST_F(ActivityTest, ASecondVisitSkipsTheMemoAndOpensTheKeptEggWindowOnTop) {
    ToActivity(7);
    // The cookies are given after the egg window was closed once. The 40/100 on its second opening
    // shows that the kept window reads the count anew.
    Drive("tap LevelActivityUI/EggBtn\ntap ACEggWindows/CloseBtn\nback\nuntil MenuUI\ngive 9 40");
    Drive("tap MenuUI/ActivityBtn\nwait 0.6\nabsent LevelActivityMemoUI");
    Drive("tap LevelActivityUI/EggBtn\nexpect ACEggWindows/EggBar 40/100");
    Drive("tap ACEggWindows/TakeBtn\npresent LevelInfoUI");
}

TEST_F(ActivityTest, ABoxPreviewsBelowItsThresholdAndPaysOnceAboveIt) {
    ToActivity(6);
    Drive("present LevelActivityUI/Box1/light\nabsent LevelActivityUI/Box2/light");
    // Box2 is not reached yet, so a tap only opens its preview. This stays open through the wait,
    // closes on a second tap and gives no cookies.
    Drive(
        "tap LevelActivityUI/Box2/boxBtn\nwait 2\npresent LevelActivityUI/Box2/boxIPar\ntap "
        "LevelActivityUI/Box2/boxBtn");
    Drive("wait 0.6\nabsent LevelActivityUI/Box2/boxIPar\nitem 9 0");

    Drive("tap LevelActivityUI/Box1/boxBtn\ntap AwardDisPlayUI/ConfirmBtn\nwait 3\nabsent LevelActivityUI/Box1/light");
    const int cookies = DataManager::getCount(CurrentType::Cookie);
    EXPECT_GT(cookies, 0);
    EXPECT_EQ(TextAt("LevelActivityUI/EggBar"), std::to_string(cookies) + "/100");
    // The box that has paid answers another tap with a tip, and the count of cookies stays the
    // same.
    EXPECT_EQ(TipAfterTap("LevelActivityUI/Box1/boxBtn"), Say("AwardGetAlready"));
    EXPECT_EQ(DataManager::getCount(CurrentType::Cookie), cookies);
}

TEST_F(ActivityTest, TheEggLeadsToTheNextLevelUntilItOpensOnce) {
    ToActivity(7);
    Drive("tap LevelActivityUI/EggBtn\nwait 0.5\nback\nabsent ACEggWindows\npresent LevelActivityUI");
    // At 99 of 100 the button does not open the egg. It closes the window and leads to the
    // frontier level, index 7.
    Drive("give 9 99\ntap LevelActivityUI/EggBtn\nexpect ACEggWindows/EggBar 99/100\ntap ACEggWindows/TakeBtn");
    Drive("absent ACEggWindows\npresent LevelInfoUI\nwait 1\nback\ngone LevelInfoUI");
    EXPECT_EQ(LevelInfoManager::Instance().GetLevelID(), Level(7).level);

    Drive("give 9 1\ntap LevelActivityUI/EggBtn\ntap ACEggWindows/TakeBtn\ntap AwardDisPlayUI/ConfirmBtn");
    const int diamonds = DataManager::getCount(CurrentType::Diamond);
    EXPECT_GT(diamonds, 0);
    // The cookies are not spent and stay at 100, so a full bar alone must not open the egg again:
    // the second attempt brings only a tip and no further diamonds.
    EXPECT_EQ(TipAfterTap("ACEggWindows/TakeBtn"), Say("Receive"));
    EXPECT_EQ(DataManager::getCount(CurrentType::Diamond), diamonds);
    Drive("item 107 2\nitem 108 2\nitem 109 2\nitem 9 100");
}

}  // namespace

/*
 * Plays whole levels through the running game and checks the level screen: its clock, pauses,
 * notices, goal bar, skills, voices and endings. A test first adjusts the level record, then loads
 * or plays it, because the settings must stand before the level starts. From there it steps time,
 * taps through drive scripts or calls the screen and the customer manager directly, and reads back
 * texts, windows and the game state. One fixture adds a failing save, whose notice has to hold the
 * level still.
 */
#include <limits>

#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerRole.h"
#include "data/records/UDataRole.h"
#include "data/records/UDataSkill.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Store.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "level/GameStateManger.h"
#include "level/RunningLevel.h"
#include "support/WriteFaults.h"

namespace {

using LevelScreen = RunningLevel;

class FailedSaveInALevel : public RunningLevel {
protected:
    /// A write that fails, as nothing can be written, and the notice that it opens.
    void FailAWrite() {
        {
            // Lasts to the end of the inner block, so the flush and the step after it run under
            // the limit, while the wait for the notice does not.
            const FileSizeLimit nothingFits;
            // Adding one makes the value differ from the one held before, so that the flush has a
            // change to write on a second call too.
            engine::Store::SetInt("FailedWrite", engine::Store::GetInt("FailedWrite") + 1);
            engine::Store::Flush();
            Step();
        }
        Drive("until ServicePage");
    }

    /// Closes the notice, and lets a write succeed so that the next failure is told again.
    void CloseNotice() {
        Drive("tap ServicePage/OkBtn\ngone ServicePage");
        engine::Store::Flush();
    }

    /// A timed level of 9.7 s whose intro ends under the notice begins only once the notice closes.
    void ExpectPlayToWaitForTheNotice() {
        // Longer than the intro and the level's 9.7 s together need to show a fault: had the clock
        // run under the notice, it would no longer read 9.
        Wait(15.0f);
        EXPECT_EQ(Screen().GetGameState(), GameStateType::Pause);
        EXPECT_EQ(TextAt("GameUI/Remaining"), "9");
        CloseNotice();
        EXPECT_EQ(Screen().GetGameState(), GameStateType::Enter);
        Wait(1.2f);
        EXPECT_EQ(TextAt("GameUI/Remaining"), "8");
    }
};

TEST_F(FailedSaveInALevel, ItsNoticeStandsTheLevelStillUntilItCloses) {
    MakeTimed(9.7f);
    Play();
    FailAWrite();
    // Twice the length of the level, so a clock that ran on would have ended it.
    Wait(20.0f);
    EXPECT_EQ(TextAt("GameUI/Remaining"), "9");
    EXPECT_EQ(GameStateManger::Instance().GetGameState(), GameStateType::Pause);
    CloseNotice();
    EXPECT_EQ(Screen().GetGameState(), GameStateType::Running);
    Wait(1.2f);
    EXPECT_EQ(TextAt("GameUI/Remaining"), "8");

    // Over the pause window, closing the notice leaves the pause to the window.
    Drive("back\nuntil PauseWindows");
    // Two things now hold the pause, the window and the notice. Closing the notice must not resume
    // play while the window is still open, so the clock stays at 8 through the wait and moves on
    // only after the window has gone.
    FailAWrite();
    CloseNotice();
    Wait(5.0f);
    EXPECT_EQ(Screen().GetGameState(), GameStateType::Pause);
    EXPECT_EQ(TextAt("GameUI/Remaining"), "8");
    Drive("back\ngone PauseWindows\nwait 1.2\nexpect GameUI/Remaining 7");
}

TEST_F(FailedSaveInALevel, ALevelWhoseLastCustomerLeavesUnderItsNoticeEndsWhenItCloses) {
    Play();
    // The condition itself offers the burger, again and again until a customer takes it.
    ASSERT_TRUE(WaitUntil([] { return Serve(Burger); }));
    // The notice must open while the meal is under way, so that the only customer of the level
    // leaves beneath it.
    Await(NPCState::EatFood);
    FailAWrite();
    // The meal's clip runs on under any dialog, and the customer pays and counts as gone.
    ASSERT_TRUE(WaitUntil([] { return Customers().leaveTotleNum() > 0; }));
    // Gives a level that wrongly ended under the notice time to show its result.
    Wait(5.0f);
    EXPECT_TRUE(Customers().IsPlaying());
    EXPECT_FALSE(IsShown("WinUI"));
    CloseNotice();
    Drive("until WinUI");
}

TEST_F(FailedSaveInALevel, ALevelWhoseIntroEndsUnderItsNoticeBeginsWhenItCloses) {
    MakeTimed(9.7f);
    // Load returns without waiting for the intro to end, which lets the notice open during it.
    // Play would come too late.
    Load();
    FailAWrite();
    ExpectPlayToWaitForTheNotice();
}

// Spending the stamina to enter a level is a write, so the notice can open before the level has loaded.
TEST_F(FailedSaveInALevel, ALevelThatLoadsUnderItsNoticeBeginsWhenItCloses) {
    MakeTimed(9.7f);
    FailAWrite();
    Load();
    ExpectPlayToWaitForTheNotice();
}

TEST_F(LevelScreen, TheClockCountsWholeSecondsAndStandsStillInAPause) {
    MakeTimed(9.7f);
    Play();
    EXPECT_EQ(TextAt("GameUI/Remaining"), "9");
    Wait(2.5f);
    EXPECT_FALSE(IsShown("GameUI/LastSeconds"));

    // The 2.5 s before took the clock from 9 to 7. Twenty seconds of pause take nothing off, and
    // one second of play brings 6, where the last-seconds sign appears.
    Drive("back\nuntil PauseWindows\nwait 20\nexpect GameUI/Remaining 7\nback\ngone PauseWindows\nwait 1");
    EXPECT_EQ(TextAt("GameUI/Remaining"), "6");
    EXPECT_TRUE(IsShown("GameUI/LastSeconds"));
    Wait(6.2f);
    EXPECT_EQ(Screen().GetGameState(), GameStateType::Over);
    EXPECT_EQ(TextAt("GameUI/Remaining"), "0");
}

TEST_F(LevelScreen, SixtyFramesMakeASecondOfTheClock) {
    MakeTimed(60.0f);
    Play();
    // Waiting for the turn to 59 gives the count of frames a known starting point.
    ASSERT_TRUE(WaitUntil([this] { return TextAt("GameUI/Remaining") == "59"; }, 1.1f));
    // One frame short of 59 seconds, so the clock still shows 1. The single step after it brings 0
    // and ends the level in the same frame.
    Step(59 * 60 - 1);
    EXPECT_EQ(TextAt("GameUI/Remaining"), "1");
    Step();
    EXPECT_EQ(TextAt("GameUI/Remaining"), "0");
    EXPECT_EQ(Screen().GetGameState(), GameStateType::Over);
}

// A time that the content check rejects still counts down from the longest that an int holds, where a cast
// past the range once made it negative and ended the level at once.
TEST_F(LevelScreen, ATimeBeyondAnIntCountsDownFromTheLargest) {
    MakeTimed(1e10f);
    Play();
    Wait(2.0f);
    // The margin of ten leaves room for the seconds that pass while the level plays.
    EXPECT_GT(Screen().GetDownTime(), std::numeric_limits<int>::max() - 10);
    EXPECT_NE(Screen().GetGameState(), GameStateType::Over);
}

TEST_F(LevelScreen, NothingInterruptsTheIntroOrAnEnding) {
    LoseBy(LevelLostCondition::DiscardNum);
    // Calls the handlers directly, so the screen itself must refuse them, whether or not a button
    // could be tapped. The step gives a window that was wrongly asked for the chance to open.
    const auto tryToInterrupt = [this] {
        Screen().OnClickPause();
        Screen().OnLevelUpClick();
        Screen().CheckTempWin();
        Step();
        for (const char* screen : {"PauseWindows", "LevelUp", "WinUI"}) EXPECT_FALSE(IsShown(screen)) << screen;
    };
    Load();
    tryToInterrupt();

    Wait(6.0f);
    // Reports a discarded dish by hand. Under the DiscardNum condition this one is enough to lose
    // the level.
    Customers().foodDisObj(Screen().node);
    Customers().foodDiscardNum(1);
    Drive("until FailUI");
    tryToInterrupt();

    // With the items in hand the lost level can be continued. Serving its only customer then wins
    // it, and the third attempt falls between that departure and the win window.
    GiveContinueItems(1);
    Drive("until UseItemUI\ntap UseItemUI/UseBtn");
    ServeOne();
    tryToInterrupt();
    Drive("until WinUI");
}

TEST_F(LevelScreen, AnAbandonedTutorialDoesNotFreezeTheNextLevel) {
    // Stands for a tutorial left halfway, with its flag still set when the next level starts.
    PlayerDataManager::isInGuide() = true;
    MakeTimed(30.0f);
    Play();
    Wait(5.0f);
    // The level now ends by time, so the NPCCount of 1 does not stop a second customer from
    // coming.
    EXPECT_EQ(Customers().TotleNpcNum(), 2);
    EXPECT_LT(Screen().GetDownTime(), 30);
}

TEST_F(LevelScreen, TheTopBarShowsTheGoalAndTheCombo) {
    level->winCondition = static_cast<int>(LevelWinCondition::GoldNum);
    level->levelTarget = "100;200;400";
    level->NPCCount = 12;
    Play();
    const float start = At("GameUI/BarStart")->Position().x, end = At("GameUI/BarEnd")->Position().x;
    // The bar spans the highest target, 400, so the first star at 100 sits a quarter of the way
    // along and the third at the very end.
    EXPECT_NEAR(At("GameUI/Stars/Star1")->Position().x, engine::Lerp(start, end, 0.25f), 1e-4f);
    EXPECT_NEAR(At("GameUI/Stars/Star3")->Position().x, end, 1e-4f);

    // The favor of 7 must not reach the bar: the goal is gold, so 200 of 400 shows and fills half.
    // That meets the second target but not the third.
    Customers().setFavorNum(7);
    Customers().setGoldNum(200);
    Customers().SetDoubleHitNum(7);
    Wait(0.6f);
    EXPECT_EQ(TextAt("GameUI/Bar/Progress"), "200/400");
    EXPECT_FLOAT_EQ(At("GameUI/Bar/Fill")->Get<engine::Image>()->Fill(), 0.5f);
    EXPECT_TRUE(IsShown("GameUI/Star2/Lit"));
    EXPECT_FALSE(IsShown("GameUI/Star3/Lit"));
    EXPECT_TRUE(IsShown("GameUI/Combo"));

    Wait(4.6f);
    EXPECT_FALSE(IsShown("GameUI/Combo"));
    // In a level that ends by its number of customers, this text counts customers instead of
    // seconds: 11 of the 12.
    EXPECT_EQ(TextAt("GameUI/Remaining"), "11");
}

TEST_F(LevelScreen, ASkillCountsAsUsedOnlyWhenItPlays) {
    const auto uses = [](int skillId) {
        return PlayerPrefManager::Instance().GetStringPlayerPrefVal(PlayerPrefKey::SkillUseTimes, skillId);
    };
    Carry(1001);
    Edit(DataManagerRole::FindSkillDataById(2001)).effectVal = 0.5f;
    Play();
    EXPECT_EQ(uses(2001), 1);
    // The plain customer waits 20 s, and an effect of 0.5 adds half of that again.
    EXPECT_FLOAT_EQ(Await(NPCState::ENTER).CalculateNPCWaitTime(), 30.0f);

    // The level played is number 12, so a skill that opens at 15 stays out and its count does not
    // move.
    Edit(DataManagerRole::FindSkillDataById(2001)).levelOpen = 15;
    Play();
    EXPECT_EQ(Screen().skillType, SkillType::NONE);
    EXPECT_EQ(uses(2001), 1);

    Carry(1003);
    Play();
    EXPECT_EQ(Screen().skillType, SkillType::REVIVAL);
    // The revival skill is carried but has had no lost level to act on, so it does not count as
    // used yet.
    EXPECT_EQ(uses(2003), 0);

    // A saved count at the end of an int stays there.
    Edit(DataManagerRole::FindSkillDataById(2001)).levelOpen = 0;
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::SkillUseTimes, 2001, 2147483647);
    Carry(1001);
    Play();
    EXPECT_EQ(uses(2001), 2147483647);
}

TEST_F(LevelScreen, AnActivityLevelBringsItsOwnStationsAndResult) {
    UseLevel(920, 901);
    Play();
    EXPECT_FALSE(IsShown("GameUI/UpgradeBtn"));
    EXPECT_FALSE(IsShown("GameUI/Bar/Stars"));
    // Taken during level 920, to show below that level 901 brings the same station at a lower
    // level of its own.
    const int lastLevel = PlayerDataManager::GetStuffLv(10042);
    Screen().CheckTempWin();
    EXPECT_TRUE(IsShown("LevelActivityWinUI"));

    UseLevel(901, 901);
    Play();
    EXPECT_LT(PlayerDataManager::GetStuffLv(10042), lastLevel);
    // Nobody serves the customer, so the level is lost. Going back from the offer to continue
    // leads to the activity's own result window.
    Drive("until UseItemUI\nback\nuntil LevelActivityFailUI");
}

TEST_F(LevelScreen, TheCookGreetsAndSeesOffEveryThirdCustomer) {
    const UDataRole& cook = *DataManagerRole::FindRoleData(1000);
    const auto says = [this](const std::string& voice) {
        const auto isHeard = [&] {
            // A source is asked whether it plays before its clip is read. Matching the end of the
            // path lets the record leave out the leading folders.
            return std::ranges::any_of(engine::World::FindAllOfType<engine::AudioSource>(), [&](const auto& source) {
                return source->IsPlaying() && source->clip->Path().ends_with(voice);
            });
        };
        const bool heard = WaitUntil(isHeard, 1.0f);
        // Lets the voice run out, so that the next check does not hear it again.
        Wait(5.0f);
        return heard;
    };
    Play();
    Screen().test = true;
    Wait(3.0f);
    // Four rounds cover a cycle of three and the start of the next: the first and fourth customers
    // are spoken to, the second and third are not.
    for (const bool speaks : {true, false, false, true}) {
        Screen().FlushNPCNum();
        EXPECT_EQ(says(cook.welcomeAudio), speaks);
        Customers().npcLeaveAllNum(1);
        EXPECT_EQ(says(cook.nextComeAudio), speaks);
    }
}

}  // namespace

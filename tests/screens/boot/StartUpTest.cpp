/*
 * Prepares a save, lets the game start on it and checks what the start made of it: stamina paid
 * for the time away, daily counters cleared, levels unlocked, sound switched. The stamina and date
 * tests boot to the title once and then call LoadingGameUI::CalculatePlayerPower directly, while
 * others go through Restart and Boot to cover the whole path. The remaining tests watch the
 * loading screen and the map and album pictures that are made ahead of need. The save and the
 * clock are shared by the cases of a table, so a case has to write again whatever an earlier one
 * changed.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "data/progress/PlayerDataManager.h"
#include "engine/base/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/UPlayerUtils.h"
#include "framework/sound/UDataSound.h"
#include "framework/sound/USoundChannel.h"
#include "framework/sound/USoundManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "offline/OfflineServices.h"
#include "platform/analytics/ULogPageManager.h"
#include "screens/MapTest.h"
#include "screens/boot/LoadingGameUI.h"
#include "screens/boot/LoadingUI.h"
#include "screens/collection/CollectUI.h"
#include "screens/map/MenuUI.h"

namespace {

using engine::DateTime;
using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;

class StartUpTest : public MapTest {
protected:
    // Gives a moment as ticks in decimal text, the form in which the save keeps its times. A
    // negative argument gives a moment still to come. Comparing with SecondsAgo(0) for equality
    // works because the clock does not move between the call under test and the check.
    static std::string SecondsAgo(double seconds) {
        return std::to_string(engine::Clock::Now().AddSeconds(-seconds).ticks);
    }
};

// A point is due for every full 300 s since the period began, up to 30 in all. The length of the
// absence and the count already paid by the timer matter only when the save holds no period.
TEST_F(StartUpTest, PaysAPointForEachPeriodSinceTheRunningOneBegan) {
    struct Case {
        double away;
        int paidByTimer, expected;
        // When the running refill period began, however much of it the last run served.
        double refillBegan = away;
    };
    // About 3.15 billion seconds, more than a 32-bit int can hold, so a careless conversion would
    // show as a wrong amount instead of a full 30.
    constexpr double Century = 100 * 365 * 86400.0;
    // Marks a case whose save has an empty period start.
    constexpr double NoPeriod = std::numeric_limits<double>::infinity();
    ToTitle();
    // Starting from 10 points: 599 s hold one full period and give 11, 600 s hold two and give 12.
    // A period begun 315 s ago pays one point although the player was away for 75 s, and one begun
    // 5 s ago pays none after 1205 s. A start in the future pays nothing. Without a period, 600 s
    // are worth two points less those paid by the timer, so 2 - 2 and 2 - 5 both leave 10: the
    // difference never costs stamina.
    for (const Case& c : {Case{599, 0, 11},
                          {600, 0, 12},
                          {600, 2, 12},
                          {75, 0, 11, 315},
                          {1205, 1, 12, 605},
                          {1205, 0, 10, 5},
                          {-900, 1, 10},
                          {86400, 0, 30},
                          {Century, 0, 30},
                          // A save without a period pays for the time since the previous start that the timer did not.
                          {600, 0, 12, NoPeriod},
                          {600, 2, 10, NoPeriod},
                          {600, 5, 10, NoPeriod}}) {
        SCOPED_TRACE(testing::Message() << c.away << " s away, refilling for " << c.refillBegan << " s");
        // All four values are written for every case, since the call below changes them.
        PlayerDataManager::SetGamePower(10);
        PlayerDataManager::SetGameLastLoginTime(SecondsAgo(c.away));
        PlayerDataManager::SetUsePowerTime(c.refillBegan == NoPeriod ? "" : SecondsAgo(c.refillBegan));
        UPlayerUtils::Save("Addtimes", c.paidByTimer);

        LoadingGameUI::CalculatePlayerPower();

        EXPECT_EQ(PlayerDataManager::GetGamePower(), c.expected);
        // The timer's count is used up by the start, otherwise the next one would deduct it again.
        // The default of -1 tells a missing key from a saved 0.
        EXPECT_EQ(UPlayerUtils::GetInt("Addtimes", -1), 0);
        EXPECT_EQ(PlayerDataManager::GetGameLastLoginTime(), SecondsAgo(0));
    }
}

// What counts is the date, not the hours passed or the day of the month.
TEST_F(StartUpTest, ClearsTheDailyCountersOnALaterCalendarDate) {
    struct Case {
        const char *last, *now;
        bool cleared;
    };
    ToTitle();
    // One hour across midnight clears, 23 hours within a date do not. The same day number a month
    // later clears too, so comparing day numbers alone would fail. In the last case the clock has
    // gone back from February to January, and the higher day number must not count as a later
    // date.
    for (const Case& c : {Case{"2026-01-31 23", "2026-02-01 00", true},
                          {"2026-01-05 12", "2026-02-05 12", true},
                          {"2026-01-05 00", "2026-01-05 23", false},
                          {"2026-02-05 12", "2026-01-06 12", false}}) {
        SCOPED_TRACE(c.last);
        const std::vector<std::string> counters = {"LevelUpWatchTimes", "LevelUpWatchFailTime",
                                                   "DailyWatchVideoLevelUpTimes", "WatchVideoLevelFailTimes"};
        // Starting at 2 keeps an untouched counter apart from a cleared one (0) and from a missing
        // one (-1).
        for (const std::string& key : counters) UPlayerUtils::Save(key, 2);
        UPlayerUtils::Save("SkillUseTimes", "2000;1");
        PlayerDataManager::SetGameLastLoginTime(std::to_string(DateTime::Parse(c.last, "yyyy-MM-dd HH")->ticks));
        // The previous start is written as ticks parsed from the table, so it does not depend on
        // the clock that is moved here.
        Host().SetTime(*DateTime::Parse(c.now, "yyyy-MM-dd HH"));

        LoadingGameUI::CalculatePlayerPower();

        for (const std::string& key : counters) EXPECT_EQ(UPlayerUtils::GetInt(key, -1), c.cleared ? 0 : 2) << key;
        EXPECT_EQ(UPlayerUtils::GetString("SkillUseTimes").empty(), c.cleared);
    }
}

TEST_F(StartUpTest, ResumesTheRefillFromWhereTheRunningPeriodStands) {
    ToTitle();
    // A save with stamina short of full and no refill period noted starts a whole one, as does one whose period
    // begins later than now.
    constexpr float NoPeriod = std::numeric_limits<float>::infinity();
    struct Case {
        float ago;
        int paid;
        float due;
    };
    // After 1000 s three periods of 300 s are paid and 100 s of the fourth have run, which leaves
    // 200 s. After 250 s nothing is paid and 50 s are left.
    for (const auto& [ago, paid, due] :
         {Case{1000.0f, 3, 200.0f}, {250.0f, 0, 50.0f}, {-3600.0f, 0, 300.0f}, {NoPeriod, 0, 300.0f}}) {
        SCOPED_TRACE(ago);
        // Low enough that the three points paid and the one awaited, 24 at the highest, stay below
        // the limit of 30, where refilling would end.
        PlayerDataManager::SetGamePower(20);
        PlayerDataManager::SetUsePowerTime(ago == NoPeriod ? "" : SecondsAgo(ago));
        // A real start is needed here, because the point awaited comes from the running game and
        // not from the calculation at the start.
        Restart();
        Boot();
        // The checks stand 5 s before and 5 s after the due moment. For the first case stamina
        // must still be 23 after 195 s and be 24 after 205 s.
        Wait(due - 5.0f);
        EXPECT_EQ(PlayerDataManager::GetGamePower(), 20 + paid);
        Wait(10.0f);
        EXPECT_EQ(PlayerDataManager::GetGamePower(), 21 + paid);
    }
}

TEST_F(StartUpTest, APreviousStartOrRefillThatCannotBeReadCountsNoTimeAwayAndStartsThePeriodNow) {
    ToTitle();
    const std::string year5000 = std::to_string(DateTime::From(5000, 1, 1)->ticks);
    // Both ends of the 64-bit range, zero, a negative number, text that is no number, and a
    // well-formed time far in the future. The call to c_str() keeps all elements of the braced
    // list of type const char*, without which the loop could not deduce its type.
    for (const std::string spoilt :
         {"-9223372036854775808", "9223372036854775807", "0", "-300", "x", year5000.c_str()}) {
        SCOPED_TRACE(spoilt);
        PlayerDataManager::SetGamePower(10);
        // These values would give a wrong reading away: a long absence would fill the stamina and
        // clear LevelUpWatchTimes.
        UPlayerUtils::Save("Addtimes", 2);
        UPlayerUtils::Save("LevelUpWatchTimes", 2);
        UPlayerUtils::Save("HaveNewChapterOpen", 0);
        PlayerDataManager::SetGameLastLoginTime(spoilt);
        PlayerDataManager::SetUsePowerTime(spoilt);

        LoadingGameUI::CalculatePlayerPower();

        EXPECT_EQ(PlayerDataManager::GetGamePower(), 10);
        EXPECT_EQ(PlayerDataManager::GetGameLastLoginTime(), SecondsAgo(0));
        // With the period starting now, the next start has a readable time to count from again.
        EXPECT_EQ(PlayerDataManager::GetUsePowerTime(), SecondsAgo(0));
        // The timer's count is dropped as at any start, but the daily counter stays, since an
        // unreadable time proves no later date.
        Drive("saved Addtimes 0\nsaved LevelUpWatchTimes 2\nsaved HaveNewChapterOpen 0");
    }
}

TEST_F(StartUpTest, AppliesTheBuildSettingsAtEveryStart) {
    // Added before the first boot, so that both starts in this test run with it.
    options.game.overrides.push_back("LoadingGameUI.opneBirthLevel=12");
    ToTitle(5);
    EXPECT_EQ(PlayerDataManager::GetChapterLevel(1), 5);
    PlayerDataManager::SetChapterLevel(1, 8);
    // Both levels are put above what the settings ask for, to see which of them a start pulls
    // back.
    PlayerDataManager::SetLevelActivityLevel(901, 15);

    Restart();
    Boot();
    EXPECT_EQ(PlayerDataManager::GetChapterLevel(1), 8) << "unlocking never takes progress away";
    // Unlike the chapter's level, this one is set outright: the 15 saved before the restart falls
    // to 12.
    EXPECT_EQ(PlayerDataManager::GetLevelActivityLevel(901), 12);
}

TEST_F(StartUpTest, TheLoaderClearsScreensAndEffectsAndFillsItsBarBeforeTheLevel) {
    ToMap(8);
    // Leaves a closed shop behind, because the loader has to remove hidden screens as well as the
    // visible map. Find sees hidden nodes, IsShown does not.
    Drive("tap MenuUI/ShopBtn\nwait 1\nback\ngone ShopUI");
    ASSERT_TRUE(Find("ShopUI")) << "hidden, but kept";
    USoundManager::Play("sizzle_loop");
    ASSERT_TRUE(USoundManager::IsPlaying("sizzle_loop"));

    LevelInfoManager::Instance().SetLevel(1, 9);
    LoadingUI::LoadGame();
    Step();
    EXPECT_FALSE(Find("ShopUI") || Find("MenuUI"));
    float bar = 0.0f;
    // The bar is read on every poll before the level is looked for, so the variable ends with the
    // last value seen while the loading screen was up.
    ASSERT_TRUE(WaitUntil([&] {
        if (IsShown("LoadingUI")) bar = At("LoadingUI")->GetInChildren<engine::Slider>()->Value();
        return IsShown("GameUI");
    }));
    EXPECT_GE(bar, 0.99f);
    EXPECT_FALSE(Find("LoadingUI"));
    EXPECT_FALSE(USoundManager::IsPlaying("sizzle_loop"));

    // This way shows no loading screen: a single step later the next screen is up and the level is
    // gone.
    LoadingUI::LoadLvUp();
    Step();
    EXPECT_TRUE(IsShown("LevelUp"));
    EXPECT_FALSE(Find("GameUI") || Find("LoadingUI"));
}

TEST_F(StartUpTest, TheSoundSwitchSurvivesARestart) {
    ToTitle();
    Tap("LoginUI/MusicBtn");
    EXPECT_EQ(USoundManager::GetVolume("FX"), 0.0f);

    Restart();
    // Two steps are far short of the title, so the saved switch has to be applied early in the
    // start, before anything could be heard.
    Step(2);
    EXPECT_EQ(USoundManager::GetVolume("FX"), 0.0f);
    Boot();
    Tap("LoginUI/MusicBtn");
    EXPECT_EQ(USoundManager::GetVolume("FX"), 1.0f);
    // The saved value is 1 while the sound is on, whatever the key's name suggests.
    EXPECT_EQ(UPlayerUtils::GetInt("MusicIsMuit", -1), 1);
}

TEST_F(StartUpTest, AnIPhoneOffersDataRecoveryInPlaceOfExitAndSupport) {
    options.runtime = engine::Runtime::IPhone;
    ToTitle();
    EXPECT_FALSE(IsShown("LoginUI/ExitBtn"));
    EXPECT_FALSE(IsShown("LoginUI/SupportBtn"));
    EXPECT_EQ(TipAfterTap("LoginUI/RecoverBtn"), "");
    // Set while the title is already up: the saved value is read at the tap, so no restart is
    // needed for the tip to appear.
    engine::Store::SetInt("regain", 1);
    EXPECT_EQ(TipAfterTap("LoginUI/RecoverBtn"), Say("recoveryTip"));
}

TEST_F(StartUpTest, MakesThePicturesOfTheMapAndTheAlbumBehindItsBar) {
    // What the screen's first frame had to rasterise. Software drawing is slow, so the frames before are drawn only
    // when asked for.
    const auto madeInFirstFrameOf = [this](const std::string& screen, bool drawBefore,
                                           const std::function<void()>& action) {
        // Stays empty until the screen is first seen and is filled once, so later frames cannot
        // replace the list.
        std::optional<std::vector<std::string>> made;
        Host().present = [&] {
            const bool first = !made && IsShown(screen);
            // Pictures made by frames drawn earlier do not count against the screen's first frame,
            // as the list covers the last frame alone. It must therefore be read after DrawFrame.
            if (first || (!made && drawBefore)) Host().Screen().DrawFrame();
            if (first) made = Host().Screen().SpritesMadeForLastFrame();
        };
        action();
        // The callback refers to local variables of this lambda and must not outlive them.
        Host().present = nullptr;
        // A screen that never came up must not pass for one that had nothing to make. This entry
        // fails both the IsEmpty and the Contains checks.
        return made.value_or(std::vector<std::string>{"never drawn"});
    };

    // The boot's bar ends with that frame.
    EXPECT_THAT(madeInFirstFrameOf("LoginUI", false, [this] { ToTitle(12); }),
                AllOf(Contains("title_valley"), Contains("map_meadow"), Contains("album_book")));
    // Relies on the boot above: the pictures made behind the title's bar are still there, so the
    // map and then the album find theirs ready.
    EXPECT_THAT(madeInFirstFrameOf("MenuUI", false, [this] { TitleToMap(); }), IsEmpty());
    EXPECT_THAT(madeInFirstFrameOf("CollectUI", true, [this] { Drive("tap MenuUI/CollectBtn\nuntil CollectUI"); }),
                IsEmpty());
}

TEST_F(StartUpTest, TheCopiesOfTheMapAndTheAlbumLeaveTheGameAsItWas) {
    // Far ahead and with cards in stock: the real map would unlock stations and the album would deal, both saving.
    ToTitle(25);
    PlayerDataManager::SetCollectStock(5);
    // What a player could come to notice: the save, the records and the top page of analytics, the screens, the sounds.
    const auto state = [this] {
        // Every entry gets a prefix for its kind, so that one map can hold them all and a
        // difference names what changed.
        std::map<std::string, std::string> all{{"top page", std::to_string(ULogPageManager::Instance().TopPageId())}};
        for (const engine::Ref<engine::Node>& screen : Screens()) all["screen " + screen->Name()] = "shown";
        for (const int kind : {1, 2, 5, 6, 7, 8, 10})
            all["records " + std::to_string(kind)] = std::to_string(OfflineServices::RecordsReceived(kind));
        for (const std::string& key : engine::Store::Keys()) all["saved " + key] = engine::Store::GetString(key);
        USoundManager::ForEachChannel([&](const std::string& group, const USoundChannel& channel) {
            all["sound " + channel.Sound()->name] = group;
        });
        return all;
    };
    const std::map<std::string, std::string> before = state();
    // From here to the draw below nothing but the copies may use the generator. One number taken
    // in between would shift the sequence, and the value drawn would no longer be the first after
    // seed 3.
    engine::Random::Seed(3);
    const std::vector<engine::Ref<engine::Node>> copies = {MenuUI::PrepareCopy(), CollectUI::PrepareCopy()};
    // Setting them up binds their buttons; whatever reaches one while the boot keeps the copies must lead nowhere.
    for (const engine::Ref<engine::Node>& copy : copies) {
        ASSERT_TRUE(copy);
        // Hidden buttons are included, and their handlers are invoked directly, so no covering
        // node can keep the call away.
        for (const auto& button : copy->GetAllInChildren<engine::Button>(engine::Inactive::Include)) {
            button->onClick.Invoke();
        }
    }
    // As long as the boot keeps them.
    Wait(0.5f);
    // Destroyed before the second snapshot, so that it shows what remains once they are gone.
    for (const engine::Ref<engine::Node>& copy : copies) copy->DestroyNow();
    const float drawn = engine::Random::Value();

    std::string changed;
    std::map<std::string, std::string> after = state();
    for (const auto& [what, value] : before) {
        // A key that has vanished reads as empty text, so a closed screen is reported as "shown ->
        // " with nothing after it. Erasing what was compared leaves the new entries for the loop
        // below.
        if (after[what] != value) changed += "\n  " + what + ": " + value + " -> " + after[what];
        after.erase(what);
    }
    for (const auto& [what, value] : after) changed += "\n  " + what + ": added " + value;
    EXPECT_EQ(changed, "");
    engine::Random::Seed(3);
    EXPECT_EQ(drawn, engine::Random::Value()) << "the copies drew random numbers";
}

}  // namespace

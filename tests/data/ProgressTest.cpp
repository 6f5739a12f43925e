/*
 * Checks how progress, item counts and unlocks are saved, read back, kept within bounds and
 * migrated. A test changes state through the player, the item store or UInnerDataManager, or
 * plants raw text in the save with Drive or UPlayerUtils, and then compares the getters, the saved
 * text or both. Some relaunch in between, to show that a value comes from the save and not from
 * memory. The expected numbers rest on the small tables of DataTest, so a change there shifts
 * them. Steps within a test build on the same save, so their order matters.
 */
#include <functional>
#include <limits>

#include "data/DataTest.h"
#include "data/progress/CopyrightDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerCollect.h"
#include "screens/chapters/ChapterDataManager.h"

namespace {

using testing::ElementsAre;
using Player = PlayerDataManager;
using ProgressTest = DataTest;

// Level first, then count; the expected pairs below follow that order.
std::pair<int, int> LevelAndCount(const UDataStuff& station) {
    return {Player::GetStuffLv(station), Player::GetStuffNum(station)};
}

TEST_F(ProgressTest, TheItemStoreTellsEachLivingSubscriberOnceAfterSaving) {
    std::vector<int> seen;
    const auto screen = engine::Node::Create("Screen");
    // Reads the count back from the store instead of being handed it, so the list also shows that
    // the store is up to date before it tells anyone.
    const auto record = [&](int id) { seen.push_back(DataManager::getCount(id)); };
    DataManager::addListener(screen, record);
    // The same subscription again on purpose; it must not lead to a second call.
    DataManager::addListener(screen, record);

    DataManager::addCount(CurrentType::Coin, 49);
    EXPECT_FALSE(DataManager::useCount(CurrentType::Coin, 50));
    EXPECT_TRUE(DataManager::useCount(CurrentType::Coin, 49));
    // The owner goes at once, so the 5 coins added next have no one to be told.
    screen->DestroyNow();
    DataManager::addCount(CurrentType::Coin, 5);
    // Gaining 49 gives 49 and spending 49 gives 0. The refused purchase of 50 reports nothing, and
    // the double subscription would otherwise show as 49, 49, 0, 0.
    EXPECT_THAT(seen, ElementsAre(49, 0));

    // The save holds 3 after adding 2, as a level never set counts as 1.
    DataManager::addLevel(2001, 2);
    Relaunch();
    // Taking more than there is leaves the sum in the save, but none to show or spend.
    Drive("item 2 5\nsaved DataManagerC2 5\nsaved DataManagerL2001 3\ngive 2 -6\nsaved DataManagerC2 -1\nitem 2 0");
}

TEST_F(ProgressTest, RecordsOnlyRiseAndOutliveARestart) {
    // The second round brings the lower value, which must not replace a record. Only the score of
    // 802 runs the other way, 4 and then 5, to show that a better one is taken.
    for (const int value : {3, 2}) {
        Player::SetChapterNum(value);
        Player::SetPassLevelStar(Level(2), value);
        Player::SetLevelMaxScore(Level(2), value * 100);
        Player::SetEndLessScore(801, value * 10);
        Player::SetEndLessScore(802, 7 - value);
        // Not a record like the others: the 2 set last is what the save holds.
        Player::SetChapterLevel(1, value);
        Player::SetChapterOpenAward(value);
        Player::AddEndLessChallengeTime(801, 1);
    }
    Player::SetCollectTime(0);
    // Three days pass, so the completion date must be that of the day it was set, and the
    // challenge counts must not start afresh with a new day.
    Relaunch(86400 * 3);
    Drive(R"(saved ChapterNum 3
             saved PassLevelStar11002 3
             saved LevelMaxScore11002 300
             saved endLessScore 801_30;802_5
             saved chapterLevel_1 2
             saved chapterOpenAward 3_2
             saved endLessChanllgeCnt 801_1;801_1
             saved KeyCollectTime0 2026.01.15)");
    // Each challenge was appended as an entry of its own, and reading adds them up: 801_1;801_1
    // makes 2.
    EXPECT_EQ(Player::GetEndlessChallengeTime(801), 2);
    EXPECT_TRUE(Player::CheckChapterOpenAward(2));
    // The save holds 3_2, which must be taken as the entries 3 and 2 and not as the digits of 32.
    EXPECT_FALSE(Player::CheckChapterOpenAward(32));
    // An untouched chapter stands just before its first level.
    EXPECT_EQ(Player::GetChapterLevel(2), 3);
    // The announced chapter has no first level to stand before.
    EXPECT_EQ(Player::GetChapterLevel(3), 0);
}

TEST_F(ProgressTest, AnAlbumPageShowsOnlyAPlausibleDateOfCompletion) {
    // A well-formed date is not enough: 9999.12.31 lies too far ahead and reads as NONE, just like
    // a number that is no date.
    for (const auto& [saved, shown] : {std::pair{"2026.01.15", "2026.01.15"},
                                       {"-9223372036854775808", "NONE"},
                                       {"9999.12.31", "NONE"},
                                       {"\"\"", "NONE"}}) {
        Drive(std::string("save KeyCollectTime0 ") + saved);
        EXPECT_EQ(Player::GetCollectTime(0), shown) << saved;
    }
}

// The upper end is the last open chapter, not the last in the table, so 3 and 99 both read as 2.
// Anything below 1, and text that is no number, reads as 1.
TEST_F(ProgressTest, TheHighestChapterReadsWithinThePlayableOnes) {
    // Chapter 3 is only announced.
    for (const auto& [saved, read] : {std::pair{"99", 2}, {"3", 2}, {"2", 2}, {"0", 1}, {"-5", 1}, {"x", 1}}) {
        Drive(std::string("save ChapterNum ") + saved);
        EXPECT_EQ(Player::GetChapterNum(), read) << saved;
    }
}

TEST_F(ProgressTest, ASavedLevelOrPlaceIsReadWithinItsTableAndNothingDoneWithItOverflows) {
    constexpr int kActivity = DataManagerLevel::CHAPTER_ACTIVITY;
    constexpr int kTop = std::numeric_limits<int>::max(), kBottom = std::numeric_limits<int>::min();
    const int levels = DataManagerLevel::GetLevelCount(kActivity), pictures = DataManagerCollect::GetCount();
    // The cases below expect 3 as the top of both tables. Should the fixtures grow, this stops the
    // test before those cases fail for no clear reason.
    ASSERT_EQ(std::pair(levels, pictures), std::pair(3, 3));
    const auto activity = [] { return Player::GetLevelActivityLevel(kActivity); };
    // The picture's number sits above the low 24 bits of the saved value: 33554432 is 2 times 2^24
    // and reads as 2, while 83886080 is 5 times 2^24 and is held to 3.
    const auto picture = [] { return DataManagerCollect::GetDataInd(Player::GetCollectData()); };
    const auto cell = [] { return DataManagerCollect::GetDataNum(Player::GetCollectData(), 2); };
    // A level that no table bounds, such as the coins', still prices and rises without passing the ends of an int.
    const auto price = [] { return DataManager::getPayParam(CurrentType::Coin, UDealPayReason::升级, 1); };
    // Changes the save as well as reading it, as do the other readers that add something.
    const auto raised = [] {
        DataManager::addLevel(CurrentType::Coin, 1);
        return DataManager::getLevel(CurrentType::Coin);
    };
    const auto lowered = [] {
        DataManager::addLevel(CurrentType::Coin, -1);
        return DataManager::getLevel(CurrentType::Coin);
    };
    // So does a saved count that a screen adds to.
    const auto watched = [] {
        PlayerPrefManager::Instance().AddIntPlayerprefVal(PlayerPrefKey::LevelUpWatchTimes, 1);
        return PlayerPrefManager::Instance().GetPlayerprefIntVal(PlayerPrefKey::LevelUpWatchTimes);
    };
    // A count of the item store reads from none to the end of an int, and so does what a win adds to it.
    const auto coins = [] { return DataManager::getCount(CurrentType::Coin); };
    const auto won = [] {
        DataManager::addCount(CurrentType::Coin, 260);
        return DataManager::getCount(CurrentType::Coin);
    };
    // And the cards waiting for the album, also when opening levels tops them up past two cards already placed.
    const auto stock = [] { return Player::GetCollectStock(); };
    const auto opened = [] {
        Player::SetCollectData(0x11);
        UInnerDataManager::OpenLevel(5);
        return Player::GetCollectStock();
    };
    struct Case {
        const char* key;
        const char* saved;
        std::function<int()> read;
        int expected;
    };
    // Additions start from the value as read, not as saved: coins saved as -2147483648 count as 0,
    // so a win of 260 gives 260, and watch times of -5 become 1. An upgrade is priced for the
    // level after the current one, hence kBottom + 1 from the lowest level and kTop from the
    // highest.
    for (const Case& c : std::initializer_list<Case>{{"LevelActivityLevel901", "2", activity, 2},
                                                     {"LevelActivityLevel901", "4", activity, 3},
                                                     {"LevelActivityLevel901", "2147483647", activity, 3},
                                                     {"LevelActivityLevel901", "-5", activity, 0},
                                                     {"KeyCollectData", "33554432", picture, 2},
                                                     {"KeyCollectData", "83886080", picture, 3},
                                                     {"KeyCollectData", "2147483647", picture, 3},
                                                     {"KeyCollectData", "2147483647", cell, 1},
                                                     {"KeyCollectData", "-5", picture, 0},
                                                     {"KeyCollectData", "-5", cell, 0},
                                                     {"DataManagerL2", "2147483647", price, kTop},
                                                     {"DataManagerL2", "2147483647", raised, kTop},
                                                     {"DataManagerL2", "-2147483648", lowered, kBottom},
                                                     {"DataManagerL2", "-2147483648", price, kBottom + 1},
                                                     {"DataManagerC2", "-1", coins, 0},
                                                     {"DataManagerC2", "-2147483648", won, 260},
                                                     {"DataManagerC2", "2147483647", won, kTop},
                                                     {"LevelUpWatchTimes", "2147483647", watched, kTop},
                                                     {"LevelUpWatchTimes", "-5", watched, 1},
                                                     {"KeyCollectStock", "-5", stock, 0},
                                                     {"KeyCollectStock", "2147483647", opened, kTop}}) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.saved);
        // Planted right before each read, so what an earlier case left under the same key does not
        // matter.
        Drive(std::string("save ") + c.key + " " + c.saved);
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(ProgressTest, ListsRewriteOneEntryAndKeepWhatTheyCannotRead) {
    PlayerPrefManager& prefs = PlayerPrefManager::Instance();
    // Setting drops every entry of the key and appends the new one, so 1;1|2;5|1;2 becomes
    // 2;5|1;3. A change to 0 removes the entry. Entries are compared whole, so removing 7 leaves
    // 77, and blank or unreadable entries stay where they are.
    const struct {
        const char* before;
        std::function<void()> change;
        const char* after;
    } cases[] = {
        {"1;1|2;5|1;2", [&] { prefs.SetStringPlayerPrefVal("list", 1, 3); }, "2;5|1;3"},
        {"", [&] { prefs.SetStringPlayerPrefVal("list", "1;3"); }, "1;3"},
        {"x;1||1;2", [&] { prefs.RemoveStringPlayerPrefVal("list", 1); }, "x;1|"},
        {"1;2|2;2", [&] { prefs.ChangeStringPlayerPrefVal("list", 1, 0); }, "2;2"},
        {"", [&] { prefs.ChangeStringPlayerPrefVal("list", 1, 4); }, ""},
        {"7", [&] { prefs.AnalysisPlayerPrefVal("list", 7); }, "7;7"},
        {"7;77;?;7", [&] { prefs.RemovePlayerprefVal("list", 7); }, "77;?"},
    };
    for (const auto& test : cases) {
        UPlayerUtils::Save("list", test.before);
        test.change();
        EXPECT_EQ(UPlayerUtils::GetString("list"), test.after) << "from " << test.before;
    }

    UPlayerUtils::Save("list", "1;1|1;x|1|junk|1;2");
    // The entries of key 1 are added up, 1 + 2, passing over those without a readable number.
    EXPECT_EQ(prefs.GetStringPlayerPrefVal("list", 1), 3);
    // Here 801 has no score yet. Unlike the lists above, the entry is filled in at its place
    // instead of moving to the end.
    UPlayerUtils::Save("endLessScore", "junk;801;802_9");
    Player::SetEndLessScore(801, 4);
    EXPECT_EQ(Player::GetEndLessScore(), "junk;801_4;802_9");
}

TEST_F(ProgressTest, StationsUnlockWithProgressAndGrowToTheirTopLevel) {
    Player::curChapter() = 1;
    EXPECT_EQ(Player::GetStuffInitLv(Station(10002)), 0);
    // The overload that takes an id answers 1 even while the station itself still stands at 0.
    EXPECT_EQ(Player::GetStuffLv(10002), 1);
    Player::SetChapterLevel(1, 2);
    EXPECT_EQ(Player::GetStuffInitLv(Station(10002)), 1);
    // Asked again, because a repeated question must not unlock the station twice; level and count
    // both stay 1.
    EXPECT_EQ(Player::GetStuffInitLv(Station(10002)), 1);
    EXPECT_EQ(LevelAndCount(Station(10002)), std::pair(1, 1));

    // Without a level given, each call raises the station by one. The fourth call finds it at its
    // top level and changes nothing.
    for (const auto& expected : {std::pair{1, 2}, {2, 4}, {3, 4}, {3, 4}}) {
        Player::SetStuffLv(Station(10001));
        EXPECT_EQ(LevelAndCount(Station(10001)), expected);
    }
}

TEST_F(ProgressTest, ADishIsGuidedUntilItsGuideIsDone) {
    // Done before the relaunch, so that 9001 is passed over only if its mark was saved. The
    // level's next dish to guide is then 9002.
    DataManagerFood::SetFirstGuide(9001);
    Relaunch();
    EXPECT_TRUE(Player::IsExistFoodGuide(Level(1)));
    EXPECT_EQ(Player::curGuideFoodID(), 9002);
    DataManagerFood::SetFirstGuide(9002);
    EXPECT_FALSE(Player::IsExistFoodGuide(Level(1)));
    EXPECT_EQ(Player::curGuideFoodID(), 0);
}

TEST_F(ProgressTest, OldProgressIsMigratedOnceAndOnlyUpwards) {
    UPlayerUtils::Save("chapterLevel", "1_2;junk;2_1;4_9");
    Player::ReadOldVersionChapter();
    // Chapter 1 takes its old 2. Chapter 2 keeps 3, where an untouched chapter stands, since the
    // old 1 is lower. Chapter 4 is not in the tables and reads 0.
    EXPECT_THAT((std::array{Player::GetChapterLevel(1), Player::GetChapterLevel(2), Player::GetChapterLevel(4)}),
                ElementsAre(2, 3, 0));

    // Higher than the 2 already reached, so the rule of only going up would let it in. That it
    // stays out shows the migration does not run a second time.
    UPlayerUtils::Save("chapterLevel", "1_3");
    Relaunch();
    Player::ReadOldVersionChapter();
    EXPECT_EQ(Player::GetChapterLevel(1), 2);
}

TEST_F(ProgressTest, OpeningLevelsWinsThemAndOpensTheChaptersReached) {
    EXPECT_FALSE(UInnerDataManager::OpenLevel(0));
    EXPECT_TRUE(UInnerDataManager::OpenLevel(3));
    // Opening level 3 wins it with three stars and leaves level 4 unplayed. It ends chapter 1, so
    // chapter 2 opens and stands at 3, just before its first level.
    Drive(R"(saved PassLevelStar11003 3
             saved PassLevelStar11004 ""
             saved chapterLevel_1 3
             saved ChapterNum 2
             saved chapterLevel_2 3
             item 14002 1
             saved KeyCollectStock 3
             saved storyStepCount 1
             saved guideStep 20)");
    // Everything up to level 3 is open by now, so nothing changes and the answer is false.
    EXPECT_FALSE(UInnerDataManager::OpenLevel(3));

    // Two cards are in the album already. The announced chapter has no levels, so it stays shut.
    Player::SetCollectData(0x11);
    EXPECT_TRUE(UInnerDataManager::OpenLevel(5));
    Drive("saved KeyCollectStock 6\nsaved storyStepCount 1;3\nsaved ChapterNum 2\nitem 14003 0");
}

TEST_F(ProgressTest, OpeningLevelsNeverTakesProgressAway) {
    Player::SetStory("990;3");
    Player::SetGuideStep(100);
    // A number past every table opens all there is, activity levels included. The story steps keep
    // their order and gain only the missing 1, and the guide step stays at 100 instead of dropping
    // to 20.
    EXPECT_TRUE(UInnerDataManager::OpenLevel(1000));
    Relaunch();
    // False after a relaunch as well, since the opened activity levels were saved.
    EXPECT_FALSE(UInnerDataManager::OpenLevel(902));
    Drive("saved storyStepCount 990;3;1\nsaved guideStep 100\nsaved LevelActivityLevel901 3\nsaved chapterLevel_2 5");
}

TEST_F(ProgressTest, TheReviewShortcutJumpsOnceAndNeverLowersAStation) {
    CopyrightDataManager& review = CopyrightDataManager::Instance();
    ChapterDataManager::Instance().SetChapter(1);
    Player::SetChapterLevel(1, 1);
    Player::SetStuffLv(10002, 3);
    // Entries name the chapter, the level it stands at, the level to jump to and, if given, a
    // guide step. From level 1 of chapter 1 the first two are incomplete or unreadable and the
    // third is for chapter 2, so 1;1;2;30 applies.
    const std::string jumps = "1;1|1;1;x|2;1;5|1;1;2;30|1;2;3";

    // With false as the first argument the same list must have no effect.
    review.InitCopyrightData(false, jumps);
    review.CheckIsOpenNewLevel();
    EXPECT_EQ(Player::GetChapterLevel(1), 1);

    review.InitCopyrightData(true, jumps);
    review.CheckIsOpenNewLevel();
    // The chapter stops at 2 although 1;2;3 would lead on from there: one check makes one jump.
    Drive("saved chapterLevel_1 2\nsaved PassLevelStar11002 3\nsaved PassLevelStar11003 \"\"\nsaved guideStep 30");
    EXPECT_EQ(LevelAndCount(Station(10001)), std::pair(2, 4));
    // Was set to 3 beforehand and keeps that level, where the jump would otherwise have brought it
    // lower.
    EXPECT_EQ(LevelAndCount(Station(10002)), std::pair(3, 0));
    EXPECT_EQ(LevelAndCount(Station(10003)), std::pair(1, 1));
    EXPECT_EQ(LevelAndCount(Station(10004)), std::pair(0, 0));
}

}  // namespace

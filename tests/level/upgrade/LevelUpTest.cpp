/*
 * Drives the station upgrade screen from the map, the chapter list and the lose screen, paying
 * with coins or with videos. Helpers first write chapter progress and money to the save, then open
 * the map and a tab, and tests act on a station's card by its node path. Results are read from
 * both the card and the player's data, since the two must agree. The chapter level picks the kind
 * of payment: tests at 4 tap prices and tests at 5 start with videos. Stations upgraded are also
 * collected in GameLvUpManager, whose list shows which ones really changed.
 */
#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerFood.h"
#include "engine/base/Strings.h"
#include "level/customers/NPCFoodVO.h"
#include "level/kitchen/GameLvUpManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/LevelInfoUI.h"
#include "level/upgrade/LevelUp.h"
#include "level/upgrade/LostUI.h"
#include "level/upgrade/StuffIcon.h"
#include "support/GameTest.h"

namespace {

constexpr int kGrill = 10003, kCheese = 10006, kTomatoes = 10009;

class LevelUpTest : public GameTest {
protected:
    // The extra content folder is registered in the constructor, which runs before the test
    // framework's SetUp.
    LevelUpTest() { options.game.contentFolders.push_back(DINER_SOURCE_DIR "/tests/fixtures/no-tutorial"); }

    /// Videos are on offer from chapter level 5.
    void OpenMap(int chapterLevel) {
        // The title comes first and the map last, so that progress and money are already in place
        // when the map opens.
        Drive("include common/title.drive");
        PlayerDataManager::SetChapterLevel(1, chapterLevel);
        DataManager::setCount(CurrentType::Coin, 100000);
        DataManager::setCount(CurrentType::Diamond, 1000);
        Drive("include common/map.drive");
    }

    void OpenFromMap(int chapterLevel) {
        OpenMap(chapterLevel);
        Drive("tap MenuUI/UpgradeBtn\ntap LevelUp/Tabs/10001");
    }

    static std::string Card(int station) { return "LevelUp/Content/" + std::to_string(station); }
    static int VideosFor(int station) {
        return PlayerPrefManager::Instance().GetStringPlayerPrefVal(PlayerPrefKey::StuffWatchVideoTimes, station);
    }
    // The closing wait lets the upgrade finish being shown, because a video asked for during it
    // does not start.
    void WatchVideo(int station) {
        Tap(Card(station) + "/VideoBtn");
        Drive("include common/watch-video.drive\nwait 3");
    }
};

TEST_F(LevelUpTest, APaidUpgradeChargesOnceAndReachesTheLevelEvenWhenClosedAtOnce) {
    OpenFromMap(4);
    const UDataStuff& grill = *DataManagerFood::GetStuff(kGrill);
    const int price = DataManager::getPayItem(grill, UDealPayReason::升级)->priceInCoin;
    // The number is read before the purchase, as both the preview on the card and the final value
    // are measured from it.
    const int slots = PlayerDataManager::GetStuffNum(grill);
    EXPECT_EQ(TextAt(Card(kGrill) + "/Next/Slots/endNum"), std::to_string(slots + grill.addNum));
    // One video already watched toward this level must be cleared by paying, or it would count
    // toward the next level.
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::StuffWatchVideoTimes, kGrill, 1);

    Tap(Card(kGrill) + "/PriceBtn");
    // The second tap lands while the first purchase is still being shown. It must neither charge
    // again nor raise the level to 3, and the back that follows at once must not lose the upgrade.
    Tap(Card(kGrill) + "/PriceBtn");
    EXPECT_EQ(TextAt("LevelUp/Coins"), std::to_string(100000 - price));
    Drive("back\nabsent LevelUp\nwait 2\npresent MenuUI");
    EXPECT_EQ(PlayerDataManager::GetStuffLv(grill), 2);
    EXPECT_EQ(PlayerDataManager::GetStuffNum(grill), slots + grill.addNum);
    EXPECT_THAT(GameLvUpManager::Instance().GetGameLvUpData(), testing::ElementsAre(&grill));
    EXPECT_EQ(VideosFor(kGrill), 0);
}

TEST_F(LevelUpTest, ASavedLevelOutsideTheTableIsReadAsTheNearestEverywhere) {
    constexpr int kPatties = 10004;
    OpenMap(4);
    const UDataStuff& patties = *DataManagerFood::GetStuff(kPatties);
    const std::vector<int> gold = engine::SplitInts(patties.goldNum, ';');
    ASSERT_EQ(patties.levelMax, 3);
    // A locked or missing level is the station's first once the upgrade screen has unlocked it.
    for (const auto& [saved, level] : {std::pair{"4", 3}, {"2147483647", 3}, {"-5", 1}, {"0", 1}, {"2", 2}}) {
        SCOPED_TRACE(saved);
        // The raw save entry is written while the upgrade screen is closed, so each pass opens it
        // on the new value.
        Drive(std::string("save DataManagerL10004 ") + saved + "\ntap MenuUI/UpgradeBtn\ntap LevelUp/Tabs/10001");
        EXPECT_EQ(TextAt(Card(kPatties) + "/Title"), "Patties Lv " + std::to_string(level));
        EXPECT_EQ(IsShown(Card(kPatties) + "/Max"), level == 3);
        EXPECT_EQ(IsShown(Card(kPatties) + "/PriceBtn"), level < 3);
        EXPECT_EQ(PlayerDataManager::GetStuffLv(patties), level);
        EXPECT_EQ(PlayerDataManager::GetStuffLv(kPatties), level);
        // What a dish earns from it, and what its next level costs: none at the top.
        EXPECT_EQ(NPCFoodVO::GetStuffLvGold(kPatties), gold[level - 1]);
        EXPECT_EQ(DataManager::getPayItem(patties, UDealPayReason::升级) != nullptr, level < 3);
        const int count = PlayerDataManager::GetStuffNum(patties);
        if (level == 3) {
            // Raising a station already at the top must change neither its level nor its number.
            PlayerDataManager::SetStuffLv(patties);
            EXPECT_EQ(PlayerDataManager::GetStuffLv(patties), 3);
            EXPECT_EQ(PlayerDataManager::GetStuffNum(patties), count);
        }
        Drive("back\ngone LevelUp");
    }
}

TEST_F(LevelUpTest, SwitchingTabsInMidAnimationLeavesOtherStationsAlone) {
    OpenFromMap(4);
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::StuffWatchVideoTimes, kCheese, 1);
    // The tab is switched while this upgrade is still being shown. The rest of that animation must
    // act on station 10002 alone, not on cards now standing in its place.
    Tap(Card(10002) + "/PriceBtn");
    Drive("tap LevelUp/Tabs/10005\nwait 2");
    EXPECT_EQ(VideosFor(kCheese), 1);
    EXPECT_THAT(GameLvUpManager::Instance().GetGameLvUpData(), testing::ElementsAre(DataManagerFood::GetStuff(10002)));
    EXPECT_TRUE(IsShown(Card(kTomatoes) + "/Locked"));
    EXPECT_FALSE(IsShown(Card(kTomatoes) + "/PriceBtn"));
}

TEST_F(LevelUpTest, AStationNeedsAsManyVideosAsItsLevelAndTheDayHasThree) {
    OpenMap(5);
    // Videos of the day saved below none, as in a damaged save, are none: they give no more than three.
    Drive("save LevelUpWatchTimes -5\ntap MenuUI/UpgradeBtn\ntap LevelUp/Tabs/10001");
    EXPECT_FALSE(IsShown(Card(kGrill) + "/PriceBtn"));
    // Going from level 1 to 2 takes one video, and from 2 to 3 takes two. The three watched here
    // therefore give level 2, then "Watch 1" for the one still owed, then the top level with the
    // count back at 0.
    WatchVideo(kGrill);
    EXPECT_EQ(PlayerDataManager::GetStuffLv(kGrill), 2);
    WatchVideo(kGrill);
    EXPECT_EQ(PlayerDataManager::GetStuffLv(kGrill), 2);
    EXPECT_EQ(TextAt(Card(kGrill) + "/VideoBtn"), "Watch 1");
    WatchVideo(kGrill);
    EXPECT_EQ(VideosFor(kGrill), 0);
    EXPECT_TRUE(IsShown(Card(kGrill) + "/Max"));
    // Those were the day's three videos, so another station now offers its price instead.
    EXPECT_TRUE(IsShown(Card(10002) + "/PriceBtn"));
}

TEST_F(LevelUpTest, VideosSavedPastEitherEndOfTheirCountAreReadAsTheNearest) {
    OpenFromMap(5);
    // Fewer than none are none: the card asks for the level's own videos.
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::StuffWatchVideoTimes, kGrill, -5);
    // The screen is closed and opened again so that the card is built from the changed count.
    Drive("back\ngone LevelUp\ntap MenuUI/UpgradeBtn\ntap LevelUp/Tabs/10001");
    EXPECT_EQ(TextAt(Card(kGrill) + "/VideoBtn"), "Watch 1");
    WatchVideo(kGrill);
    EXPECT_EQ(PlayerDataManager::GetStuffLv(kGrill), 2);
    // The most an int holds and one more are still enough.
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::StuffWatchVideoTimes, kGrill, 2147483647);
    WatchVideo(kGrill);
    EXPECT_EQ(PlayerDataManager::GetStuffLv(kGrill), 3);
}

TEST_F(LevelUpTest, TheThirdFailedVideoBringsThePricesBack) {
    OpenFromMap(5);
    // Two failures are saved beforehand, and closing the next video early makes the third.
    Drive("save LevelUpWatchFailTime 2");
    Tap(Card(kGrill) + "/VideoBtn");
    Drive("wait 1\nback\nwait 1");
    EXPECT_EQ(PlayerDataManager::GetStuffLv(kGrill), 1);
    EXPECT_TRUE(IsShown(Card(kGrill) + "/PriceBtn"));
}

TEST_F(LevelUpTest, FromTheChapterListItSellsThatChaptersKitchenAndReturnsToTheList) {
    OpenMap(4);
    Drive("tap MenuUI/ChapterBtn\nuntil ChapterUI");
    // The chapter list is entered for another chapter, and tab 10021 shows that the screen sells
    // that kitchen and not the one of the map behind it.
    LevelInfoManager::Instance().ChapterEnter(true);
    LevelInfoUI::Show(2, 802);
    Drive("wait 1\ntap LevelInfoUI/UpgradeBtn\npresent LevelUp/Tabs/10021\ntap LevelUp/CloseBtn\nwait 1");
    Drive("back\ngone LevelInfoUI");
    EXPECT_EQ(Screens().back()->Name(), "ChapterUI");
}

TEST_F(LevelUpTest, MoreThanFourCardsScrollWithArrows) {
    OpenMap(4);
    LevelInfoManager::Instance().SetLevel(901, 901);
    LevelUp::Show([] {});
    Drive(
        "tap LevelUp/Tabs/10041\nabsent LevelUp/DownBtn\ntap LevelUp/UpBtn\nabsent LevelUp/UpBtn\npresent "
        "LevelUp/DownBtn");
    EXPECT_TRUE(CanTap(At(Card(10047) + "/PriceBtn")) || IsShown(Card(10047) + "/Max"));
}

TEST_F(LevelUpTest, AChapterWithoutStationsGivesAnEmptyScreenThatCloses) {
    OpenMap(4);
    // The flag is set by the callback given to Show, which has to run on closing even though no
    // card was ever built.
    bool closed = false;
    LevelInfoManager::Instance().SetLevel(3, 41);
    LevelUp::Show([&] { closed = true; });
    Drive("wait 1\nback\nabsent LevelUp");
    EXPECT_TRUE(closed);
}

TEST_F(LevelUpTest, BothExitsOfTheLoseScreenStartTimeAgain) {
    OpenMap(4);
    // The first exit ends on the map, from where the lose screen is shown again for the second.
    // Time stands at 0 while the screen is open, and either exit that left it there would freeze
    // the game.
    for (const char* exit : {"back\nwait 3\nuntil MenuUI", "tap LostUI/UpgradeBtn\nuntil LevelUp"}) {
        LostUI::Show();
        Wait(1);
        EXPECT_EQ(engine::Time::Scale(), 0);
        Drive(exit);
        EXPECT_EQ(engine::Time::Scale(), 1) << exit;
    }
}

TEST_F(LevelUpTest, NoVideoStartsWhileAnUpgradeIsBeingShown) {
    OpenFromMap(5);
    const engine::Ref<StuffIcon> card = At(Card(kGrill))->GetInChildren<StuffIcon>();
    Tap(Card(kGrill) + "/VideoBtn");
    Drive("until AdView");
    // The level is saved before its animation ends, so waiting for level 2 stops inside the time
    // when a further video must be refused.
    ASSERT_TRUE(WaitUntil([] { return PlayerDataManager::GetStuffLv(kGrill) == 2; }));
    // Calling the handler directly gets past the button, so the refusal has to come from the
    // handler's own check.
    card->OnWatchVideoLevelUp();
    Drive("wait 2\nabsent AdView");
    // The refused request is not a failed video and must not bring the prices closer.
    EXPECT_EQ(PlayerPrefManager::Instance().GetPlayerprefIntVal(PlayerPrefKey::LevelUpWatchFailTime), 0);
}

}  // namespace

/*
 * Checks the map screen against saved progress: which level nodes, buttons, gates and buildings it
 * shows, and what a tap on them does. Tests set the progress through the data managers, enter or
 * reopen the map, and read nodes by their path under MenuUI. Some parts of the screen are built on
 * entry and others follow the data while it is open, so the order of saving and entering matters.
 * Content that a test replaces is written before the game is brought to its title or map.
 */
#include "screens/map/MenuUI.h"

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerCollect.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataChapter.h"
#include "data/records/UDataEndLessLevel.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "framework/UPlayerUtils.h"
#include "screens/MapTest.h"
#include "screens/chapters/ChapterDataManager.h"
#include "toolkit/KelvoLog.h"

namespace {

class MenuUITest : public MapTest {
protected:
    // Level nodes count from 1 while DataManagerLevel::GetLevel counts from 0, so Node(10) belongs
    // to GetLevel(1, 9). Node(21) is the chapter's endless level.
    static std::string Node(int k) { return "MenuUI/Level/Level" + std::to_string(k); }
    bool IsGrey(int k) const { return At(Node(k) + "/LevelIcon")->Get<engine::Image>()->grey; }

    /// The map as it is built for the saved state of this moment.
    void Reopen() {
        // Going through the title makes the map be built again; nodes such as the endless one are
        // checked only after this, not right after a save.
        Back();
        TitleToMap();
    }

    /// Chapter 1 as a player leaves it whose last win has opened chapter 2.
    void OpenSecondChapter() {
        ToMap(19);
        // Level 20 is saved while the map for 19 is still open, so that map has not yet shown the
        // opening. A test that wants to see it must call Reopen.
        PlayerDataManager::SetChapterLevel(1, 20);
        ASSERT_TRUE(ChapterDataManager::Instance().CheckIsOpenNextChapter());
    }

    static void CompletePictures(int count) {
        PlayerDataManager::SetCollectData(DataManagerCollect::SetDataInd(0, count));
    }

    // Names come in child order and other children are skipped. A building that was not removed
    // would therefore show up as an extra name.
    std::vector<std::string> BuildingsIn(const std::string& slot) const {
        std::vector<std::string> names;
        for (const auto& child : At("MenuUI/CollectBuild/" + slot)->Children()) {
            if (child->Name().starts_with("CollectBuild_")) names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(MenuUITest, MarksCentresAndOpensOnlyTheNextLevel) {
    ToTitle(9);
    UPlayerUtils::Save("HaveNewChapterOpen", 0);
    // Saved at the title, because the map takes its stars on entry. Node 10 is the next level and
    // already holds two stars, so arrow and stars are checked on the same node.
    PlayerDataManager::SetPassLevelStar(*DataManagerLevel::GetLevel(1, 9), 2);
    TitleToMap();

    EXPECT_TRUE(IsShown(Node(10) + "/NextArrow"));
    // An x of 0 is the middle of the screen, so the map has scrolled to the next level by itself.
    EXPECT_NEAR(At(Node(10))->Position().x, 0.0f, 0.01f);
    EXPECT_FALSE(IsGrey(10));
    EXPECT_TRUE(IsGrey(11));
    EXPECT_TRUE(IsShown(Node(10) + "/star2"));
    EXPECT_FALSE(IsShown(Node(10) + "/star3"));
    EXPECT_FALSE(IsShown(Node(11) + "/star1"));

    EXPECT_EQ(TipAfterTap(Node(11) + "/Level"), Say("LevelNoOpen"));
    EXPECT_FALSE(IsShown("LevelInfoUI"));
    Tap(Node(10) + "/Level");
    EXPECT_TRUE(IsShown("LevelInfoUI"));
}

TEST_F(MenuUITest, ButtonsOpenAtTheirLevels) {
    ToMap();
    const int endlessLevel = DataManagerLevel::GetEndless(1)->openCondition;
    // The activity button is still hidden when the passed levels equal the table's openLevel and
    // appears one level later, hence the 1.
    const int activityLevel = DataManagerLevel::GetActivityInt(901, "openLevel") + 1;
    struct Case {
        std::string button, screen;
        int level;
    };
    // These buttons are visible from the start and read the progress when tapped, so no Reopen is
    // needed. CollectBtn, for example, answers with a tip naming level 2 while 1 level is passed,
    // and opens CollectUI at 2.
    for (const Case& c : {Case{"CollectBtn", "CollectUI", 2},
                          {"UpgradeBtn", "LevelUp", 4},
                          {"EndlessBtn", "LevelInfoUI", endlessLevel}}) {
        SCOPED_TRACE(c.button);
        PlayerDataManager::SetChapterLevel(1, c.level - 1);
        EXPECT_EQ(TipAfterTap("MenuUI/" + c.button), Say("levelUpLock", c.level));
        EXPECT_FALSE(IsShown(c.screen));
        PlayerDataManager::SetChapterLevel(1, c.level);
        Tap("MenuUI/" + c.button);
        EXPECT_TRUE(IsShown(c.screen));
        Drive("wait 1\nback\ngone " + c.screen + "\nuntil MenuUI");
    }
    // These two are hidden rather than locked, and the map decides that when it is built, so each
    // count needs a Reopen. Both sides of the limit are tried: hidden at one level less, shown at
    // the level itself.
    for (const auto& [path, level] : {std::pair{Node(21), endlessLevel}, {"MenuUI/ActivityBtn", activityLevel}}) {
        for (const int passed : {level - 1, level}) {
            PlayerDataManager::SetChapterLevel(1, passed);
            Reopen();
            EXPECT_EQ(IsShown(path), passed == level) << path;
        }
    }
    // The endless button stays in place below its level, but both of its pictures are grey until
    // the level is reached.
    for (const int passed : {endlessLevel - 1, endlessLevel}) {
        PlayerDataManager::SetChapterLevel(1, passed);
        Reopen();
        for (const char* picture : {"MenuUI/EndlessBtn/Plate", "MenuUI/EndlessBtn/Icon"}) {
            EXPECT_EQ(At(picture)->Get<engine::Image>()->grey, passed < endlessLevel) << picture << " at " << passed;
        }
    }
}

TEST_F(MenuUITest, ShowsUnlimitedStaminaUntilItRunsOut) {
    ToMap();
    // The count is in minutes and runs from the saved start: 10 minutes are 600 seconds, of which
    // 590 have passed. After the half second below, 9.5 are left, shown as 0:09.
    UPlayerUtils::Save("InfinitePowerStarTime", std::to_string(engine::Clock::Now().AddSeconds(-590).ticks));
    DataManager::setCount(CurrentType::PowerTime, 10);
    Wait(0.5f);
    EXPECT_TRUE(IsShown("MenuUI/Stamina/Unlimited"));
    EXPECT_EQ(TextAt("MenuUI/Stamina/Text"), "");
    EXPECT_EQ(TextAt("MenuUI/Stamina/Countdown"), "0:09");

    // Goes past the remaining 9.5 seconds. The countdown then gives way to the normal stamina
    // text, and the used minutes are taken from the save.
    Wait(11);
    EXPECT_FALSE(IsShown("MenuUI/Stamina/Unlimited"));
    EXPECT_EQ(TextAt("MenuUI/Stamina/Text"), "30/30");
    EXPECT_EQ(DataManager::getCount(CurrentType::PowerTime), 0);
}

TEST_F(MenuUITest, AnActivityThatOpensPastEveryLevelNeverShows) {
    // The edit fails the test if the bundled file no longer holds this exact text, so the case
    // cannot pass unnoticed on unchanged content.
    WriteContent({"CFG/UDataActivityLevel.json", R"("activityValue": "6")", R"("activityValue": "800")"});
    ToMap(40);
    EXPECT_FALSE(IsShown("MenuUI/ActivityBtn"));
}

TEST_F(MenuUITest, TheFreeVideoPaysTwentyDiamonds) {
    ToMap();
    const int before = DataManager::getCount(CurrentType::Diamond);
    Drive("tap MenuUI/VideoBtn\nuntil AwardDisPlayUI");
    // The map's total already includes the award while AwardDisPlayUI is still waiting to be
    // confirmed.
    EXPECT_EQ(TextAt("MenuUI/Diamonds"), std::to_string(before + 20));
}

TEST_F(MenuUITest, TheGiftButtonOffersWhatIsNotOwnedAndThenPreviewsTheStarterPack) {
    ToMap();
    // With only the starter pack owned, the button goes to the other offer. Once both are owned it
    // opens NoviceGiftUI again.
    DataManager::setCount(ItemID::GIFT_NOVICE, 1);
    Drive("tap MenuUI/GiftBtn\npresent SuperMirtUI\nwait 1\nback\ngone SuperMirtUI");
    DataManager::setCount(ItemID::GIFT_SUPER_MIRT, 1);
    Drive("tap MenuUI/GiftBtn\npresent NoviceGiftUI");
}

TEST_F(MenuUITest, TheGateNamesTheMissingLevelOnlyUntilTheTrainHasLeft) {
    ToMap(19);
    const UDataChapter& next = *DataManagerLevel::GetChapter(2);
    // Each of the 19 passed levels has three stars, which makes 57.
    EXPECT_EQ(TextAt("MenuUI/ChapterOpen"), "57/" + std::to_string(next.starOpen));
    EXPECT_EQ(TipAfterTap("MenuUI/ChapterOpen"), Say("lvOpen", next.levelOpen));

    PlayerDataManager::SetChapterLevel(1, 20);
    ChapterDataManager::Instance().CheckIsOpenNextChapter();
    Reopen();
    EXPECT_TRUE(IsShown("MenuUI/NextChapter"));
    // An empty text means that the tap brought no tip: once the next chapter is open, the gate has
    // no missing level to name.
    EXPECT_EQ(TipAfterTap("MenuUI/ChapterOpen"), "");
}

TEST_F(MenuUITest, TheMarkersOutliveTheMapTheyStoodOn) {
    // Chapter 2 opens here after 18 levels, while chapter 1 still has a next level. Both maps
    // therefore need the arrow, and it must move from Map1 to Map2 when the first map goes.
    WriteContent("CFG/UDataChapter.json", R"([
        {"id": 14001, "chapter": 1, "chapterOpen": 1, "Icon": "chapter_1", "starOpen": 0, "levelOpen": 0,
         "starAward": "", "nextChapterAward": ""},
        {"id": 14002, "chapter": 2, "chapterOpen": 1, "Icon": "chapter_2", "starOpen": 3, "levelOpen": 18,
         "starAward": "", "nextChapterAward": ""}])");
    ToMap(18);
    ChapterDataManager::Instance().CheckIsOpenNextChapter();
    Reopen();
    ASSERT_TRUE(IsShown("MenuUI/Map1/Level19/NextArrow"));

    Drive("tap MenuUI/NextChapter\nuntil MenuUI/Map2/Level1/NextArrow");
    EXPECT_TRUE(IsShown("MenuUI/Map2/Level1/NextGlow"));
    EXPECT_FALSE(IsShown("MenuUI/ChapterOpen"));
    // Two long drags to the left bring the far end of the map into reach. The table ends with
    // chapter 2, so the button there only announces more.
    Drag({1200, 400}, {10, 400});
    Drag({1200, 400}, {10, 400});
    EXPECT_EQ(TipAfterTap("MenuUI/NextChapter"), Say("ComingSoon"));
}

TEST_F(MenuUITest, AMissedDepartureDoesNotPlayOnTheNextChaptersMap) {
    OpenSecondChapter();
    // The restart comes before the map is built again, so the departure of chapter 1 is never
    // seen.
    Restart();
    Drive("include common/title.drive\ntap LoginUI/StartBtn\nwait 1");

    EXPECT_TRUE(IsShown("MenuUI/Map2"));
    EXPECT_TRUE(IsShown("MenuUI/Mask"));
    EXPECT_FALSE(IsShown("MenuUI/FX_libaocaidai_02"));
    // The default of 0 differs from the expected 1, so this passes only if the mark is really in
    // the save.
    EXPECT_EQ(UPlayerUtils::GetInt("IsPlayOutAnim", 0), 1);
}

TEST_F(MenuUITest, MissingContentIsLoggedAndLeavesTheScreenUsable) {
    // The second chapter has no endless row.
    WriteContent("CFG/UDataEndLessLevel.json", R"([{"id": 15001, "chapter": 1, "openCondition": 15,
        "chanllengeCnt": 3, "minTime": 12, "reduceTime": 2, "startReduce": 8, "invertCnt": 4,
        "startProp": "1_70;2_25;3_5", "finialProp": "1_20;2_45;3_35", "propVal": 5, "invertProp": 4}])");
    ToTitle(39);
    // Opened before the map is entered, since the message counted below is logged while the map is
    // built.
    KelvoLog::Open();
    TitleToMap();
    EXPECT_EQ(CountLogged("无尽关卡数值配置失败：802"), 1);
    EXPECT_FALSE(IsShown(Node(21)));

    // Chapter 3 has neither a row nor a map template. The logged problem has to be taken here, or
    // TearDown would fail the test for it.
    ChapterDataManager::Instance().SetChapter(3);
    Back();
    Tap("LoginUI/StartBtn");
    EXPECT_EQ(CountLogged("查找不到章节数值：3"), 1);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("Map3")));
    Drive("tap MenuUI/ChapterBtn\npresent ChapterUI");
}

TEST_F(MenuUITest, NodesWithoutALevelRowAreHidden) {
    // Two playable rows, the first level and the chapter's endless one.
    const std::string bundled = engine::Files::Read(DINER_SOURCE_DIR "/content/CFG/UDataLevel.json").value_or("");
    // Cuts one row out of the table's text, relying on each row having its own line that begins
    // with its id. The comma at the end is dropped because the rows are joined anew below. An id
    // that is not found makes substr throw.
    const auto row = [&](int id) {
        const size_t start = bundled.find(engine::Format(R"({"id": {0},)", id));
        const std::string line = bundled.substr(start, bundled.find('\n', start) - start);
        return line.ends_with(',') ? line.substr(0, line.size() - 1) : line;
    };
    WriteContent("CFG/UDataLevel.json", "[" + row(11001) + "," + row(11801) + "]");
    ToMap();
    EXPECT_TRUE(IsShown(Node(1) + "/NextArrow"));
    for (const int k : {2, 3, 20}) EXPECT_FALSE(IsShown(Node(k))) << k;
}

TEST_F(MenuUITest, BuildingsGrowOneAfterTheOtherAndReplaceThemselves) {
    using testing::ElementsAre;
    ToMap();
    // The stage in the name is one more than the pictures: 1 gives CollectBuild_1_1_2 and 0 gives
    // CollectBuild_1_1_1. Going down and up again shows that the old building is replaced each
    // time and never left beside the new one.
    for (const int pictures : {1, 0, 1}) {
        CompletePictures(pictures);
        MenuUI::Instance()->UpgradeCollectBuild();
        Wait(2);
        EXPECT_THAT(BuildingsIn("Slot1"), ElementsAre("CollectBuild_1_1_" + std::to_string(pictures + 1)));
    }

    // Pictures of the next chapter do not count here.
    CompletePictures(6);
    MenuUI::Instance()->UpgradeCollectBuild();
    // Half a second catches the sequence midway: Slot1 has its third stage, Slot2 is still at its
    // first, and the mask stays up until both are done.
    Wait(0.5f);
    EXPECT_TRUE(IsShown("MenuUI/BuildMask"));
    EXPECT_TRUE(IsShown("MenuUI/CollectBuildEffect"));
    EXPECT_THAT(BuildingsIn("Slot1"), ElementsAre("CollectBuild_1_1_3"));
    EXPECT_THAT(BuildingsIn("Slot2"), ElementsAre("CollectBuild_1_2_1"));
    Wait(3);
    EXPECT_THAT(BuildingsIn("Slot2"), ElementsAre("CollectBuild_1_2_3"));
    // The map has moved to the slot that was built last.
    EXPECT_NEAR(At("MenuUI/Slot2")->Position().x, 0.0f, 0.01f);
    EXPECT_FALSE(IsShown("MenuUI/BuildMask"));
}

}  // namespace

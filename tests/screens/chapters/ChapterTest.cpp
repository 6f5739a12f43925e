/*
 * Checks when the next chapter opens, when the award of the chapter before it is earned and how
 * the chapter list shows both. The fixture replaces the chapter table with three chapters whose
 * gates a few wins can reach. Tests then write stars and levels straight into the progress and ask
 * ChapterDataManager, or open the list and read its cards.
 */
#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/ui/Image.h"
#include "framework/UPlayerUtils.h"
#include "screens/MapTest.h"
#include "screens/chapters/ChapterDataManager.h"

namespace {

/// Chapter 2 needs 6 stars and level 3; chapter 3 is announced and needs 3 stars and level 21.
class ChapterTest : public MapTest {
protected:
    // The constructor runs before the test's body, so the table is in place when ToMap starts the
    // game and reads it.
    ChapterTest() {
        WriteContent("CFG/UDataChapter.json", R"([
            {"id": 14001, "chapter": 1, "chapterOpen": 1, "Icon": "chapter_1", "nextChapterAward": "4_1", "starOpen": 0, "levelOpen": 0, "starAward": ""},
            {"id": 14002, "chapter": 2, "name": "Two", "chapterOpen": 1, "Icon": "chapter_2", "nextChapterAward": "4_2", "starOpen": 6, "levelOpen": 3, "starAward": ""},
            {"id": 14003, "chapter": 3, "name": "Three", "chapterOpen": 0, "Icon": "chapter_3", "nextChapterAward": "4_3", "starOpen": 3, "levelOpen": 21, "starAward": ""}])");
    }

    // The index counts from 0. The chapter's level is set to that of the level won, even if it was
    // higher, so winning an earlier level again moves it back.
    static void Win(int chapter, int index, int stars) {
        const UDataLevel& level = *DataManagerLevel::GetLevel(chapter, index);
        PlayerDataManager::SetPassLevelStar(level, stars);
        PlayerDataManager::SetChapterLevel(chapter, level.level);
    }

    static ChapterDataManager& Chapters() { return ChapterDataManager::Instance(); }
    // Takes the chapter whose award is asked for, but the gates are those of the chapter after it:
    // chapter 1 earns its award with 6 stars and level 3.
    static bool HasEarnedAward(int chapter) {
        return Chapters().JudgeChapterIsOpen(*DataManagerLevel::GetChapter(chapter));
    }

    /// All cards share one name, so they are given their own for the driver's paths.
    void OpenList() {
        Tap("MenuUI/ChapterBtn");
        for (const auto& card : At("ChapterUI/Content")->Children())
            card->SetName("Card" + std::to_string(card->SiblingIndex() + 1));
        Step(2);
    }
};

TEST_F(ChapterTest, OpensWhenBothGatesAreJustMet) {
    ToMap();
    // The stars add up to 2 + 2 + 1 = 5. The second win of index 1 makes them 6 but sets the level
    // back to 2, and winning index 2 again restores level 3 with the stars unchanged.
    Win(1, 0, 2);
    Win(1, 1, 2);
    Win(1, 2, 1);
    EXPECT_FALSE(Chapters().CheckIsOpenNextChapter()) << "a star short";
    Win(1, 1, 3);
    EXPECT_FALSE(Chapters().CheckIsOpenNextChapter()) << "a level short";
    EXPECT_FALSE(HasEarnedAward(1));

    Win(1, 2, 1);
    EXPECT_TRUE(HasEarnedAward(1));
    // The check also opens the chapter: it raises the chapter number, sets the starting level,
    // adds the chapter's item and notes the news for the map. The current chapter stays 1.
    EXPECT_TRUE(Chapters().CheckIsOpenNextChapter());
    EXPECT_EQ(PlayerDataManager::GetChapterNum(), 2);
    EXPECT_EQ(PlayerDataManager::GetChapterLevel(2), 20);
    EXPECT_EQ(DataManager::getCount(14002), 1);
    EXPECT_EQ(UPlayerUtils::GetInt("HaveNewChapterOpen", -1), 2);
    EXPECT_EQ(UPlayerUtils::GetInt("IsPlayOutAnim", -1), 0);
    EXPECT_EQ(Chapters().GetChapter(), 1);
}

TEST_F(ChapterTest, AnAnnouncedChapterStaysShutButPaysTheAwardBeforeIt) {
    ToMap(21);
    EXPECT_EQ(Chapters().GetChapter(), 2);
    EXPECT_FALSE(Chapters().CheckIsOpenNextChapter());
    EXPECT_EQ(PlayerDataManager::GetChapterNum(), 2);
    EXPECT_TRUE(HasEarnedAward(2));
    // The table has no fourth chapter whose gates could be met.
    EXPECT_FALSE(HasEarnedAward(3));
}

TEST_F(ChapterTest, AClosedCardShowsItsGatesAndAnUnearnedCupOnlyPreviews) {
    ToMap(2);
    OpenList();
    // Six stars just meet the gate of chapter 2 while level 2 is one short. The first star stands
    // for 20 of the 60, so 6 / 20 fills it to 0.3 and leaves the second empty.
    EXPECT_EQ(TextAt("ChapterUI/Card1/StarBar"), "6/60");
    EXPECT_NEAR(At("ChapterUI/Card1/Star1")->Get<engine::Image>()->Fill(), 0.3f, 0.001f);
    EXPECT_EQ(At("ChapterUI/Card1/Star2")->Get<engine::Image>()->Fill(), 0.0f);
    EXPECT_TRUE(IsShown("ChapterUI/Card2/StarGate/Met"));
    EXPECT_TRUE(IsShown("ChapterUI/Card2/LevelGate/Unmet"));
    EXPECT_TRUE(At("ChapterUI/Card2/Picture")->Get<engine::Image>()->grey);
    EXPECT_FALSE(IsShown("ChapterUI/Card3/StarGate"));
    // A playable chapter is named on its picture, an announced one below it and as coming.
    EXPECT_EQ(TextAt("ChapterUI/Card2/Title/Text"), "Two");
    EXPECT_FALSE(IsShown("ChapterUI/Card2/Name"));
    EXPECT_FALSE(IsShown("ChapterUI/Card3/Title"));
    EXPECT_EQ(TextAt("ChapterUI/Card3/Name"), "Three");
    EXPECT_TRUE(IsShown("ChapterUI/Card3/Soon"));
    EXPECT_EQ(TipAfterTap("ChapterUI/Card2/Picture"), Say("ChapterNoOpen"));

    EXPECT_FALSE(IsShown("ChapterUI/LeftBtn"));
    Drive("tap ChapterUI/RightBtn\nwait 0.6\npresent ChapterUI/LeftBtn\nabsent ChapterUI/RightBtn");
    EXPECT_EQ(TipAfterTap("ChapterUI/Card3/Picture"), Say("ComingSoon"));

    // Confirming the preview pays nothing: the item of award "4_1" stays at 0 and the award is not
    // marked as taken.
    Drive("tap ChapterUI/Card1/Cup\ntap AwardDisPlayUI/ConfirmBtn\ngone AwardDisPlayUI\nitem 4 0");
    EXPECT_FALSE(PlayerDataManager::CheckChapterOpenAward(1));
}

}  // namespace

/*
 * Plays the fund screen from the map as a player would and checks the diamonds, tips and texts
 * that result. Each test first brings the game to a given progress and, where needed, writes the
 * chapter's activation straight into the player data. It then taps through MenuUI and FundUI and
 * compares the saved count with what the screen shows. The saved state links these steps, so it is
 * set before the screen that reads it opens.
 */
#include <limits>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "level/kitchen/LevelInfoManager.h"
#include "screens/MapTest.h"
#include "screens/collection/FundUI.h"

namespace {

class FundTest : public MapTest {
protected:
    // Five watched videos make a full activation, so no test has to play them first.
    static void Activate(int chapter) { PlayerDataManager::SetChapterStarAward(chapter, FundUI::TITLE_KEY, 5); }

    /// Asks for the last row, which needs every star of the chapter, and answers the level that the fund offers.
    int LevelOfferedForMoreStars() {
        Drive("tap MenuUI/FundBtn\nwait 1");
        Tap("FundUI/" + At("FundUI/ItemParent")->Children().back()->Name() + "/ADBtn");
        Drive("tap ConfirmUI/HighBtn\nuntil LevelInfoUI\nabsent FundUI");
        // Read while LevelInfoUI is still open; closing it afterwards leaves the map ready for a
        // second call.
        const int level = LevelInfoManager::Instance().GetLevelID();
        Drive("wait 1\nback\ngone LevelInfoUI");
        return level;
    }
};

TEST_F(FundTest, ARowPaysItsDiamondsOnceAlsoAcrossARestart) {
    ToMap(10);
    Activate(1);
    const int before = DataManager::getCount(CurrentType::Diamond);
    // Rows are parted by ';' and their fields by '_', with the diamonds in the second field: a row
    // 10_50 would add 50.
    const std::string firstRow = engine::Split(DataManagerLevel::GetChapter(1)->starAward, ';').front();
    const int expected = before + engine::ToInt(engine::Split(firstRow, '_').at(1));

    Drive("tap MenuUI/FundBtn\ntap FundUI/Item0/ADBtn\nuntil AdView\ntap AdView/CloseBtn\ngone AdView\nwait 4");
    EXPECT_EQ(DataManager::getCount(CurrentType::Diamond), before) << "a skipped video pays nothing";
    Drive("present FundUI/Item0/BgUnrecieve\ntap FundUI/Item0/ADBtn\ninclude common/watch-video.drive");
    Drive("tap AwardDisPlayUI/ConfirmBtn\ngone AwardDisPlayUI\nabsent FundUI/Item0/BgUnrecieve");
    EXPECT_EQ(DataManager::getCount(CurrentType::Diamond), expected);

    // The claim must come back from the save: after the restart the tap only brings a tip and the
    // count stays.
    Drive("restart\nuntil LoginUI\ngone LoadingGameUI");
    TitleToMap();
    Tap("MenuUI/FundBtn");
    EXPECT_EQ(TipAfterTap("FundUI/Item0/ADBtn"), Say("Receive"));
    EXPECT_EQ(DataManager::getCount(CurrentType::Diamond), expected);
}

// Its video would claim the row for diamonds that could not all be held, and so would the map's video.
TEST_F(FundTest, NoVideoStartsForDiamondsThatCannotBeHeldWhole) {
    ToMap(10);
    Activate(1);
    // Leaves room for one diamond, so any larger award would pass the largest int.
    DataManager::setCount(CurrentType::Diamond, std::numeric_limits<int>::max() - 1);
    Tap("MenuUI/FundBtn");
    EXPECT_EQ(TipAfterTap("FundUI/Item0/ADBtn"), Say("PurseFull"));
    Drive("wait 1\nabsent AdView\npresent FundUI/Item0/BgUnrecieve\nback\ngone FundUI");
    EXPECT_EQ(TipAfterTap("MenuUI/VideoBtn"), Say("PurseFull"));
    Drive("wait 1\nabsent AdView");
    EXPECT_EQ(DataManager::getCount(CurrentType::Diamond), std::numeric_limits<int>::max() - 1);
}

TEST_F(FundTest, ARowShortOfStarsLeadsToTheNextLevelOrAtTheEndToOneThatLacksAStar) {
    ToMap(4);
    Activate(1);
    PlayerDataManager::SetChapterLevel(1, 5);
    // GetLevel counts from 0, so index 4 is level 5, the last one passed. It gets two stars, and
    // the next level is 6.
    PlayerDataManager::SetPassLevelStar(*DataManagerLevel::GetLevel(1, 4), 2);
    EXPECT_EQ(LevelOfferedForMoreStars(), 6);

    // With no next level left, the offer falls back to level 5, which lacks its third star.
    PlayerDataManager::SetChapterLevel(1, DataManagerLevel::GetLevelCount(1) - 1);
    EXPECT_EQ(LevelOfferedForMoreStars(), 5);
}

TEST_F(FundTest, DamagedVideosWatchedReadAsNoneToAll) {
    ToMap(10);
    // What is left is 5 less the saved number, held between 0 and 5: 3 leaves 2, -5 counts as 0
    // and leaves 5, and the largest int counts as 5 and leaves 0.
    for (const auto& [saved, left] : {std::pair{"3", 2}, {"-5", 5}, {"-2147483648", 5}, {"2147483647", 0}}) {
        SCOPED_TRACE(saved);
        Drive(std::string("save chapterStarAward1") + std::to_string(FundUI::TITLE_KEY) + " " + saved);
        Drive("tap MenuUI/FundBtn\nwait 1");
        EXPECT_EQ(TextAt("FundUI/TitleItem/Info"), left == 0 ? Say("Activation") : Say("ActivationVideo", left));
        Drive("back\ngone FundUI");
    }
}

TEST_F(FundTest, EachChapterIsActivatedByItself) {
    // With 22 levels passed the map opens in chapter 2, whose fund still asks for all five videos.
    ToTitle(22);
    Activate(1);
    TitleToMap();
    Drive("tap MenuUI/FundBtn\nwait 1");
    EXPECT_EQ(TextAt("FundUI/Ribbon"), Say("FundUITitle", 2));
    EXPECT_EQ(TextAt("FundUI/TitleItem/Info"), Say("ActivationVideo", 5));
}

}  // namespace

/*
 * Writes progress straight into the save and asks RedDotManager which dots should be lit, without
 * opening a screen. Each test moves a value across a threshold and asks again, so its checks build
 * on the state left by the earlier ones and their order matters.
 */
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerLevel.h"
#include "screens/EconomyTest.h"
#include "screens/RedDotManager.h"
#include "screens/chapters/ChapterDataManager.h"

namespace {

class RedDotTest : public EconomyTest {
protected:
    static RedDotManager& Dots() { return RedDotManager::Instance(); }
    static void Save(const char* key, int value) { PlayerPrefManager::Instance().SavePlayerprefIntVal(key, value); }
};

TEST_F(RedDotTest, RolesNeedAFreeLessonOrMoreThanThePriceOfAPack) {
    EXPECT_EQ(Dots().CheckRoleUIRedDot(), 0) << "nobody is owned yet";
    DataManager::setCount(1001, 1);
    DataManager::setCount(1002, 1);
    DataManager::setLevel(2001, 4);

    // The first of the two has mastered the skill. Packs cost 100 coins or 10 diamonds.
    struct Case {
        int lessons, coins, diamonds, role;
    };
    // One lesson taken still leaves a dot on 1001, even without money. After two, only money
    // counts, and it must exceed the price: 100 coins with 10 diamonds light nothing, while 101
    // coins or 11 diamonds point to 1002, whose skill can still grow.
    for (const Case& c : {Case{1, 0, 0, 1001}, Case{2, 100, 10, 0}, Case{2, 101, 0, 1002}, Case{2, 0, 11, 1002}}) {
        Save(PlayerPrefKey::DailyWatchVideoLevelUpTimes, c.lessons);
        DataManager::setCount(CurrentType::Coin, c.coins);
        DataManager::setCount(CurrentType::Diamond, c.diamonds);
        EXPECT_EQ(Dots().CheckRoleUIRedDot(), c.role) << c.coins << " coins, " << c.diamonds << " diamonds";
    }
}

TEST_F(RedDotTest, ChaptersWaitForBothGatesAndGoOutWithTheAward) {
    // This key can light the dot by itself, as the end of the test shows, so it is cleared first.
    Save(PlayerPrefKey::HaveNewChapterOpen, 0);
    const int gate = DataManagerLevel::GetChapter(2)->levelOpen;
    PlayerDataManager::SetChapterLevel(1, gate);
    EXPECT_FALSE(Dots().CheckChapterRedPoint());
    // Stars for the levels of chapter 1 are the second gate; reaching the level number alone was
    // not enough. Dropping one below that number afterwards closes the first gate again.
    DataManagerLevel::LoopLevel(1, [](const UDataLevel& level) {
        PlayerDataManager::SetPassLevelStar(level, 3);
        return false;
    });
    EXPECT_TRUE(Dots().CheckChapterRedPoint());
    PlayerDataManager::SetChapterLevel(1, gate - 1);
    EXPECT_FALSE(Dots().CheckChapterRedPoint());

    PlayerDataManager::SetChapterLevel(1, gate);
    PlayerDataManager::SetChapterOpenAward(1);
    EXPECT_FALSE(Dots().CheckChapterRedPoint());
    // A new chapter noted here lights the dot although the award of chapter 1 is already taken.
    Save(PlayerPrefKey::HaveNewChapterOpen, 2);
    EXPECT_TRUE(Dots().CheckChapterRedPoint());
}

TEST_F(RedDotTest, EndlessUpgradeAndBookDotsFollowProgress) {
    PlayerDataManager::SetChapterLevel(1, 3);
    EXPECT_FALSE(Dots().CheckLevelUpRedDot(1));
    PlayerDataManager::SetChapterLevel(1, 4);
    EXPECT_TRUE(Dots().CheckLevelUpRedDot(1));

    ChapterDataManager::Instance().SetChapter(1);
    const UDataEndLessLevel& endless = *DataManagerLevel::GetEndless(1);
    PlayerDataManager::SetChapterLevel(1, endless.openCondition - 1);
    EXPECT_FALSE(Dots().CheckEndLessLevelRedPoint());
    PlayerDataManager::SetChapterLevel(1, endless.openCondition);
    EXPECT_TRUE(Dots().CheckEndLessLevelRedPoint());
    // Using up the challenges that the table allows puts the dot out, though the level is still
    // open.
    PlayerDataManager::AddEndLessChallengeTime(DataManagerLevel::GetEndlessLevel(1)->level, endless.chanllengeCnt);
    EXPECT_FALSE(Dots().CheckEndLessLevelRedPoint());

    EXPECT_FALSE(Dots().CheckBookUIRedDot());
    PlayerPrefManager::Instance().AnalysisPlayerPrefVal(PlayerPrefKey::FoodNewBlockList, 9002);
    EXPECT_TRUE(Dots().CheckBookUIRedDot());
}

}  // namespace

/*
 * Checks two things that LevelInfoManager keeps: the highest level entered, which must survive a
 * restart, and the number of users of each looping sound, which decides when the loop stops.
 */
#include "level/kitchen/LevelInfoManager.h"

#include "data/UDataSupport.h"
#include "framework/sound/USoundManager.h"
#include "support/GameTest.h"

namespace {

using LevelInfoManagerTest = GameTest;

TEST_F(LevelInfoManagerTest, TheHighestLevelEnteredIsSavedAndIgnoresEndlessLevels) {
    Boot();
    LevelInfoManager::Instance().SetLevel(2, 30);
    Restart();
    Boot();
    // Level 12 is lower and 801 is endless, so both leave the highest at 30, and 31 raises it. The
    // 30 was entered in chapter 2 and these in chapter 1, so the chapters share one highest level.
    for (const auto& [level, highest] : {std::pair(12, 30), {801, 30}, {31, 31}}) {
        LevelInfoManager::Instance().SetLevel(1, level);
        EXPECT_EQ(UInnerDataManager::CurrentLevel(), level);
        EXPECT_EQ(UInnerDataManager::MaxLevel(), highest);
    }
}

TEST_F(LevelInfoManagerTest, ALoopStopsWithItsLastUser) {
    Boot();
    USoundManager::LoadScene();
    LevelInfoManager& loops = LevelInfoManager::Instance();
    const std::string sizzle = "sizzle_loop";
    // Removing a sound that nobody plays must not count below zero, or the two plays that follow
    // would end with the first removal.
    loops.RemoveStuffAudio(sizzle);
    loops.PlayStuffAudio(sizzle);
    loops.PlayStuffAudio(sizzle);
    loops.RemoveStuffAudio(sizzle);
    EXPECT_TRUE(USoundManager::IsPlaying(sizzle));
    loops.RemoveStuffAudio(sizzle);
    EXPECT_FALSE(USoundManager::IsPlaying(sizzle));

    loops.PlayStuffAudio(sizzle);
    loops.PlayStuffAudio(sizzle);
    loops.RemoveAllStuffAudio();
    EXPECT_FALSE(USoundManager::IsPlaying(sizzle));
    // If RemoveAllStuffAudio had left its count of 2, this play would make it 3 and the single
    // removal would not stop the loop.
    loops.PlayStuffAudio(sizzle);
    loops.RemoveStuffAudio(sizzle);
    EXPECT_FALSE(USoundManager::IsPlaying(sizzle)) << "no count was left over";
}

}  // namespace

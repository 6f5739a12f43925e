/*
 * Runs the story player against a small table of its own, so each expectation follows from rows
 * visible in SetUp. The tests ask StoryDataManager which line is due, or start StoryUI at a given
 * line, then let time or taps carry the story on. Callbacks that bump counters show when control
 * returns to the caller or passes to a guide step.
 */
#include "data/records/UDataStory.h"
#include "guidance/GuidanceTest.h"
#include "guidance/StoryDataManager.h"
#include "guidance/StoryUI.h"
#include "screens/chapters/ChapterDataManager.h"

namespace {

using Player = PlayerDataManager;

class StoryTest : public GuidanceTest {
protected:
    void SetUp() override {
        WriteTable("UDataStory", R"([
            {"storyId": 1, "nextStoryId": 2, "openCondition": 1, "openNum": 1, "iconName": "Ollie", "describe": "One"},
            {"storyId": 2, "nextStoryId": 3, "record": 1, "recordId": 1, "IconPos": 1, "iconName": "Tansy", "describe": "Two"},
            {"storyId": 3, "guideId": 12, "guideWaitTime": 1},
            {"storyId": 10, "openCondition": 1, "openNum": 1, "record": 1, "recordId": 10, "nextStoryId": 77},
            {"storyId": 20, "openCondition": 2, "openNum": 2},
            {"storyId": 30, "openCondition": 3, "openNum": 2, "nextStoryId": 77}])",
                   R"({"waitTime": 2})");
        Begin(R"([{"step": 12}])");
        ChapterDataManager::Instance().SetChapter(1);
    }

    static int Due(StoryOpenCondition condition) {
        const UDataStory* line = StoryDataManager::Instance().FindStoryByOpenCondition(condition);
        return line ? line->storyId : 0;
    }

    int ends = 0;
    engine::Action countEnd = [this] { ++ends; };
};

TEST_F(StoryTest, AStoryMovesOnByTimeOrTapAndPlaysOnce) {
    int guideChecks = 0;
    const auto check = [&](bool isNow) {
        return StoryDataManager::Instance().CheckGameStory(
            StoryOpenCondition::chapterOpen, countEnd, [&] { ++guideChecks; }, isNow);
    };
    // With isNow false the check reports a due story without opening it.
    EXPECT_TRUE(check(false));
    EXPECT_FALSE(IsShown("StoryUI"));
    EXPECT_TRUE(check(true));
    Drive("back\nexpect StoryUI/LeftBox One\npresent StoryUI/LeftSpeaker/Ollie");
    Drive("wait 2.1\nexpect StoryUI/RightBox Two\npresent StoryUI/RightSpeaker/Tansy\nabsent StoryUI/LeftBox");
    EXPECT_EQ(ends, 0);
    TapOn(a);
    EXPECT_EQ(std::tuple(ends, Player::GetStory(), StoryUI::Instance()->Line()->storyId), std::tuple(1, "1", 3));
    TapOn(a);
    EXPECT_EQ(std::tuple(IsShown("StoryUI"), Shown(), guideChecks), std::tuple(false, 12, 0));

    // Rows 1 and 10 share a condition and number, so 10 comes up once 1 is recorded. Recording 10
    // as well leaves nothing due, and the guide check runs instead.
    EXPECT_EQ(Due(StoryOpenCondition::chapterOpen), 10);
    StoryDataManager::Instance().RecorvedStoryId(10);
    EXPECT_FALSE(check(false));
    EXPECT_EQ(guideChecks, 1);
}

TEST_F(StoryTest, TriggersWaitForTheirExactNumber) {
    for (const auto& [progress, due] : {std::pair{1, 0}, {2, 20}, {3, 0}}) {
        Player::SetChapterLevel(1, progress);
        EXPECT_EQ(Due(StoryOpenCondition::levelOpen), due);
    }
    // Rows 2 and 3 set no openCondition, yet asking for NONE must not find them.
    EXPECT_EQ(Due(StoryOpenCondition::NONE), 0);
    EXPECT_EQ(Due(StoryOpenCondition::chapterLockOpen), 0);
    ChapterDataManager::Instance().SetChapter(2);
    EXPECT_EQ(Due(StoryOpenCondition::chapterLockOpen), 30);
}

TEST_F(StoryTest, TheHandOverGoesToTheCallerOrWaitsOnItsScreen) {
    StoryUI::Show(3, nullptr, countEnd);
    Wait(2.5f);
    EXPECT_EQ(std::tuple(ends, Shown()), std::tuple(1, 0));

    // With step 12 already saved, the same line must not hand over again, so the count stays at 1.
    Player::SetGuideStep(12);
    StoryUI::Show(3, nullptr, countEnd);
    Wait(2.5f);
    EXPECT_EQ(ends, 1);

    Player::SetGuideStep(11);
    StoryUI::Show(3, nullptr, nullptr, b->Get<engine::Button>().Get());
    Wait(2.5f);
    EXPECT_EQ(Shown(), 0);
    // The line's 2 seconds plus its guideWaitTime of 1 make 3, which falls between the checks at
    // 2.5 and 3.5.
    Wait(1.0f);
    EXPECT_EQ(Shown(), 12);
}

TEST_F(StoryTest, AMissingLineClosesTheStoryAndReportsItsEndOnce) {
    // 77 is missing from the start, while 30 and 10 run into it after one line.
    for (const int firstLine : {77, 30, 10}) {
        ends = 0;
        StoryUI::Show(firstLine, countEnd);
        Wait(5.0f);
        EXPECT_EQ(std::tuple(IsShown("StoryUI"), ends), std::tuple(false, 1)) << firstLine;
    }
}

}  // namespace

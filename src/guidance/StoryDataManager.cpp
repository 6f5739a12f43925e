/*
 * Decides whether a story should start now, by comparing the story rows with the player's current
 * chapter and level and with the saved list of finished stories. CheckGameStory is the way in for
 * a trigger: it searches the rows and then either plays the story or runs the substitute action.
 * RecorvedStoryId closes the circle by saving an id under the key that the search reads.
 */
#include "guidance/StoryDataManager.h"

#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerGuide.h"
#include "guidance/StoryUI.h"
#include "screens/chapters/ChapterDataManager.h"
#include "toolkit/KelvoLog.h"

namespace {

// The number must match exactly: a story for level 5 is not due at level 6. NONE is never reached,
// while a value outside the enumeration counts as reached.
bool IsReached(StoryOpenCondition condition, int openNum) {
    const int chapter = ChapterDataManager::Instance().GetChapter();
    switch (condition) {
        case StoryOpenCondition::NONE:
            return false;
        case StoryOpenCondition::chapterOpen:
        case StoryOpenCondition::chapterLockOpen:
            return openNum == chapter;
        case StoryOpenCondition::levelOpen:
            return openNum == PlayerDataManager::GetChapterLevel(chapter);
    }
    return true;
}

}  // namespace

bool StoryDataManager::CheckGameStory(StoryOpenCondition condition, engine::Action OnStoryEnd, engine::Action GuideFunc,
                                      bool isNow, engine::Component* userArea) {
    const UDataStory* due = FindStoryByOpenCondition(condition);
    if (!due && GuideFunc) GuideFunc();
    // Without isNow the call is a mere query: OnStoryEnd is neither kept nor run.
    if (due && isNow) StoryUI::Show(due->storyId, std::move(OnStoryEnd), nullptr, userArea);
    return due != nullptr;
}

const UDataStory* StoryDataManager::FindStoryByOpenCondition(StoryOpenCondition condition) const {
    for (const UDataStory* line : DataManagerGuide::GetAllStoryList()) {
        // The search tests the opening line's storyId, so a story stops being due only once that
        // very id has been recorded.
        if (line->openCondition != static_cast<int>(condition) || CheckStoryIdIsComplete(line->storyId)) continue;
        if (IsReached(condition, line->openNum)) return line;
    }
    return nullptr;
}

bool StoryDataManager::CheckStoryIdIsComplete(int storyId) const {
    // Ids of 0 or less count as unfinished, in step with RecorvedStoryId, which refuses to save
    // them.
    return storyId > 0 && PlayerPrefManager::Instance().CheckPlayerPrefVal(PlayerPrefKey::storyStepCount, storyId);
}

void StoryDataManager::RecorvedStoryId(int storyId) {
    if (storyId <= 0) {
        KelvoLog::Error("需要记录的剧情id错误：" + std::to_string(storyId));
        return;
    }
    PlayerPrefManager::Instance().AnalysisPlayerPrefVal(PlayerPrefKey::storyStepCount, storyId);
}

#pragma once

#include "engine/core/Ref.h"
#include "toolkit/KelvoInstanceEasy.h"

namespace engine {
class Component;
}
class UDataStory;

/// What sets a story off: arriving in a chapter, reaching a level, or the next chapter's lock opening.
enum class StoryOpenCondition { NONE = 0, chapterOpen = 1, levelOpen = 2, chapterLockOpen = 3 };

/// Finds the story that is due for a trigger, and keeps the saved list of finished stories.
class StoryDataManager : public KelvoInstanceEasy<StoryDataManager> {
public:
    /// Answers whether a story is due, and with `isNow` plays it (see `StoryUI::Show`). When none is due it runs
    /// `GuideFunc`, whatever `isNow` says. The actions and `userArea` may be null.
    bool CheckGameStory(StoryOpenCondition condition, engine::Action OnStoryEnd, engine::Action GuideFunc, bool isNow,
                        engine::Component* userArea = nullptr);
    /// The first line of the first unfinished story that the current chapter's state sets off; null for none.
    const UDataStory* FindStoryByOpenCondition(StoryOpenCondition condition) const;
    bool CheckStoryIdIsComplete(int storyId) const;
    /// Saves the story as finished.
    void RecorvedStoryId(int storyId);
};

#pragma once

#include <vector>

#include "data/records/UDataGuide.h"
#include "data/records/UDataOptionalGuide.h"
#include "data/records/UDataStory.h"

/// Tutorial steps, story lines and soft-guide steps, in table order. Look-ups answer null when there is no such row.
class DataManagerGuide {
public:
    static void Init();

    static const UDataGuide* FindGuideDataByStep(int step);
    static const std::vector<const UDataGuide*>& GetAllGuideData();
    static const UDataStory* FindStoryDataById(int storyId);
    static const std::vector<const UDataStory*>& GetAllStoryList();
    /// Logs an error for a step of 0 or less.
    static const UDataOptionalGuide* FindOptionalGuideDataById(int guideId);
};

/*
 * Compares a level's index with the saved progress to tell what a win or a loss leads to.
 */
#include "screens/activity/ActivityStanding.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataLevel.h"

ActivityStanding ActivityStanding::Of(const UDataLevel& level) {
    const int index = DataManagerLevel::GetLevelInd(level.chapter, level.level);
    const int saved = PlayerDataManager::GetLevelActivityLevel(level.chapter);
    if (index < saved) return {.levelInd = index, .progress = saved, .afterWin = saved, .afterLoss = saved};

    // At least 1, because a gap of 0 would divide by zero below.
    const int gap = std::max(1, DataManagerLevel::GetActivityInt(level.chapter, "levelGap"));
    // With a gap of 5, index 7 wins to 8 and falls back to 5, while index 5 is itself a checkpoint
    // and loses nothing.
    return {.levelInd = index, .progress = index, .afterWin = index + 1, .afterLoss = index - index % gap};
}

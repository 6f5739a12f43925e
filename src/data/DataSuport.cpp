/*
 * Moves a player's saved progress forward to a given level, and reads or changes items by their
 * plain ids. The jump first replays the level table as if each level had been won, then uses the
 * totals of that replay to open chapters, top up cards, finish stories and raise the guide step.
 * The item calls pass through to the item store in DataManager, so its limits and its listeners
 * apply to them.
 */
#include "data/DataSuport.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/SDKSupport.h"
#include "data/progress/ListText.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerCollect.h"
#include "data/queries/DataManagerGuide.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/core/Math.h"
#include "engine/scene/Scenes.h"
#include "framework/UDataManager.h"

namespace {

constexpr int kLevelScene = 2;

// Where a player stands who has won every level up to some number.
struct Standing {
    int chapter = 1;
    int level = 1;
    int cards = 0;
    int guideStep = 1;
    int storyId = 1;
};

// The chapter number is overwritten, but the level in it only rises: with 12 saved, a call with 10
// keeps 12.
void SaveChapter(int chapter, int level) {
    PlayerDataManager::SetChapterNum(chapter);
    PlayerDataManager::SetChapterLevel(chapter, std::max(level, PlayerDataManager::GetChapterLevel(chapter)));
}

Standing WinLevelsUpTo(int target) {
    Standing standing;
    // Returning true ends the loop, so the rows must come in rising order of level.
    DataManagerLevel::LoopLevel([&](const UDataLevel& row) {
        if (row.level > target) return true;
        // A row of a new chapter closes the one before, while `standing` still holds its last
        // level. If chapter 1 ended at level 10, a target of 12 saves level 10 for chapter 1 here,
        // and level 12 for chapter 2 after the loop.
        if (row.chapter != standing.chapter) SaveChapter(standing.chapter, standing.level);
        standing.chapter = row.chapter;
        standing.level = row.level;
        standing.cards = engine::ClampToInt(int64_t{standing.cards} + row.cardNum);
        // Most recent value wins: a row without a step or story keeps the one from an earlier
        // level.
        if (row.guideStep > 0) standing.guideStep = row.guideStep;
        if (row.storyId > 0) standing.storyId = row.storyId;
        PlayerDataManager::SetPassLevelStar(row, 3);
        return false;
    });
    SaveChapter(standing.chapter, standing.level);
    return standing;
}

// Winning the last level of a chapter opens the next one too.
void OpenChapters(int reachedChapter, int target) {
    DataManagerLevel::LoopChapter([&](const UDataChapter& row) {
        if (row.chapter <= reachedChapter) {
            DataManager::setCount(row, 1);
            return false;
        }
        // With a target of 10, a chapter whose first level is 11 opens, and its progress is saved
        // as 10: none of its own levels is won yet.
        if (const UDataLevel* first = DataManagerLevel::GetLevel(row.chapter, 0); first && first->level == target + 1) {
            DataManager::setCount(row, 1);
            SaveChapter(row.chapter, target);
        }
        // Ends at the first chapter not reached, so at most one opens ahead of the player.
        return true;
    });
}

// Tops the stock up until it and the cards already in the album make `cards`.
void CheckNowCollectNum(int cards) {
    const int album = PlayerDataManager::GetCollectData();
    // The saved album number could point past the last picture, hence the clamp.
    const int pictures = std::clamp(DataManagerCollect::GetDataInd(album), 0, DataManagerCollect::GetCount());
    int placed = pictures * DataManagerCollect::COLLECT_COUNT;
    for (int cell = 0; cell < DataManagerCollect::COLLECT_COUNT; ++cell)
        placed += DataManagerCollect::GetDataNum(album, cell);
    // If a picture had 9 cells, two full pictures and 4 placed cards would make 22. With 5 in
    // stock and 30 due, 27 falls short, so the stock becomes 8. A stock that is large enough is
    // left alone.
    if (int64_t{placed} + PlayerDataManager::GetCollectStock() < cards)
        PlayerDataManager::SetCollectStock(cards - placed);
}

void FinishStoriesThrough(int storyId) {
    ListText finished(PlayerDataManager::GetStory(), ';');
    bool reached = false;
    for (const UDataStory* line : DataManagerGuide::GetAllStoryList()) {
        // Stays true once the story is met. If its first line has no record id, the loop goes on
        // to the next line that has one, finishes that and stops. A story that is not in the list
        // finishes them all.
        reached = reached || line->storyId == storyId;
        if (line->recordId <= 0) continue;
        if (!finished.Has(line->recordId)) finished.Append(line->recordId);
        if (reached) break;
    }
    PlayerDataManager::SetStory(finished.Text());
}

bool OpenActivityLevels(int levelTo) {
    constexpr int chapter = DataManagerLevel::CHAPTER_ACTIVITY;
    if (levelTo <= chapter) return false;
    // A `levelTo` of `chapter` + 4 asks for 5 levels, cut to the number that the chapter has.
    const int won = std::min(levelTo - chapter + 1, DataManagerLevel::GetLevelCount(chapter));
    if (won <= PlayerDataManager::GetLevelActivityLevel(chapter)) return false;
    PlayerDataManager::SetLevelActivityLevel(chapter, won);
    return true;
}

}  // namespace

bool DataSuport::OpenLevel(int levelTo) {
    if (levelTo <= 0) return false;
    // The extra 1 lets a player who has won everything past the check below. With 50 levels, a
    // request for 80 becomes 51, which is above a progress of 50, so the activity levels can still
    // open.
    const int target = std::min(levelTo, DataManagerLevel::GetLevelCount() + 1);
    const int progress = PlayerDataManager::GetChapterLevel(PlayerDataManager::GetChapterNum());
    if (progress >= target) return false;

    const Standing standing = WinLevelsUpTo(target);
    OpenChapters(standing.chapter, target);
    CheckNowCollectNum(standing.cards);
    FinishStoriesThrough(standing.storyId);
    PlayerDataManager::SetGuideStep(std::max(standing.guideStep, PlayerDataManager::GetGuideStep()));
    // Takes `levelTo` itself, since the capped target would lose the part that selects activity
    // levels.
    const bool activityRose = OpenActivityLevels(levelTo);
    // False when the replay ended no higher than the player already stood and no activity level
    // opened.
    return activityRose || standing.level > progress;
}

int DataSuport::PassedGameLevel() const {
    const engine::Ref<SDKSupport> support = SDKSupport::instance();
    return support ? support->maxLevel : 1;
}

int DataSuport::CurrentGameLevel() const {
    const engine::Ref<SDKSupport> support = SDKSupport::instance();
    return support ? std::max(1, support->curLevel) : 1;
}

bool DataSuport::IsGaming() const {
    return engine::Scenes::ActiveIndex() == kLevelScene;
}

std::string DataSuport::GetPakcageData() const {
    return {};
}

int DataSuport::GetItemLevel(int itemId) const {
    return DataManager::getLevel(itemId);
}

void DataSuport::UpgradeItemLevel(int itemId, int levelUp) {
    // At level 3, a 2 is ignored, while a 3 is saved again and so still notifies the listeners.
    if (levelUp >= GetItemLevel(itemId)) DataManager::setLevel(itemId, levelUp);
}

int DataSuport::GetItemCount(int itemId) const {
    return DataManager::getCount(itemId);
}

void DataSuport::AddItemCount(int itemId, int addCount) {
    DataManager::addCount(itemId, addCount);
}

bool DataSuport::UseItemCount(int itemId, int useCount) {
    return DataManager::useCount(itemId, useCount);
}

std::string DataSuport::GetItemName(int itemId) const {
    const UDataBase* record = UDataManager::GetValueById(itemId);
    // An id without a record gives an empty name.
    return record ? record->name : std::string();
}

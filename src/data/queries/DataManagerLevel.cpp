/*
 * Groups the level rows by chapter and answers counts, positions and walks from those groups, next
 * to sorted chapter and endless tables and a map of activity settings. `Init` builds all of it and
 * has to run first. Counts and walks share two rules: a normal chapter's last row is its endless
 * level and is left out, and normal chapters come first in `levelChapterList`, so going over them
 * ends at the first chapter of another type. Chapter numbers and level numbers are sorted into
 * types by the same limits.
 */
#include "data/queries/DataManagerLevel.h"

#include <map>
#include <stdexcept>

#include "data/queries/Rows.h"
#include "data/records/UDataActivityLevel.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"

namespace {

struct LevelIndex {
    std::map<int, std::vector<const UDataLevel*>> dataLevelDic;
    // Chapters in the order of their lowest level number, each once.
    std::vector<int> levelChapterList;
    std::vector<const UDataChapter*> dataChapter;
    std::vector<const UDataEndLessLevel*> dataEndless;
    // The key is the chapter number directly followed by the setting's key, as in "901" + "time" =
    // "901time".
    std::map<std::string, const UDataActivityLevel*> dataActivityDic;
};

const LevelIndex& Index() {
    return engine::Slot<LevelIndex>();
}

const std::vector<const UDataLevel*>& LevelsOf(int chapter) {
    // Gives an unknown chapter an empty list that outlives the call, since the result is a
    // reference.
    static const std::vector<const UDataLevel*> none;
    const auto found = Index().dataLevelDic.find(chapter);
    return found == Index().dataLevelDic.end() ? none : found->second;
}

bool IsNormalChapter(int chapter) {
    return DataManagerLevel::GetLevelType(chapter) == LevelType::NORMAL;
}

// Answers whether the callback stopped the walk.
bool WalkAllButLast(int chapter, const std::function<bool(const UDataLevel&)>& callback) {
    const auto& levels = LevelsOf(chapter);
    // Written as `i + 1 < size` because `size() - 1` would wrap to a huge number for an empty
    // chapter.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        if (callback(*levels[i])) return true;
    }
    return false;
}

}  // namespace

void DataManagerLevel::Init() {
    LevelIndex& index = engine::Slot<LevelIndex>() = {};
    index.dataChapter = rows::SortedBy<UDataChapter>(&UDataChapter::chapter);
    index.dataEndless = rows::SortedBy<UDataEndLessLevel>(&UDataEndLessLevel::chapter);
    // Going through the rows in level order leaves each chapter's list in that order too, with its
    // lowest level in front, as `GetLevelInd` and `GetEndlessLevel` need.
    for (const UDataLevel* level : rows::SortedBy<UDataLevel>(&UDataLevel::level)) {
        if (!index.dataLevelDic.contains(level->chapter)) index.levelChapterList.push_back(level->chapter);
        index.dataLevelDic[level->chapter].push_back(level);
    }
    for (const UDataActivityLevel* row : UDataManager::Find<UDataActivityLevel>()) {
        // `emplace` leaves an existing entry alone and reports it, which is how a repeated setting
        // is noticed.
        if (!index.dataActivityDic.emplace(std::to_string(row->chapter) + row->activityKey, row).second) {
            throw std::runtime_error(row->Place(UDataActivityLevel::activityKey_活动键) + ": repeats the key \"" +
                                     row->activityKey + "\"");
        }
    }
}

// Checked from the highest limit down: 800 is NORMAL, 801 ENDLESS and 901 ACTIVITY. Numbers below
// 1 count as NORMAL as well.
LevelType DataManagerLevel::GetLevelType(int level) {
    if (level >= LEVEL_IDS[2]) return LevelType::ACTIVITY;
    return level >= LEVEL_IDS[1] ? LevelType::ENDLESS : LevelType::NORMAL;
}

int DataManagerLevel::GetLevelCount(int chapter) {
    const int count = static_cast<int>(LevelsOf(chapter).size());
    // A normal chapter with 21 rows has 20 playable levels, an activity chapter with 21 rows has
    // 21. The test for 0 keeps a chapter without rows from giving -1.
    return count > 0 && IsNormalChapter(chapter) ? count - 1 : count;
}

int DataManagerLevel::GetLevelCount() {
    int count = 0;
    for (const int chapter : Index().levelChapterList) {
        if (!IsNormalChapter(chapter)) break;
        count += GetLevelCount(chapter);
    }
    return count;
}

int DataManagerLevel::GetLevelInd(int chapter, int level) {
    const auto& levels = LevelsOf(chapter);
    if (levels.empty()) return 0;
    const int first = levels.front()->level;
    // Computes the position from the first number instead of searching, so the playable levels
    // must be numbered without gaps. With 11 rows starting at level 41, level 45 gives 4, level 3
    // gives 0 and level 805 gives 10, the last row.
    return std::clamp(level, first, first + static_cast<int>(levels.size()) - 1) - first;
}

const UDataLevel* DataManagerLevel::GetLevelForId(int chapter, int id) {
    // An unknown chapter yields position 0 in an empty list and therefore null.
    return GetLevel(chapter, GetLevelInd(chapter, id));
}

const UDataLevel* DataManagerLevel::GetLevel(int chapter, int ind) {
    return rows::At(LevelsOf(chapter), ind);
}

const UDataLevel* DataManagerLevel::GetEndlessLevel(int chapter) {
    const auto& levels = LevelsOf(chapter);
    // The type of the chapter is not checked: outside normal chapters this is simply the last row.
    return levels.empty() ? nullptr : levels.back();
}

const UDataChapter* DataManagerLevel::GetChapter(int chapter) {
    // Chapter 1 stands at position 0. The row's own number is not compared, so this holds while
    // chapters run from 1 without gaps. Subtracting in `long long` avoids overflow for the
    // smallest int.
    return rows::At(Index().dataChapter, chapter - 1LL);
}

int DataManagerLevel::GetLastPlayableChapter() {
    int last = 1;
    for (const UDataChapter* chapter : Index().dataChapter) {
        // A closed or empty chapter is passed over without ending the search, so a later open one
        // still counts. A normal chapter with nothing but its endless level has a count of 0.
        if (chapter->chapterOpen && GetLevelCount(chapter->chapter) > 0) last = std::max(last, chapter->chapter);
    }
    return last;
}

const UDataEndLessLevel* DataManagerLevel::GetEndless(int chapter) {
    return rows::At(Index().dataEndless, chapter - 1LL);
}

void DataManagerLevel::LoopLevel(const std::function<bool(const UDataLevel&)>& callback) {
    for (const int chapter : Index().levelChapterList) {
        // A callback that answers true ends the whole walk, not just its chapter.
        if (!IsNormalChapter(chapter) || WalkAllButLast(chapter, callback)) return;
    }
}

void DataManagerLevel::LoopLevel(int chapter, const std::function<bool(const UDataLevel&)>& callback) {
    WalkAllButLast(chapter, callback);
}

void DataManagerLevel::LoopChapter(const std::function<bool(const UDataChapter&)>& callback) {
    // The lambda takes two arguments, which selects the overload with a position; with one
    // argument the method would call itself.
    LoopChapter([&](const UDataChapter& chapter, int) { return callback(chapter); });
}

void DataManagerLevel::LoopChapter(const std::function<bool(const UDataChapter&, int position)>& callback) {
    int position = 0;
    for (const UDataChapter* chapter : Index().dataChapter) {
        // Positions count from 0 in chapter order.
        if (callback(*chapter, position++)) return;
    }
}

void DataManagerLevel::LoopEndless(const std::function<bool(const UDataEndLessLevel&)>& callback) {
    for (const UDataEndLessLevel* endless : Index().dataEndless) {
        if (callback(*endless)) return;
    }
}

const UDataActivityLevel* DataManagerLevel::GetActivityRow(int chapter, const std::string& key) {
    const auto found = Index().dataActivityDic.find(std::to_string(chapter) + key);
    return found == Index().dataActivityDic.end() ? nullptr : found->second;
}

std::string DataManagerLevel::GetActivityStr(int chapter, const std::string& key) {
    const UDataActivityLevel* row = GetActivityRow(chapter, key);
    // A missing setting and an empty one look alike here; `GetActivityRow` tells them apart.
    return row ? row->activityValue : std::string();
}

std::vector<std::pair<int, int>> DataManagerLevel::GetActivityPairs(int chapter, const std::string& key) {
    const UDataActivityLevel* row = GetActivityRow(chapter, key);
    // "1_5;2_3" gives the pairs (1, 5) and (2, 3).
    return row ? row->Pairs(UDataActivityLevel::activityValue_活动值, row->activityValue)
               : std::vector<std::pair<int, int>>();
}

int DataManagerLevel::GetActivityInt(int chapter, const std::string& key) {
    const UDataActivityLevel* row = GetActivityRow(chapter, key);
    // An empty value is answered as 0 before it reaches the number parser.
    if (!row || row->activityValue.empty()) return 0;
    return row->ReadCell(UDataActivityLevel::activityValue_活动值, [row] { return engine::ToInt(row->activityValue); });
}

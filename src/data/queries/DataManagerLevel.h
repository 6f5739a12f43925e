#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/UDataActivityLevel.h"
#include "data/records/UDataChapter.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataLevel.h"

enum class LevelType { NORMAL = 0, ENDLESS = 1, ACTIVITY = 2 };

/// Questions about levels and chapters. A chapter's rows stand in level order, and the last row of a normal chapter
/// is its endless level. Look-ups answer null when there is no such row. A walk stops when its callback answers true.
class DataManagerLevel {
public:
    /// The first level number of each `LevelType`.
    static constexpr std::array<int, 3> LEVEL_IDS = {1, 801, 901};
    static constexpr int CHAPTER_ACTIVITY = 901;

    /// Throws when two activity settings share a chapter and a key.
    static void Init();

    static LevelType GetLevelType(int level);
    /// The chapter's playable levels, which leaves out an endless level.
    static int GetLevelCount(int chapter);
    /// The playable levels of all normal chapters.
    static int GetLevelCount();
    /// The position of a level number in its chapter, clamped; so an endless number gives the last position.
    static int GetLevelInd(int chapter, int level);
    /// The row at `GetLevelInd` of the level number `id`.
    static const UDataLevel* GetLevelForId(int chapter, int id);
    static const UDataLevel* GetLevel(int chapter, int ind);
    static const UDataLevel* GetEndlessLevel(int chapter);
    static const UDataChapter* GetChapter(int chapter);
    /// The last chapter that can be played: its record opens it and it has levels. 1 when there is none.
    static int GetLastPlayableChapter();
    static const UDataEndLessLevel* GetEndless(int chapter);

    /// Walks the playable levels of all normal chapters.
    static void LoopLevel(const std::function<bool(const UDataLevel&)>& callback);
    /// Walks a chapter's rows except the last, whatever kind of chapter it is.
    static void LoopLevel(int chapter, const std::function<bool(const UDataLevel&)>& callback);
    static void LoopChapter(const std::function<bool(const UDataChapter&)>& callback);
    static void LoopChapter(const std::function<bool(const UDataChapter&, int position)>& callback);
    static void LoopEndless(const std::function<bool(const UDataEndLessLevel&)>& callback);

    /// An activity setting; the empty text when there is none.
    static std::string GetActivityStr(int chapter, const std::string& key);
    /// The row of that setting; null when there is none.
    static const UDataActivityLevel* GetActivityRow(int chapter, const std::string& key);
    /// A setting "a_b;a_b;..."; none when it is missing. Throws, naming the row, for another form.
    static std::vector<std::pair<int, int>> GetActivityPairs(int chapter, const std::string& key);
    /// An activity setting as a number; 0 when there is none.
    static int GetActivityInt(int chapter, const std::string& key);
};

#pragma once

#include <string>

#include "toolkit/KelvoInstanceEasy.h"

class UDataLevel;
class UDataStuff;

/// Questions about stations that need no running level: their pictures, the upgrade to recommend, and when dishes
/// become known.
class StuffDataManager : public KelvoInstanceEasy<StuffDataManager> {
public:
    /// The entry of one of the station's per-level lists for its saved level. A locked station reads the first entry,
    /// and a list that is too short its last.
    static std::string GetLevelEntry(const UDataStuff& data, const std::string& list);

    // Pictures at the saved level; the empty text for an unknown id.

    /// The station itself.
    std::string GetStuffLvSprite(const UDataStuff& data) const;
    /// What a rack's portions stand on.
    std::string GetStuffGameBgSprite(const UDataStuff& data) const;
    /// Its product, cooked.
    std::string GetStuffGameRipeSprite(const UDataStuff& data) const;
    std::string GetStuffGameRipeSprite(int stuffId) const;
    /// Its product as it leaves the station.
    std::string GetStuffLvLastSprite(const UDataStuff& data) const;
    std::string GetStuffLvLastSprite(int stuffId) const;

    /// The first station that feeds `stuffId`, or null.
    const UDataStuff* FindCurStuffLastStuff(int stuffId) const;

    /// The chapter's upgradable station with the lowest level, or null. Asking unlocks, and saves, the stations that
    /// have become available.
    const UDataStuff* FindRecommondStuffId(int chapterId);
    /// Whether the recommended upgrade can be had now, by a video or at its price. Unlocks stations too.
    bool CheckIsShowRedDot(int chapterId);

    /// Enters the level's dishes into the recipe book, marked as new.
    void CheckHaveNewFoodDeLock(const UDataLevel* levelData);
    /// The number of the first level that serves the dish.
    int CalculateFoodDeLockLevel(int foodId) const;
};

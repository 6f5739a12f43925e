#pragma once

#include "toolkit/KelvoInstanceEasy.h"

class UDataRole;

/// Answers the questions behind the red dots that point the player to something worth doing. It keeps nothing: every
/// answer comes from the saved progress at the moment a screen asks.
class RedDotManager : public KelvoInstanceEasy<RedDotManager> {
public:
    /// The id of the first owned role whose skill can be raised; 0 when there is none.
    int CheckRoleUIRedDot() const;
    /// True while a free video lesson is left today, whatever the skill's level, or when a pack is within reach.
    bool JudgeHeroSkillIsCanLvUp(const UDataRole& roleData) const;
    /// Whether the skill can still grow and the player holds more than the price of a pack.
    bool CheckGoldIsEnought(const UDataRole& roleData) const;
    bool CheckDiamondIsEnought(const UDataRole& roleData) const;

    /// A newly opened chapter or a chapter award is waiting.
    bool CheckChapterRedPoint() const;
    /// The current chapter's endless level has tries left today.
    bool CheckEndLessLevelRedPoint() const;
    /// A station of the chapter is worth upgrading. Asking also unlocks the stations that are due.
    bool CheckLevelUpRedDot(int curChapter) const;
    /// Dishes are waiting to be revealed in the recipe book.
    bool CheckBookUIRedDot() const;
};

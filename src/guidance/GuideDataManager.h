#pragma once

#include <string>
#include <vector>

#include "toolkit/KelvoInstanceEasy.h"

class UDataGuide;

/// How a screen's step reads its `levelCondition`.
enum class UIConditionType { NONE = 0, LevelType = 1, LevelUpType = 2 };

enum class GuideType {
    NONE = 0,
    TextGuide = 1,    ///< Goes on with a tap anywhere, after a countdown.
    ButtonGuide = 2,  ///< Goes on with a tap on the lifted element.
    DoubleHit = 3,    ///< The same, while the combo holds.
    FoodRipe = 4,     ///< The same, even when the station refuses the tap. Food may be thrown away.
};

/// When a step's number becomes the saved step: never, at its tap, or when the level is won.
enum class GuideRecordType { None = 0, Record = 1, Win = 2 };

/// What reopens a paused chain: a cooking timer that ends.
enum class GuideOpenCondition { foodSuccess = 1 };

/// Starts the tutorial step that belongs to a screen, and answers the level's questions about the step in progress.
/// The state it reads is `PlayerDataManager`'s. Outside the tutorial every question has a neutral answer.
class GuideDataManager : public KelvoInstanceEasy<GuideDataManager> {
public:
    /// Opens the first step that `uiName` has for the saved step, if its condition holds and `isNow` is set.
    bool CheckCurUIGuide(const std::string& uiName, UIConditionType conType, bool isNow);
    /// Whether the current chapter has come as far as the row's "chapter;level".
    bool CheckLevelCondition(const UDataGuide& guideData) const;
    /// True while the station that the row names can still be upgraded.
    bool CheckStuffIsMaxLevel(const UDataGuide& guideData) const;

    /// The first customer's order; empty when the tutorial does not fix it.
    std::vector<int> GetGuideFood() const;
    /// Whether the station, with `curNum` slots filled in advance, needs one more. `index` is then its recipe entry.
    bool CheckGuideLevelStuff(int stuffId, int curNum, int& index) const;
    /// Whether the first customer is seated at once.
    bool CheckNPCIsEnterGame() const;
    bool CheckGuideTypeDouble() const;
    GuideType GetCurGuideType() const;
    /// Also answers after the chain has ended, for the result screen.
    GuideRecordType GetCurGuideRecordeType() const;
    /// Whether food may burn in the running level.
    bool CheckFoodIsCanStick() const;
};

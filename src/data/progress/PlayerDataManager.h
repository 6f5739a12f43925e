#pragma once

#include <string>
#include <vector>

class UDataGuide;
class UDataLevel;
class UDataSkill;
class UDataStuff;

/// The player's saved progress, and a few unsaved flags that the level, the tutorial and the menu share. Every write
/// is durable at once. Times are local wall-clock ticks written as decimal text.
class PlayerDataManager {
public:
    static constexpr int maxPower = 30;
    static constexpr int recoverTime = 300;  ///< Seconds per point of stamina.

    // Flags of this run.

    /// The level screen shows its test-win button.
    static bool& isTestWin();
    /// The selected chapter; 0 until there is one.
    static int& curChapter();
    /// A tutorial chain is running or paused.
    static bool& isInGuide();
    /// The last tap on a station took effect.
    static bool& isCanClick();
    /// The tutorial row whose settings the level follows; may be null.
    static const UDataGuide*& guideData();
    /// The dish whose first-time guide is due, as `IsExistFoodGuide` found it.
    static int& curGuideFoodID();
    static bool& closeGuide();

    // Chapters and levels.

    /// The highest opened chapter, never beyond the last that can be played. It only rises, as do stars and best
    /// scores.
    static int GetChapterNum();
    static void SetChapterNum(int num);
    /// The number of the chapter's last passed level; with none passed, the number before its first.
    static int GetChapterLevel(int chapterId);
    static void SetChapterLevel(int chapterId, int level);
    static int GetPassLevelStar(const UDataLevel& level);
    static void SetPassLevelStar(const UDataLevel& level, int star);
    static int GetLevelMaxScore(const UDataLevel& level);
    static void SetLevelMaxScore(const UDataLevel& level, int score);
    /// How often the level has been won.
    static int GetPassLevelCnt(const UDataLevel& level);
    static int GetPassLevelCnt(int levelID);
    static void SetPassLevelCnt(const UDataLevel& level, int times);
    static int GetChapterStarAward(int chapterId, int ind);
    static void SetChapterStarAward(int chapterId, int ind, int num);
    static std::string GetChapterOpenAward();
    static void SetChapterOpenAward(int chapterId);
    static bool CheckChapterOpenAward(int chapterId);
    /// The activity levels won in order: the index of the furthest level reached, 0 to the chapter's count of levels,
    /// whatever was saved.
    static int GetLevelActivityLevel(int chapter);
    static void SetLevelActivityLevel(int chapter, int ind);

    // Kitchen stations.

    /// 0 while the station is locked; never above its `levelMax`, whatever was saved.
    static int GetStuffLv(const UDataStuff& data);
    /// 1 while the station is locked; never above its `levelMax`, whatever was saved.
    static int GetStuffLv(int id);
    /// Raises the station by one level and grows its count, unless it is at its top level.
    static void SetStuffLv(const UDataStuff& data);
    static void SetStuffLv(int id, int level);
    static int GetStuffNum(const UDataStuff& data);
    /// How many units of the station the kitchen shows: the count, at least 1 and at most `countMax`.
    static int GetStuffUnits(const UDataStuff& data);
    static void SetStuffNum(const UDataStuff& data, int num);
    static void SetStuffNum(int id, int num);
    /// Grows the count by one level's worth, unless it has reached `countMax`.
    static void FlushStuffNum(const UDataStuff& data);
    /// The station's level when a level starts. Unlocks it when the current chapter has come far enough, else 0.
    static int GetStuffInitLv(const UDataStuff& data);

    // Endless levels, by level number.

    static void AddEndLessChallengeTime(int id, int times);
    /// Today's challenges as their saved text.
    static std::string GetEndlessCHallengeTime();
    static int GetEndlessChallengeTime(int levelID);
    static void ClearChanllgeTime();
    /// The best scores as their saved text.
    static std::string GetEndLessScore();
    static int GetEndLessScore(int levelId);
    static void SetEndLessScore(int levelId, int score);

    // Tutorial and stories.

    static int GetGuideStep();
    static void SetGuideStep(int step);
    static std::string GetStory();
    static void SetStory(const std::string& str);
    /// The level's dishes that still need their first-time guide.
    static std::vector<int> GetGuideFoodList(const UDataLevel& levelData);
    /// Whether there is such a dish; the first one becomes `curGuideFoodID`.
    static bool IsExistFoodGuide(const UDataLevel& levelData);

    // Cook, album, awards and agreement.

    /// The cook in the line-up; the first cook when the saved one is not in the table.
    static int GetLinUpHero();
    static void SetLinUpHero(int heroid);
    /// The free uses that the skill has left today, never below 0.
    static int GetSkillUsesLeft(const UDataSkill& skill);
    /// The album's progress, packed as `DataManagerCollect` describes.
    static int GetCollectData();
    static void SetCollectData(int val);
    /// Cards won and not yet placed.
    static int GetCollectStock();
    static void SetCollectStock(int val);
    /// The date a picture was completed, or "NONE", also for a saved text that is no plausible date.
    static std::string GetCollectTime(int id);
    static void SetCollectTime(int id);
    static std::string GetSevenDay();
    static void SetSevenDay(const std::string& num);
    static std::string GetNoviceGift();
    static void SetNoviceGift(const std::string& val);
    static bool IsUserReadPrivacy();
    static void SetUerReadPrivacy();

    // Stamina. A value above `maxPower` is cut to it, which also ends the running refill period.

    static int GetGamePower();
    static void SetGamePower(int powerNum);
    static void AddGamePower(int addNum);
    /// Whether stamina that goes from `before` to `after` points begins a refill period: points taken from full, or
    /// while no period is noted. Points taken below full leave the running period as it is.
    static bool BeginsRefillPeriod(int before, int after);
    /// When the running refill period began; empty for none.
    static std::string GetUsePowerTime();
    static void SetUsePowerTime(const std::string& time);
    static std::string GetGameLastLoginTime();
    static void SetGameLastLoginTime(const std::string& time);
    /// The present moment in the form in which times are saved.
    static std::string NowText();
    /// Whole seconds since a saved time; 0 when the text is no plausible time or the clock has been set back before it.
    static int SecondsSince(const std::string& time);
    /// Whether a span of unlimited stamina runs. The clock is asked first, and may end it.
    static bool HasInfinitePower();
    /// Ends the span of unlimited stamina when the clock shows it over, or its start cannot be read.
    static void SettleInfinitePower();
    /// The seconds left of unlimited stamina, from its saved start and length; 0 for none. It watches the clock first,
    /// and `note` keeps that reading for the next run.
    static int GetInfinitePowerSeconds(bool note = true);
    /// Reads the clock, and moves the starts of the span of unlimited stamina and of the running refill period back by
    /// as much as the clock has gone back since the last reading, or to the present when one is later. So a clock set
    /// back neither lengthens the span nor takes from what the period has served. `save` keeps this reading for the
    /// next run as well, whose first reading finds the clock set back when it shows less than this one plus the time
    /// that run has lasted.
    static void WatchClock(bool save);
    /// Notes that a span of unlimited stamina begins now, unless one runs: the purchase has already added its minutes.
    static void StartInfinitePower();
    /// Forgets the span of unlimited stamina.
    static void ClearInfinitePower();

    // Saves in the older layout.

    static int GetOldVersionChapterLevel(int chapterId);
    /// Carries the older layout's chapter progress over, once.
    static void ReadOldVersionChapter();
};

#pragma once

/// Saved keys that screens of several areas share. Pair lists and number lists are read through `PlayerPrefManager`.
/// The boot screen clears the daily ones when a new day has begun.
struct PlayerPrefKey {
    /// The highest level number entered, endless levels left out.
    static constexpr const char* PassLevelCnt = "PassLevelCnt";
    /// A newly opened chapter that the map has still to announce.
    static constexpr const char* HaveNewChapterOpen = "HaveNewChapterOpen";
    /// 1 (the default) for sound on, 0 for off.
    static constexpr const char* MusicIsMuit = "MusicIsMuit";
    /// The login state of one channel's account.
    static constexpr const char* Is360Login = "Is360Login";
    /// 1 once the current chapter's opening has played on the map.
    static constexpr const char* IsPlayOutAnim = "IsPlayOutAnim";
    /// Number list: the finished stories.
    static constexpr const char* storyStepCount = "storyStepCount";
    /// Daily: videos watched for station upgrades.
    static constexpr const char* LevelUpWatchTimes = "LevelUpWatchTimes";
    /// Daily: station-upgrade videos that failed.
    static constexpr const char* LevelUpWatchFailTime = "LevelUpWatchFailTime";
    /// Pair list: videos watched towards each station's next level.
    static constexpr const char* StuffWatchVideoTimes = "StuffWatchVideoTimes";
    /// 1 (the default) while the cook's skill is taken into levels.
    static constexpr const char* RoleIsCarrySkill = "RoleIsCarrySkill";
    /// Daily pair list: uses of each skill.
    static constexpr const char* SkillUseTimes = "SkillUseTimes";
    /// Pair list: experience towards each skill's next level.
    static constexpr const char* SkillLevelUpExp = "SkillLevelUpExp";
    /// Number list: the unlocked dishes.
    static constexpr const char* FoodDeBlockingList = "FoodDeBlockingList";
    /// Number list: unlocked dishes not yet seen in the recipe book.
    static constexpr const char* FoodNewBlockList = "FoodNewBlockList";
    /// When the running unlimited stamina began, in ticks; empty for none.
    static constexpr const char* InfinitePowerStarTime = "InfinitePowerStarTime";
    /// Level starts in a row without the skill.
    static constexpr const char* NotUseSkillTime = "NotUseSkillTime";
    /// Videos watched towards a free role.
    static constexpr const char* RoleWatchTimes = "RoleWatchTimes";
    /// Daily: videos watched for skill levels.
    static constexpr const char* DailyWatchVideoLevelUpTimes = "DailyWatchVideoLevelUpTimes";
    /// Daily: skill-level videos that failed.
    static constexpr const char* WatchVideoLevelFailTimes = "WatchVideoLevelFailTimes";
    /// Pair list: videos watched towards each stage row in the buy dialog.
    static constexpr const char* watchVideoAssontItem = "watchVideoAssontItem";
    /// Followed by a box index: the birthday box was claimed.
    static constexpr const char* BirthReward = "BirthReward";
    /// The birthday egg was claimed.
    static constexpr const char* RecordGetBirEgg = "RecordGetBirEgg";
    /// Followed by a dish id: its first-time guide is done.
    static constexpr const char* RecordFirstGuide = "RecordFirstGuide";
    /// Progress in the older layout has been migrated.
    static constexpr const char* RecordOldChapterLevel = "RecordOldChapterLevel";
    /// The user agreement was accepted.
    static constexpr const char* RecordUserAgree = "RecordUserAgree";
    /// Stamina points that the timer has added since the previous start.
    static constexpr const char* Addtimes = "Addtimes";
};

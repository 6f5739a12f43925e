#include "data/progress/PlayerDataManager.h"

#include <algorithm>
#include <limits>

#include "data/DataManager.h"
#include "data/progress/ListText.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerLevel.h"
#include "data/queries/DataManagerRole.h"
#include "data/records/UDataRole.h"
#include "data/records/UDataSkill.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "engine/core/Slots.h"
#include "engine/io/Store.h"
#include "engine/scene/Time.h"
#include "framework/UPlayerUtils.h"

namespace {

// Existing saves depend on every one of these texts.
namespace key {
constexpr const char* chapterNum = "ChapterNum";
constexpr const char* chapterLevel = "chapterLevel_";
constexpr const char* oldChapterLevel = "chapterLevel";
constexpr const char* PassLevelStar = "PassLevelStar";
constexpr const char* PassLevelCnt = "PassLevelCnt";
constexpr const char* LevelMaxScore = "LevelMaxScore";
constexpr const char* chapterStarAward = "chapterStarAward";
constexpr const char* chapterOpenAward = "chapterOpenAward";
constexpr const char* LevelActivityLevel = "LevelActivityLevel";
constexpr const char* StuffNum = "StuffNum";
constexpr const char* endLessChanllgeCnt = "endLessChanllgeCnt";
constexpr const char* endLessScore = "endLessScore";
constexpr const char* guideStep = "guideStep";
constexpr const char* LinUp = "LinUp";
constexpr const char* KeyCollectData = "KeyCollectData";
constexpr const char* KeyCollectStock = "KeyCollectStock";
constexpr const char* KeyCollectTime = "KeyCollectTime";
constexpr const char* sevenDayKey = "sevenDay";
constexpr const char* noviceGiftKey = "noviceGift";
constexpr const char* AGREEPRIVACY = "AGREEPRIVACY";
constexpr const char* LastLoginTime = "LastLoginTime";
constexpr const char* UsePowerTime = "UsePowerTime";
constexpr const char* ClockSeenTime = "ClockSeenTime";
constexpr const char* InfinitePowerSeenTime = "InfinitePowerSeenTime";
}  // namespace key

constexpr std::string_view kCollectDatePattern = "yyyy.MM.dd";

// The older layout knew no more chapters than these.
constexpr int kOldChapterCount = 3;

struct RunFlags {
    bool isTestWin = false;
    int curChapter = 0;
    bool isInGuide = false;
    bool isCanClick = true;
    const UDataGuide* guideData = nullptr;
    int curGuideFoodID = 0;
    bool closeGuide = false;
};

/// The latest reading of the clock, in memory and, when asked, in the save.
struct ClockLook {
    bool loaded = false;
    std::optional<int64_t> ticks;
    float real = 0.0f;  // The frame clock's reading at the same moment.
};

std::string Key(std::string prefix, int number) {
    return prefix + std::to_string(number);
}

void SaveIfHigher(const std::string& key, int value, int defaultValue = 0) {
    if (value > UPlayerUtils::GetInt(key, defaultValue)) UPlayerUtils::Save(key, value);
}

// A list of "level_number" entries.
ListText LevelList(const char* key) {
    return {UPlayerUtils::GetString(key), ';', '_'};
}

/// Saves the start of a span that the clock's watch keeps. The watch looks first: a set back that it has not yet
/// seen, in the very frame of a spend or a purchase, would otherwise take the new start back with the older ones.
void SaveTimedStart(const char* key, const std::string& time) {
    if (!time.empty()) PlayerDataManager::WatchClock(false);
    UPlayerUtils::Save(key, time);
}

int ToSeconds(int64_t seconds) {
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

bool& PlayerDataManager::isTestWin() {
    return engine::Slot<RunFlags>().isTestWin;
}

int& PlayerDataManager::curChapter() {
    return engine::Slot<RunFlags>().curChapter;
}

bool& PlayerDataManager::isInGuide() {
    return engine::Slot<RunFlags>().isInGuide;
}

bool& PlayerDataManager::isCanClick() {
    return engine::Slot<RunFlags>().isCanClick;
}

const UDataGuide*& PlayerDataManager::guideData() {
    return engine::Slot<RunFlags>().guideData;
}

int& PlayerDataManager::curGuideFoodID() {
    return engine::Slot<RunFlags>().curGuideFoodID;
}

bool& PlayerDataManager::closeGuide() {
    return engine::Slot<RunFlags>().closeGuide;
}

int PlayerDataManager::GetChapterNum() {
    // A chapter beyond the tables has no map.
    return std::clamp(UPlayerUtils::GetInt(key::chapterNum, 1), 1, DataManagerLevel::GetLastPlayableChapter());
}

void PlayerDataManager::SetChapterNum(int num) {
    SaveIfHigher(key::chapterNum, num, 1);
}

int PlayerDataManager::GetChapterLevel(int chapterId) {
    // Whatever the save holds, callers may count on from here.
    constexpr int highest = 1000000;
    const int saved = std::clamp(UPlayerUtils::GetInt(Key(key::chapterLevel, chapterId)), 0, highest);
    if (saved != 0 || chapterId < 2) return saved;
    const UDataLevel* first = DataManagerLevel::GetLevel(chapterId, 0);
    return first ? first->level - 1 : 0;
}

void PlayerDataManager::SetChapterLevel(int chapterId, int level) {
    UPlayerUtils::Save(Key(key::chapterLevel, chapterId), level);
}

int PlayerDataManager::GetPassLevelStar(const UDataLevel& level) {
    return std::clamp(UPlayerUtils::GetInt(Key(key::PassLevelStar, level.id)), 0, 3);
}

void PlayerDataManager::SetPassLevelStar(const UDataLevel& level, int star) {
    SaveIfHigher(Key(key::PassLevelStar, level.id), star);
}

int PlayerDataManager::GetLevelMaxScore(const UDataLevel& level) {
    return UPlayerUtils::GetInt(Key(key::LevelMaxScore, level.id));
}

void PlayerDataManager::SetLevelMaxScore(const UDataLevel& level, int score) {
    SaveIfHigher(Key(key::LevelMaxScore, level.id), score);
}

int PlayerDataManager::GetPassLevelCnt(const UDataLevel& level) {
    return GetPassLevelCnt(level.level);
}

int PlayerDataManager::GetPassLevelCnt(int levelID) {
    // So that the next win after a damaged count is the first, and is saved.
    return UPlayerUtils::AsCount(UPlayerUtils::GetInt(Key(key::PassLevelCnt, levelID)));
}

void PlayerDataManager::SetPassLevelCnt(const UDataLevel& level, int times) {
    if (times > 0) UPlayerUtils::Save(Key(key::PassLevelCnt, level.level), times);
}

int PlayerDataManager::GetChapterStarAward(int chapterId, int ind) {
    return UPlayerUtils::GetInt(Key(Key(key::chapterStarAward, chapterId), ind));
}

void PlayerDataManager::SetChapterStarAward(int chapterId, int ind, int num) {
    UPlayerUtils::Save(Key(Key(key::chapterStarAward, chapterId), ind), num);
}

std::string PlayerDataManager::GetChapterOpenAward() {
    return UPlayerUtils::GetString(key::chapterOpenAward);
}

void PlayerDataManager::SetChapterOpenAward(int chapterId) {
    UPlayerUtils::Save(key::chapterOpenAward, ListText(GetChapterOpenAward(), '_').Append(chapterId).Text());
}

bool PlayerDataManager::CheckChapterOpenAward(int chapterId) {
    return ListText(GetChapterOpenAward(), '_').Has(chapterId);
}

int PlayerDataManager::GetLevelActivityLevel(int chapter) {
    // An index: from the first level to one past the last, which is where a won last level leaves it.
    const int saved = UPlayerUtils::GetInt(Key(key::LevelActivityLevel, chapter));
    return std::clamp(saved, 0, DataManagerLevel::GetLevelCount(chapter));
}

void PlayerDataManager::SetLevelActivityLevel(int chapter, int ind) {
    UPlayerUtils::Save(Key(key::LevelActivityLevel, chapter), ind);
}

int PlayerDataManager::GetStuffLv(const UDataStuff& data) {
    return DataManager::getLevel(data, 0);
}

int PlayerDataManager::GetStuffLv(int id) {
    return DataManager::getLevel(id, 1);
}

void PlayerDataManager::SetStuffLv(const UDataStuff& data) {
    const int level = GetStuffLv(data);
    if (level >= data.levelMax) return;
    SetStuffLv(data.id, level + 1);
    FlushStuffNum(data);
}

void PlayerDataManager::SetStuffLv(int id, int level) {
    DataManager::setLevel(id, level);
}

int PlayerDataManager::GetStuffNum(const UDataStuff& data) {
    return UPlayerUtils::AsCount(UPlayerUtils::GetInt(Key(key::StuffNum, data.id)));
}

int PlayerDataManager::GetStuffUnits(const UDataStuff& data) {
    return std::max(1, std::min(GetStuffNum(data), data.countMax));
}

void PlayerDataManager::SetStuffNum(const UDataStuff& data, int num) {
    SetStuffNum(data.id, num);
}

void PlayerDataManager::SetStuffNum(int id, int num) {
    UPlayerUtils::Save(Key(key::StuffNum, id), num);
}

void PlayerDataManager::FlushStuffNum(const UDataStuff& data) {
    const int count = GetStuffNum(data);
    // Below `countMax` (20) and with `addNum` at most 10, the sum is far from the end of an int.
    if (count < data.countMax) SetStuffNum(data, engine::ClampToInt(int64_t{count} + std::max(1, data.addNum)));
}

int PlayerDataManager::GetStuffInitLv(const UDataStuff& data) {
    if (const int level = GetStuffLv(data); level > 0) return level;
    if (data.openLevel != 0 && GetChapterLevel(curChapter()) < data.openLevel) return 0;
    SetStuffLv(data);
    return 1;
}

void PlayerDataManager::AddEndLessChallengeTime(int id, int times) {
    UPlayerUtils::Save(key::endLessChanllgeCnt, LevelList(key::endLessChanllgeCnt).Append(id, times).Text());
}

std::string PlayerDataManager::GetEndlessCHallengeTime() {
    return UPlayerUtils::GetString(key::endLessChanllgeCnt);
}

int PlayerDataManager::GetEndlessChallengeTime(int levelID) {
    // So that the day never gives more free attempts than its own.
    return UPlayerUtils::AsCount(LevelList(key::endLessChanllgeCnt).Sum(levelID));
}

void PlayerDataManager::ClearChanllgeTime() {
    UPlayerUtils::Save(key::endLessChanllgeCnt, "");
}

std::string PlayerDataManager::GetEndLessScore() {
    return UPlayerUtils::GetString(key::endLessScore);
}

int PlayerDataManager::GetEndLessScore(int levelId) {
    return LevelList(key::endLessScore).First(levelId).value_or(0);
}

void PlayerDataManager::SetEndLessScore(int levelId, int score) {
    if (score <= GetEndLessScore(levelId)) return;
    UPlayerUtils::Save(key::endLessScore, LevelList(key::endLessScore).Put(levelId, score).Text());
}

int PlayerDataManager::GetGuideStep() {
    return UPlayerUtils::GetInt(key::guideStep);
}

void PlayerDataManager::SetGuideStep(int step) {
    UPlayerUtils::Save(key::guideStep, step);
}

std::string PlayerDataManager::GetStory() {
    return UPlayerUtils::GetString(PlayerPrefKey::storyStepCount);
}

void PlayerDataManager::SetStory(const std::string& str) {
    UPlayerUtils::Save(PlayerPrefKey::storyStepCount, str);
}

std::vector<int> PlayerDataManager::GetGuideFoodList(const UDataLevel& levelData) {
    std::vector<int> dishes;
    for (const int id : levelData.foodLib) {
        const UDataFood* food = DataManagerFood::GetFood(id);
        if (food && food->isFirstGuide && !DataManagerFood::IsFirstGuide(id)) dishes.push_back(id);
    }
    return dishes;
}

bool PlayerDataManager::IsExistFoodGuide(const UDataLevel& levelData) {
    const std::vector<int> dishes = GetGuideFoodList(levelData);
    curGuideFoodID() = dishes.empty() ? 0 : dishes.front();
    return !dishes.empty();
}

int PlayerDataManager::GetLinUpHero() {
    const int saved = UPlayerUtils::GetInt(key::LinUp, UDataRole::MIN_ID);
    const UDataRole* first = DataManagerRole::FindRoleDataByIndex(0);
    return DataManagerRole::FindRoleData(saved) || !first ? saved : first->id;
}

void PlayerDataManager::SetLinUpHero(int heroid) {
    UPlayerUtils::Save(key::LinUp, heroid);
}

int PlayerDataManager::GetSkillUsesLeft(const UDataSkill& skill) {
    const int used = UPlayerUtils::AsCount(
        PlayerPrefManager::Instance().GetStringPlayerPrefVal(PlayerPrefKey::SkillUseTimes, skill.id));
    return std::max(0, engine::ClampToInt(int64_t{DataManager::getLevel(skill)} + skill.initTime - used));
}

int PlayerDataManager::GetCollectData() {
    // No album has the pictures to set the top bit, so a value below 0 is damage and reads as an album not begun.
    return UPlayerUtils::AsCount(UPlayerUtils::GetInt(key::KeyCollectData));
}

void PlayerDataManager::SetCollectData(int val) {
    UPlayerUtils::Save(key::KeyCollectData, val);
}

int PlayerDataManager::GetCollectStock() {
    // Cards waiting to be placed.
    return UPlayerUtils::AsCount(UPlayerUtils::GetInt(key::KeyCollectStock));
}

void PlayerDataManager::SetCollectStock(int val) {
    UPlayerUtils::Save(key::KeyCollectStock, val);
}

std::string PlayerDataManager::GetCollectTime(int id) {
    const std::string saved = UPlayerUtils::GetString(Key(key::KeyCollectTime, id));
    return engine::DateTime::ReadStored(saved, kCollectDatePattern) ? saved : "NONE";
}

void PlayerDataManager::SetCollectTime(int id) {
    UPlayerUtils::Save(Key(key::KeyCollectTime, id), engine::Clock::Now().ToString(kCollectDatePattern));
}

std::string PlayerDataManager::GetSevenDay() {
    return UPlayerUtils::GetString(key::sevenDayKey);
}

void PlayerDataManager::SetSevenDay(const std::string& num) {
    UPlayerUtils::Save(key::sevenDayKey, num);
}

std::string PlayerDataManager::GetNoviceGift() {
    return UPlayerUtils::GetString(key::noviceGiftKey);
}

void PlayerDataManager::SetNoviceGift(const std::string& val) {
    UPlayerUtils::Save(key::noviceGiftKey, val);
}

bool PlayerDataManager::IsUserReadPrivacy() {
    return UPlayerUtils::GetInt(key::AGREEPRIVACY) == 1;
}

void PlayerDataManager::SetUerReadPrivacy() {
    UPlayerUtils::Save(key::AGREEPRIVACY, 1);
    UPlayerUtils::Save(PlayerPrefKey::RecordUserAgree, 1);
}

int PlayerDataManager::GetGamePower() {
    const int power = DataManager::getCount(CurrentType::Power);
    if (power > maxPower) SetGamePower(power);
    return std::min(power, maxPower);
}

void PlayerDataManager::SetGamePower(int powerNum) {
    const int power = std::min(powerNum, maxPower);
    // The period is noted before the points change, so that no end of the run between the two writes leaves stamina
    // taken with no period, or one from before it was last full, to pay it back from.
    if (powerNum > maxPower) {
        SetUsePowerTime("");
    } else if (BeginsRefillPeriod(DataManager::getCount(CurrentType::Power), power)) {
        SetUsePowerTime(NowText());
    }
    DataManager::setCount(CurrentType::Power, power);
}

bool PlayerDataManager::BeginsRefillPeriod(int before, int after) {
    if (after >= before || after >= maxPower) return false;
    return before >= maxPower || !engine::DateTime::ReadStored(GetUsePowerTime());
}

void PlayerDataManager::AddGamePower(int addNum) {
    SetGamePower(engine::ClampToInt(int64_t{GetGamePower()} + addNum));
}

std::string PlayerDataManager::GetUsePowerTime() {
    return UPlayerUtils::GetString(key::UsePowerTime);
}

void PlayerDataManager::SetUsePowerTime(const std::string& time) {
    SaveTimedStart(key::UsePowerTime, time);
}

std::string PlayerDataManager::GetGameLastLoginTime() {
    return UPlayerUtils::GetString(key::LastLoginTime);
}

void PlayerDataManager::SetGameLastLoginTime(const std::string& time) {
    UPlayerUtils::Save(key::LastLoginTime, time);
}

std::string PlayerDataManager::NowText() {
    return std::to_string(engine::Clock::Ticks());
}

int PlayerDataManager::SecondsSince(const std::string& time) {
    const std::optional<engine::DateTime> then = engine::DateTime::ReadStored(time);
    if (!then) return 0;
    return ToSeconds((engine::Clock::Ticks() - then->ticks) / engine::DateTime::kTicksPerSecond);
}

bool PlayerDataManager::HasInfinitePower() {
    SettleInfinitePower();
    return !UPlayerUtils::GetString(PlayerPrefKey::InfinitePowerStarTime).empty();
}

void PlayerDataManager::SettleInfinitePower() {
    if (UPlayerUtils::GetString(PlayerPrefKey::InfinitePowerStarTime).empty()) return;
    if (GetInfinitePowerSeconds() <= 0) ClearInfinitePower();
}

int PlayerDataManager::GetInfinitePowerSeconds(bool note) {
    WatchClock(note);
    const std::string start = UPlayerUtils::GetString(PlayerPrefKey::InfinitePowerStarTime);
    if (!engine::DateTime::ReadStored(start)) return 0;
    return ToSeconds(int64_t{60} * DataManager::getCount(CurrentType::PowerTime) - SecondsSince(start));
}

void PlayerDataManager::WatchClock(bool save) {
    ClockLook& look = engine::Slot<ClockLook>();
    const float real = engine::Time::Real();
    if (!look.loaded) {
        // The last reading of the run before, as this run began: the frame clock counts from that start. A save of
        // the version before noted it only while unlimited stamina ran, under a key of its own.
        std::optional<engine::DateTime> seen =
            engine::DateTime::ReadStored(UPlayerUtils::GetString(key::ClockSeenTime));
        if (!UPlayerUtils::HasKey(key::ClockSeenTime))
            seen = engine::DateTime::ReadStored(UPlayerUtils::GetString(key::InfinitePowerSeenTime));
        look = {true, seen ? std::optional(seen->ticks) : std::nullopt, 0.0f};
    }

    const int64_t now = engine::Clock::Ticks();
    int64_t setBack = 0;
    if (look.ticks) {
        // Where the clock should stand by the frames since the last reading; between two runs none are counted.
        const auto played = static_cast<int64_t>(double{real - look.real} * engine::DateTime::kTicksPerSecond);
        setBack = *look.ticks + played - now;
        // To the millisecond, which the frame clock's sums keep, so that a whole second set back takes a whole second.
        constexpr int64_t Millisecond = engine::DateTime::kTicksPerMillisecond;
        setBack =
            setBack < engine::DateTime::kTicksPerSecond ? 0 : (setBack + Millisecond / 2) / Millisecond * Millisecond;
    }
    // The starts that a set back moves and the reading that they agree with are saved as one, so that a run ended at
    // any moment, by a crash too, leaves the next run no set back to find that this one has already taken.
    const engine::Store::Batch together;
    for (const char* key : {PlayerPrefKey::InfinitePowerStarTime, key::UsePowerTime}) {
        const std::optional<engine::DateTime> start = engine::DateTime::ReadStored(UPlayerUtils::GetString(key));
        if (!start) continue;
        const int64_t anchored = std::min(start->ticks - setBack, now);
        if (anchored != start->ticks) UPlayerUtils::Save(key, std::to_string(anchored));
    }

    look.ticks = now;
    look.real = real;
    if (!save && setBack == 0) return;
    UPlayerUtils::DeleteKey(key::InfinitePowerSeenTime);
    UPlayerUtils::Save(key::ClockSeenTime, std::to_string(now));
}

void PlayerDataManager::StartInfinitePower() {
    if (UPlayerUtils::GetString(PlayerPrefKey::InfinitePowerStarTime).empty())
        SaveTimedStart(PlayerPrefKey::InfinitePowerStarTime, NowText());
}

void PlayerDataManager::ClearInfinitePower() {
    // Minutes left over without a start would join the next span bought.
    const engine::Store::Batch together;
    UPlayerUtils::Save(PlayerPrefKey::InfinitePowerStarTime, "");
    DataManager::setCount(CurrentType::PowerTime, 0);
}

int PlayerDataManager::GetOldVersionChapterLevel(int chapterId) {
    return LevelList(key::oldChapterLevel).First(chapterId).value_or(0);
}

void PlayerDataManager::ReadOldVersionChapter() {
    if (UPlayerUtils::GetInt(PlayerPrefKey::RecordOldChapterLevel) != 0) return;
    for (int chapter = 1; chapter <= kOldChapterCount; ++chapter) {
        const int oldLevel = GetOldVersionChapterLevel(chapter);
        if (GetChapterLevel(chapter) < oldLevel) SetChapterLevel(chapter, oldLevel);
    }
    UPlayerUtils::Save(PlayerPrefKey::RecordOldChapterLevel, 1);
}

/*
 * Reads tutorial rows against the player's saved progress. CheckCurUIGuide searches the whole
 * table for a screen's row and shows its step, while most other queries go through RunningRow and
 * so fall back to a neutral value when no chain runs. Lists inside a row are text, split by
 * separators and turned into numbers on each call. Nothing is cached here.
 */
#include "guidance/GuideDataManager.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerGuide.h"
#include "data/records/UDataLevel.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "guidance/NoticeGuide.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "screens/chapters/ChapterDataManager.h"

namespace {

constexpr int kFirstBurningLevel = 6;

// The stored row, while a chain runs.
const UDataGuide* RunningRow() {
    return PlayerDataManager::isInGuide() ? PlayerDataManager::guideData() : nullptr;
}

// Unreadable text counts as 0, which the callers treat as "no condition" or as an id that matches
// nothing.
int Number(const std::string& text) {
    return engine::ParseInt(text).value_or(0);
}

}  // namespace

bool GuideDataManager::CheckCurUIGuide(const std::string& uiName, UIConditionType conType, bool isNow) {
    const int saved = PlayerDataManager::GetGuideStep();
    const auto& rows = DataManagerGuide::GetAllGuideData();
    // Rows are tried in table order and the first match decides; if its condition fails, later
    // rows are not considered.
    const auto due = std::ranges::find_if(
        rows, [&](const UDataGuide* row) { return row->guideUI == uiName && row->uiCondition == saved; });
    // Has to come before the conditions, which dereference `due`.
    if (uiName.empty() || saved < 0 || due == rows.end()) return false;
    if (conType == UIConditionType::LevelType && !CheckLevelCondition(**due)) return false;
    if (conType == UIConditionType::LevelUpType && !CheckStuffIsMaxLevel(**due)) return false;
    if (isNow) NoticeGuide::Show((*due)->step);
    // True means that a step was shown; with `isNow` unset the result is false even if the
    // conditions hold.
    return isNow;
}

bool GuideDataManager::CheckLevelCondition(const UDataGuide& guideData) const {
    // Both spellings mean that the row sets no condition.
    if (guideData.levelCondition.empty() || guideData.levelCondition == "0") return true;
    const std::vector<std::string> parts = UDataBase::ListEntries(guideData.levelCondition, ";");
    if (parts.size() != 2) {
        engine::Log::Error("新手引导格式填写错误，levelCondition字段正确格式：1;2");
        return true;
    }
    const int chapter = Number(parts[0]);
    const int level = Number(parts[1]);
    if (chapter != ChapterDataManager::Instance().GetChapter()) return false;
    // "2;5" needs chapter 2 to be current and its level to be at least 5; "2;0" needs only the
    // chapter.
    return level < 1 || PlayerDataManager::GetChapterLevel(chapter) >= level;
}

bool GuideDataManager::CheckStuffIsMaxLevel(const UDataGuide& guideData) const {
    // Here the same column holds a single station id. An id of 0 or less passes, an unknown
    // station fails.
    const int stuffId = Number(guideData.levelCondition);
    if (stuffId <= 0) return true;
    const UDataStuff* station = DataManagerFood::GetStuff(stuffId);
    return station && PlayerDataManager::GetStuffLv(stuffId) < station->levelMax;
}

std::vector<int> GuideDataManager::GetGuideFood() const {
    std::vector<int> dishes;
    if (const UDataGuide* row = RunningRow()) {
        for (const std::string& dish : UDataBase::ListEntries(row->foodArr, ";")) dishes.push_back(Number(dish));
    }
    return dishes;
}

bool GuideDataManager::CheckGuideLevelStuff(int stuffId, int curNum, int& index) const {
    const UDataGuide* row = RunningRow();
    if (stuffId <= 0 || !row) return false;
    // Entries read "station;count;index". With "3;2;1|5;1;0" and station 3, `index` becomes 1, and
    // the answer is true for a `curNum` of 1 but false for 2.
    for (const std::string& entry : UDataBase::ListEntries(row->stuffArr, "|")) {
        const std::vector<std::string> parts = UDataBase::ListEntries(entry, ";");
        // Entries with fewer than three parts are skipped. If nothing matches, `index` keeps the
        // caller's value.
        if (parts.size() < 3 || Number(parts[0]) != stuffId) continue;
        index = Number(parts[2]);
        return curNum < Number(parts[1]);
    }
    return false;
}

bool GuideDataManager::CheckNPCIsEnterGame() const {
    const UDataGuide* row = RunningRow();
    return row && row->enterGame;
}

bool GuideDataManager::CheckGuideTypeDouble() const {
    return GetCurGuideType() == GuideType::DoubleHit;
}

GuideType GuideDataManager::GetCurGuideType() const {
    const UDataGuide* row = RunningRow();
    return row ? static_cast<GuideType>(row->guideType) : GuideType::NONE;
}

GuideRecordType GuideDataManager::GetCurGuideRecordeType() const {
    // Reads the stored row directly, since RunningRow would give null once the chain is over.
    const UDataGuide* row = PlayerDataManager::guideData();
    return row ? static_cast<GuideRecordType>(row->recordStep) : GuideRecordType::None;
}

bool GuideDataManager::CheckFoodIsCanStick() const {
    // Needs a loaded level, as nothing on this path is tested for null. Level 5 never burns food;
    // from 6 on the tutorial row may still forbid it.
    if (GameUI::Instance()->levelMgr->UData()->level < kFirstBurningLevel) return false;
    const UDataGuide* row = RunningRow();
    return !row || row->foodStick;
}

/*
 * Decides when a chapter opens and leads into the endless levels. The same gate check serves two
 * questions: one method acts on it, opening and saving the next chapter, while the other only
 * asks, for the award. The current chapter is kept both here and in PlayerDataManager, so it has
 * to be changed through SetChapter, which writes both.
 */
#include "screens/chapters/ChapterDataManager.h"

#include "data/DataManager.h"
#include "data/GameCommonLogicMgr.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataChapter.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataLevel.h"
#include "engine/base/Strings.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/LevelInfoUI.h"
#include "toolkit/KelvoLog.h"
#include "uikit/TipsUIManager.h"

// For chapter 3 this compares the stars and the level reached in chapter 2 with the limits in
// chapter 3's record. Reaching a limit exactly is enough.
ChapterDataManager::Gates ChapterDataManager::CheckGates(const UDataChapter& chapter) {
    const int previous = chapter.chapter - 1;
    return {.stars = GameCommonLogicMgr::Instance().CalculateChapterStarNum(previous) >= chapter.starOpen,
            .level = PlayerDataManager::GetChapterLevel(previous) >= chapter.levelOpen};
}

void ChapterDataManager::SetChapter(int chapter) {
    curChapter = chapter;
    PlayerDataManager::curChapter() = chapter;
}

int ChapterDataManager::CalculateCurChapterId() {
    if (curChapter <= 0) SetChapter(PlayerDataManager::GetChapterNum());
    return curChapter;
}

bool ChapterDataManager::CheckIsOpenNextChapter() {
    const int highest = PlayerDataManager::GetChapterNum();
    if (curChapter < highest) return false;

    const UDataChapter* next = DataManagerLevel::GetChapter(highest + 1);
    if (!next) {
        KelvoLog::Error("不存在下一章节数据:" + engine::ToText(highest + 1));
        return false;
    }
    // A chapter that is not marked as open in its record stays closed even when both gates are
    // met.
    if (!next->chapterOpen || !CheckGates(*next).AreMet()) return false;

    PlayerDataManager::SetChapterNum(highest + 1);
    DataManager::addCount(*next, 1);
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::HaveNewChapterOpen, next->chapter);
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::IsPlayOutAnim, 0);
    if (DataManagerLevel::GetLevelCount(highest + 1) > 0) {
        const UDataLevel& first = *DataManagerLevel::GetLevel(highest + 1, 0);
        // Progress starts one below the first level: if that is level 1, 0 is stored.
        PlayerDataManager::SetChapterLevel(first.chapter, first.level - 1);
    }
    return true;
}

bool ChapterDataManager::EnterCookGame(int chapterId, bool isMenuui) {
    const UDataEndLessLevel* endless = DataManagerLevel::GetEndless(chapterId);
    const UDataLevel* row = DataManagerLevel::GetEndlessLevel(chapterId);
    if (!endless || !row) {
        KelvoLog::Error("无尽关卡配置错误：" + engine::ToText(chapterId));
        return false;
    }
    // The level reached in the chapter itself counts here, and reaching the condition exactly is
    // enough.
    if (PlayerDataManager::GetChapterLevel(chapterId) < endless->openCondition) {
        TipsUIManager::Instance().ShowTips("levelUpLock", endless->openCondition);
        return false;
    }
    LevelInfoManager::Instance().ChapterEnter(isMenuui);
    LevelInfoUI::Show(chapterId, row->level, nullptr);
    return true;
}

// The last chapter has no successor and so never qualifies. Unlike the opening of a chapter, this
// ignores whether the successor is marked as open.
bool ChapterDataManager::JudgeChapterIsOpen(const UDataChapter& chapterData) const {
    const UDataChapter* next = DataManagerLevel::GetChapter(chapterData.chapter + 1);
    return next && CheckGates(*next).AreMet();
}

/*
 * Works out the red dots from the data tables and the saved progress. The role dot walks the owned
 * roles and asks for each whether a free lesson or an affordable pack is left, with coins and
 * diamonds sharing `CanBuyLesson`. The chapter, endless, upgrade and recipe dots each combine a
 * few reads of their own. The upgrade check is more than a question, because it also unlocks
 * stations.
 */
#include "screens/RedDotManager.h"

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/queries/DataManagerRole.h"
#include "level/kitchen/StuffDataManager.h"
#include "screens/chapters/ChapterDataManager.h"
#include "screens/roles/SkillProgress.h"

namespace {

constexpr int kFreeLessonsADay = 2;
/// The kitchen upgrade opens once a level above this has been passed.
constexpr int kLevelsWithoutUpgrades = 3;

// `price` is a pointer to a member and selects which price of the pay item is compared, so one
// function serves both currencies.
bool CanBuyLesson(const UDataRole& role, CurrentType pack, CurrentType currency, int UPayItem::*price) {
    const UDataSkill* skill = DataManagerRole::FindSkillDataById(role.skillBox);
    if (!skill || SkillProgress(*skill).IsMastered()) return false;
    const UPayItem* payItem = DataManager::getPayItem(pack, UDealPayReason::购买);
    // The comparison is strict: at a price of 100, holding 100 gives false and 101 gives true. A
    // pack without a pay item counts as out of reach.
    return payItem && DataManager::getCount(currency) > payItem->*price;
}

}  // namespace

int RedDotManager::CheckRoleUIRedDot() const {
    for (const UDataRole* role : DataManagerRole::GetAllRoleList()) {
        // The list's order decides which role is reported when several qualify. An id of 0 would
        // be taken for no role at all.
        if (DataManager::isGet(*role) && JudgeHeroSkillIsCanLvUp(*role)) return role->id;
    }
    return 0;
}

bool RedDotManager::JudgeHeroSkillIsCanLvUp(const UDataRole& roleData) const {
    const int lessons = PlayerPrefManager::Instance().GetPlayerprefCount(PlayerPrefKey::DailyWatchVideoLevelUpTimes);
    // With 0 or 1 lessons taken the answer is true without a look at the role. From 2 on the packs
    // decide, diamonds before coins.
    return lessons < kFreeLessonsADay || CheckDiamondIsEnought(roleData) || CheckGoldIsEnought(roleData);
}

bool RedDotManager::CheckGoldIsEnought(const UDataRole& roleData) const {
    return CanBuyLesson(roleData, CurrentType::goldExp, CurrentType::Coin, &UPayItem::priceInCoin);
}

bool RedDotManager::CheckDiamondIsEnought(const UDataRole& roleData) const {
    return CanBuyLesson(roleData, CurrentType::diamondExp, CurrentType::Diamond, &UPayItem::priceInDiamond);
}

bool RedDotManager::CheckChapterRedPoint() const {
    if (PlayerPrefManager::Instance().GetPlayerprefIntVal(PlayerPrefKey::HaveNewChapterOpen) > 0) return true;

    bool awardWaits = false;
    DataManagerLevel::LoopChapter([&awardWaits](const UDataChapter& chapter) {
        // Only an open chapter for which `CheckChapterOpenAward` is false can raise the dot, and
        // then only if the next chapter exists and its gates are met. A chapter without a
        // successor therefore raises none.
        if (chapter.chapterOpen != 1 || PlayerDataManager::CheckChapterOpenAward(chapter.chapter)) return false;
        const UDataChapter* next = DataManagerLevel::GetChapter(chapter.chapter + 1);
        awardWaits = next && ChapterDataManager::CheckGates(*next).AreMet();
        return awardWaits;
    });
    return awardWaits;
}

bool RedDotManager::CheckEndLessLevelRedPoint() const {
    const int current = ChapterDataManager::Instance().GetChapter();
    const UDataChapter* chapter = DataManagerLevel::GetChapter(current);
    const UDataEndLessLevel* endless = DataManagerLevel::GetEndless(current);
    const UDataLevel* level = DataManagerLevel::GetEndlessLevel(current);
    // Must come before the comparison below, which reads the records through these pointers. A
    // chapter lacking one of them simply shows no dot.
    if (!chapter || !endless || !level || chapter->chapterOpen != 1) return false;
    // Reaching `openCondition` exactly is enough, whereas the tries must be below the limit: with
    // a limit of 3, the dot shows after 2 tries and not after 3.
    return PlayerDataManager::GetChapterLevel(current) >= endless->openCondition &&
           PlayerDataManager::GetEndlessChallengeTime(level->level) < endless->chanllengeCnt;
}

bool RedDotManager::CheckLevelUpRedDot(int curChapter) const {
    // The stations are asked first, whatever the level, because asking is what unlocks them.
    return StuffDataManager::Instance().CheckIsShowRedDot(curChapter) &&
           PlayerDataManager::GetChapterLevel(curChapter) > kLevelsWithoutUpgrades;
}

bool RedDotManager::CheckBookUIRedDot() const {
    return !PlayerPrefManager::Instance().GetPlayerprefStringVal(PlayerPrefKey::FoodNewBlockList).empty();
}

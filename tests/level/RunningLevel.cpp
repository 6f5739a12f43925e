/*
 * Sets up a small, predictable level for the tests and offers the steps to play it. SetUp boots
 * the game and prepares one customer and one level. A test may then change the level through the
 * shared record pointer before it calls Load or Play. The helpers that wait step the game until a
 * state is reached, and fail the test when it never is.
 */
#include "level/RunningLevel.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerNPC.h"
#include "data/queries/DataManagerRole.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataNPC.h"
#include "data/records/UDataRole.h"
#include "data/records/UDataSkill.h"
#include "data/records/UDataStage.h"
#include "level/kitchen/LevelInfoManager.h"
#include "screens/boot/LoadingUI.h"
#include "screens/chapters/ChapterDataManager.h"

// Boot comes first, since the records edited after it belong to the tables of the booted game.
void RunningLevel::SetUp() {
    Boot();
    UDataNPC& customer = Edit(DataManagerNPC::GetNPC(8001));
    customer.waitTime = 18.0f;
    customer.angerTime = 4.5f;
    UseLevel(12);
}

// Points the shared record at another row and drops any carried skill, so MakeTimed, LoseBy and
// Carry belong after it.
void RunningLevel::UseLevel(int number, int chapter) {
    ChapterDataManager::Instance().SetChapter(chapter);
    LevelInfoManager::Instance().SetLevel(chapter, number);
    LevelInfoManager::Instance().IsCarrySkill(false);

    level = &Edit(DataManagerLevel::GetLevelForId(chapter, number));
    // One id in all four places, so whichever is drawn, the customer is the one that SetUp tuned.
    level->npcLib = {8001, 8001, 8001, 8001};
    // Levels of other chapters keep the dishes of their own record.
    if (chapter == 1) level->foodLib = {Burger};
    level->countLib = "1_4";
    level->fixFood = level->foodScreenNum = "";
    level->levelType = static_cast<int>(EndLevelType::NpcCnt);
    level->NPCCount = 1;
    level->waveTime = 2.0f;
    level->interValTime = level->initWait = 0.0f;
    level->NpcAddSpeed = false;
    level->winCondition = static_cast<int>(LevelWinCondition::OrderNum);
    level->levelTarget = "1;2;3";
    level->goldAward = "100;50;40";
    level->powerCost = 2;
    level->lostCondition = level->guideStep = level->storyId = level->npcCnt = 0;
}

void RunningLevel::MakeTimed(float seconds) {
    level->levelType = static_cast<int>(EndLevelType::levelTime);
    level->LevelTime = seconds;
}

void RunningLevel::Carry(int roleId) {
    // Goes from the role to its skill through skillBox. The level is handed this very record, so a
    // test can still edit the skill before it plays.
    UDataSkill& skill = Edit(DataManagerRole::FindSkillDataById(DataManagerRole::FindRoleData(roleId)->skillBox));
    skill.levelOpen = 0;
    PlayerDataManager::SetLinUpHero(roleId);
    LevelInfoManager::Instance().IsCarrySkill(true);
    LevelInfoManager::Instance().uSkillData(&skill);
}

void RunningLevel::Load() {
    LoadingUI::LoadGame();
    Drive("gone LoadingUI\nuntil GameUI");
}

void RunningLevel::Play() {
    Load();
    if (!WaitUntil([] { return Screen().GetGameState() == GameStateType::Enter; })) {
        // Thrown, not asserted: a failed ASSERT in a helper leaves only the helper, and the test
        // would play on.
        throw drive::Failure("the intro never ended");
    }
}

int RunningLevel::CountSeats(NPCState state) {
    return static_cast<int>(std::ranges::count(Customers().GetAllNpcVO(), state, &NPCVO::state));
}

NPCVO& RunningLevel::Await(NPCState state) {
    if (!WaitUntil([state] { return CountSeats(state) > 0; })) {
        throw drive::Failure("no seat reached state " + std::to_string(static_cast<int>(state)));
    }
    // The wait has just seen a seat in this state and no step lies between, so the search finds
    // one. With several, it is the first in the list.
    return **std::ranges::find(Customers().GetAllNpcVO(), state, &NPCVO::state);
}

bool RunningLevel::Serve(int foodId) {
    return Customers().CheckFood(foodId, Screen().node);
}

void RunningLevel::ServeOne() {
    // Counted before serving, so that only a departure after this point ends the second wait.
    const int left = Customers().leaveTotleNum();
    ASSERT_TRUE(WaitUntil([] { return Serve(Burger); }));
    ASSERT_TRUE(WaitUntil([left] { return Customers().leaveTotleNum() > left; }));
}

void RunningLevel::GiveContinueItems(int count) {
    // Covers the items of stage types 1 to 3, so a test need not know which of them the offer to
    // continue asks for.
    for (const int type : {1, 2, 3}) DataManager::setCount(DataManagerShop::GetStageDataByType(type)->itemId, count);
}

// What the level screen shows and says: the top bar, the combo, the cook, the guiding finger, coins and locks.

#include <algorithm>

#include "data/GameCommonLogicMgr.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerRole.h"
#include "data/records/UDataRole.h"
#include "engine/anim/Tweener.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guidance/OptionalGuideManager.h"
#include "level/GameConstData.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/customers/NPCFoodGoldVO.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/SoundManager.h"

using engine::Node;
using engine::Ref;
using engine::ToText;

namespace {

/// The cook greets, and sees off, every third customer, starting with the first.
constexpr int VoiceEvery = 3;
// Seconds that must run off `welcomeWaitTime` after one greeting before another can be spoken.
constexpr float WelcomePause = 5.0f;
// Seconds between two searches for the finger's target; in between, the finger stays where the
// last search left it.
constexpr float FingerInterval = 0.2f;

// A whole of zero gives 0 instead of a division by zero, as in a level without star targets. The
// result is not capped: 300 of 200 gives 1.5.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

}  // namespace

// The clock flag is cleared before the level record is looked up, so with no record
// CheckGameIsOver returns at once and no time runs down.
void GameUI::InitTopInfo() {
    isOpenDownTime = false;
    if (!levelMgr->UData()) return KelvoLog::Error("关卡数值错误，查找不到。");
    const UDataLevel& level = Level();

    curLevelType = static_cast<EndLevelType>(level.levelType);
    GameCommonLogicMgr::Instance().InitFailImg(*throwImg, level);
    GameCommonLogicMgr::Instance().InitWinImg(*targetImg, level);
    // The last star target is the total of the whole bar. Targets of 100, 200 and 400 show
    // "0/400", and PlaceStarMarks puts the marks at a quarter, at half and at the end.
    conditionArr = levelMgr->GetStarTargets();
    starTargetNum = conditionArr.empty() ? 0 : conditionArr.back();
    targetNum->SetText("0/" + ToText(starTargetNum));
    targetSld->SetFill(0.0f);
    FlushPlayerDoubleHit(0);

    // Every level type except the customer count runs on the clock. The same text field then shows
    // seconds instead of customers, which is why FlushNPCNum leaves it alone in such a level.
    isOpenDownTime = curLevelType != EndLevelType::NpcCnt;
    // Whole seconds; a time past the range of an int (the content check rejects it) counts from the largest.
    if (isOpenDownTime) downTime = engine::FloorToInt(level.LevelTime);
    npcTotalCnt = level.NPCCount;
    npcNumTxt->SetText(ToText(isOpenDownTime ? downTime : npcTotalCnt));
    LoadSpriteManager::LoadSpriteByName(lvImg, isOpenDownTime ? "leveltype_time" : "leveltype_npc", false);

    specialLvObj->SetActive(levelMgr->IsEndless());
    topSldObj->SetActive(!levelMgr->IsEndless());
    starParentTran->SetActive(levelMgr->IsNormal());
    if (levelMgr->IsNormal()) {
        PlaceStarMarks();
    } else {
        InitScorePanel();
    }
}

void GameUI::PlaceStarMarks() {
    starImgList.clear();
    const float start = starTran->Position().x, end = endTran->Position().x;
    for (const Ref<Node>& mark : starParentTran->Children()) {
        // The number of marks placed so far is the index of the next target, so the bar must not
        // have more marks than the level has targets: `at` rejects the surplus one.
        const float share = Share(conditionArr.at(starImgList.size()), starTargetNum);
        mark->SetPosition({engine::Lerp(start, end, share), mark->Position().y});
        mark->SetLocalPosition(mark->LocalPosition().XY());
        starImgList.push_back(mark->Get<engine::Image>());
    }
}

void GameUI::InitScorePanel() {
    endlessScore = PlayerDataManager::GetEndLessScore(Level().level);
    specialScoreTxt->SetText("0");
    maxScoreTxt->SetText(ToText(endlessScore));
    maxScoreObj->SetActive(endlessScore > 0);
    // With no best score to show beside it, the panel stands 100 units further along x.
    specialLvObj->SetLocalPosition({endlessScore > 0 ? 0.0f : 100.0f, specialLvObj->LocalPosition().y});
}

void GameUI::CreateDecorate(const UDataLevel& levelData) {
    if (decorateObj) decorateObj->Destroy();
    const std::string& name = levelData.Decorate;
    if (name.empty()) return KelvoLog::Error("装饰物方案为空!");
    decorateObj = engine::Instantiate("UIPrefabs/GameLevel/" + name, decorateParent);
    if (!decorateObj) return KelvoLog::Error("装饰物查找不到：", name);

    decorateObj->SetName(name);
    decorateObj->ResetPlacement();
    canDiff = name == "Decorate1";
    diffuseTran = decorateObj->FindChild("trash");
}

void GameUI::CreateRoleModel() {
    if (modelObj) modelObj->Destroy();
    const UDataRole* role = DataManagerRole::FindRoleData(PlayerDataManager::GetLinUpHero());
    if (!role) return;

    modelObj = engine::Instantiate("Players/Game/" + role->roleModel, modelParentTran);
    if (modelObj) modelObj->ResetPlacement();
    // A new cook starts with both voice lines unspoken, so PlayWelcomeAudio may play them at the
    // next customer that counts.
    isPlaywle = isPlayNext = false;
    welcomeAudio = role->welcomeAudio;
    nextComeAudio = role->nextComeAudio;
}

void GameUI::FlushTopTargetNum(int curNum) {
    // Also after the end of play: customers who were eating still pay, and the result counts their gold.
    targetNum->SetText(ToText(curNum) + "/" + ToText(starTargetNum));
    specialScoreTxt->SetText(ToText(curNum));
    // Once the bar is full, more income changes only the numbers and the stars. Before that, the
    // running tween is dropped first, so two tweens never pull the fill to different amounts.
    if (targetSld->Fill() < 1.0f) {
        targetSld->KillTweens();
        targetSld->TweenFill(Share(curNum, starTargetNum), 0.5f);
    }
    engine::Tweener::RestartOn(targetImg->node);

    // A star is lit as soon as its own target is reached: with 100, 200 and 400, an amount of 200
    // lights the first two. The list is filled by PlaceStarMarks, so outside normal levels there
    // is nothing to light.
    for (std::size_t i = 0; i < starImgList.size(); ++i) {
        const Ref<Node> lit = starImgList[i]->node->FindChild("Lit");
        if (lit) lit->SetActive(curNum >= conditionArr[i]);
    }
}

// Clearing `isPlaywle` lets PlayWelcomeAudio consider the customer who has just been counted.
void GameUI::FlushNPCNum() {
    isPlaywle = false;
    ++NPCEnterNum;
    if (isOpenDownTime) return;
    npcTotalCnt = std::max(0, npcTotalCnt - 1);
    npcNumTxt->SetText(ToText(npcTotalCnt));
}

void GameUI::SetNPCTotleCnt(int addCnt) {
    npcNumTxt->SetText(ToText(addCnt));
    // At most 100 customers and 300 more a continue: only millions of continues could reach the end of an int.
    npcTotalCnt = engine::ClampToInt(int64_t{npcTotalCnt} + addCnt);
    emptyObj->SetActive(false);
}

// The bar shows what is left of the combo window: 1 second into a window of 4 it stands at 0.75.
// When the window closes, only the display is reset. LevelNPCMgr keeps its own count and decides
// by the time between landings whether the next dish continues the combo.
void GameUI::DecayCombo() {
    doubleHitWaitTime += engine::Time::Delta();
    if (doubleHitTimeSld->Fill() > 0.0f) doubleHitTimeSld->SetFill((boubleHitTime - doubleHitWaitTime) / boubleHitTime);
    if (doubleHitWaitTime >= boubleHitTime) FlushPlayerDoubleHit(0);
}

void GameUI::FlushPlayerDoubleHit(int hitNum) {
    doubleHitTimeSld->SetFill(hitNum > 0 ? 1.0f : 0.0f);
    doubleHitWaitTime = 0.0f;

    const int combo = std::min(hitNum, GameConstData::maxDoubleHit);
    doubleHitSld->SetFill(Share(combo, GameConstData::maxDoubleHit));
    // A single dish fills the time bar but shows no combo text, since a combo begins with the
    // second. The pictures are numbered from 1, so a combo of 2 loads "comb1" and one of 3
    // "comb2".
    hitTxt->node->SetActive(combo > 1);
    if (combo <= 1) return;
    LoadSpriteManager::LoadSpriteByName(combImg, "comb" + ToText(combo - 1), true);
    engine::Tweener::RestartOn(combImg->node);
}

void GameUI::PlayWelcomeAudio() {
    if (CheckIsInGuide() || !npcMgr) return;

    if (NPCEnterNum > 0 && !welcomeAudio.empty()) {
        welcomeWaitTime -= engine::Time::Delta();
        // Customers 1, 4, 7 and so on are greeted. If the pause is still running when customer 4
        // enters, the greeting waits for it, but it is dropped when customer 5 is counted first.
        // `isPlaywle` keeps it from repeating on the next frames.
        if (welcomeWaitTime <= 0.0f && NPCEnterNum % VoiceEvery == 1 && !isPlaywle) {
            welcomeWaitTime = WelcomePause;
            SoundManager::Instance().PlayGuideSound(welcomeAudio);
            isPlaywle = true;
        }
    }
    // The farewell follows the customers who have left, not those who have entered, and knows no
    // pause. LevelNPCMgr::npcLeaveAllNum clears `isPlayNext` at each departure, so the line is
    // spoken once for the first, the fourth and so on.
    if (!nextComeAudio.empty() && !isPlayNext && npcMgr->leaveTotleNum() % VoiceEvery == 1) {
        SoundManager::Instance().PlayGuideSound(nextComeAudio);
        isPlayNext = true;
    }
}

void GameUI::CheckIsOpenOptionGuide() {
    if (!levelMgr->IsExistFoodGuide() || CheckIsInGuide()) return fingerTran->SetActive(false);
    if (!guideTime.Tick(engine::Time::Delta(), FingerInterval)) return;

    // The path is relative to the "Stuff" node of the level's own prefab. An empty path, or one
    // that leads to no node, hides the finger until a later search finds something.
    const std::string path = OptionalGuideManager::Instance().FindFoodPath();
    const Ref<Node> target = path.empty() ? nullptr : LevelParent->FindChild(Level().levelPrefab + "/Stuff/" + path);
    fingerTran->SetActive(static_cast<bool>(target));
    if (target) fingerTran->SetPosition(target->Position());
}

void GameUI::OnGoldClick(const std::string& obj) {
    constexpr std::string_view prefix = "Gold";
    if (obj.size() <= prefix.size()) return KelvoLog::Error("点击对象为空");
    // The seat is the single digit after the prefix, counted from 1, while the kitchen counts from
    // 0: "Gold3" asks for the coins at index 2. The length check above guarantees that there is a
    // character to read.
    const int seat = obj[prefix.size()] - '0';
    NPCFoodGoldVO* coins = seat > 0 ? stuffMgr->GetFoodGoldVO(seat - 1) : nullptr;
    if (!coins) return KelvoLog::Error("金币数值为空:", seat);
    coins->SetGoldFlyAnim(targetImg->node, engine::Owned(this, [this] { OnGoldFlyEnd(); }));
}

// Collecting coins may be the last thing a customer-count level waits for. CheckGameWin itself
// tests whether play is over, so this may be called at any time, and the pause and upgrade windows
// also call it on closing.
void GameUI::OnGoldFlyEnd() {
    if (curLevelType == EndLevelType::NpcCnt) npcMgr->CheckGameWin(EndItemType::Target_NotEnought);
}

// `index` counts from 1 and `num` is how many places are open: with 2 of 4, the first two markers
// are hidden and the last two stay on.
void GameUI::FlushLockUI(int index, int num) {
    int slot = 0;
    for (const Ref<Node>& marker : lockObjList.at(index - 1).objList) marker->SetActive(slot++ >= num);
}

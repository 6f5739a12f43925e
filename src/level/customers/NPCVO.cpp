/*
 * Runs one seat as a state machine: `SetState` performs what a state does on entry, and `Update`
 * advances the walks, the patience and the waiting voice. `ShowModel` prepares the patience of a
 * new customer, which then walks in, reads the menu and waits. Dishes give patience back; a
 * finished order fixes the gold and freezes the patience, and the next waiting update starts the
 * meal. Both ways out pass through `StartLeaving` and `DisPlayGold`, which report the result to
 * the level's customer manager before the walk to the door ends in `NONE`.
 */
#include "level/customers/NPCVO.h"

#include <algorithm>

#include "data/progress/CopyrightDataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataNPC.h"
#include "engine/base/Random.h"
#include "engine/core/Math.h"
#include "engine/core/Slots.h"
#include "engine/ui/Image.h"
#include "framework/sound/USoundManager.h"
#include "guidance/GuideDataManager.h"
#include "level/GameConstData.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/customers/NPCFoodFavorVO.h"
#include "level/customers/NPCFoodGoldVO.h"
#include "level/customers/NPCFoodGroupVO.h"
#include "level/customers/NPCModelControl.h"
#include "level/customers/NPCModelVO.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "toolkit/KelvoLog.h"
#include "uikit/SoundManager.h"

using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

/// Shares of patience: with this little left a customer walks out, and with this much it gives a like.
constexpr float ExhaustedFill = 0.01f;
constexpr float LikeFill = 0.5f;
// Seconds of waiting before the first voice; `UpdateWaitingVoice` draws the later gaps at random.
constexpr float FirstWaitingVoice = 4.0f;

struct TutorialSeating {
    int moveNum = 0;
};

}  // namespace

// Both markers are read before the seat is moved, because `GetPos` adds the seat's current
// position to the marker's. With the seat at x = 100 and "Start" at x = -500, the walk begins at x
// = -400.
NPCVO::NPCVO(int ind, Ref<Node> seat) : ind(ind), screen(GameUI::Instance()), modelParentTrans(seat) {
    startPos = GetPos("Start");
    endPos = GetPos("End");
    seat->SetAnchoredPosition(startPos);

    npcMgr = screen->npcMgr.get();
    levelMgr = screen->levelMgr.get();
    foodGroup = screen->stuffMgr->GetFoodGroup(ind);
    goldVo = screen->stuffMgr->GetFoodGoldVO(ind);
    favorVo = screen->stuffMgr->GetNpcFoodFavorVO(ind);

    isEndlessLevel = levelMgr->IsEndless();
    isAddSpeed = levelMgr->UData()->NpcAddSpeed;
    levelIsAnger = levelMgr->GetOpenAnger();
    levelTarget = static_cast<LevelWinCondition>(levelMgr->UData()->winCondition);

    slider = foodGroup->GetFoodSlider();
    sliderparent = foodGroup->GetSliderParent();
    foodBg = foodGroup->GetFoodBg();
    SetFill(1.0f);
}

// Defined here, where `NPCModelVO` is a complete type, as the `unique_ptr` to it needs for
// deletion.
NPCVO::~NPCVO() = default;

int& NPCVO::moveNum() {
    return engine::Slot<TutorialSeating>().moveNum;
}

engine::Affine NPCVO::SeatedToCanvas() const {
    engine::Affine seated = modelParentTrans->LocalToCanvas();
    // What the seat still has to go to the counter, in its parent's space. It is zero for a seated
    // customer, so the transform then stays as it is.
    const Vec2 away = endPos - modelParentTrans->AnchoredPosition();
    seated.origin += modelParentTrans->Parent()->LocalToCanvas().ApplyToVector(away);
    return seated;
}

Vec2 NPCVO::GetPos(const char* name) const {
    const Ref<Node> marker = modelParentTrans->At(name);
    // The marker is used up by the reading, so each name can be asked for only once.
    marker->Destroy();
    return modelParentTrans->AnchoredPosition() + marker->AnchoredPosition();
}

void NPCVO::ShowModel() {
    modelVO->ShowModel(modelParentTrans, *this);
    const UDataNPC& type = *modelVO->data;
    isGetAllFood = isCanShowFavor = false;
    indesds = 0;
    audioWaitTime = FirstWaitingVoice;
    waitAudioName = type.waitAudio;

    waitTime = CalculateNPCWaitTime();
    // The anger threshold keeps its proportion when the patience is changed: a type with 40 s of
    // patience and 10 s of anger that gets 60 s here turns angry with 15 s left. This needs
    // `waitTime` from the line above.
    angerTime = type.waitTime > 0.0f ? type.angerTime / type.waitTime * waitTime : 0.0f;
    isIgnoreAnger = type.ignoreAnger;
}

float NPCVO::CalculateNPCWaitTime() const {
    const UDataLevel& level = *levelMgr->UData();
    float patience = modelVO->data->waitTime + level.waveTime;
    if (isEndlessLevel) {
        const UDataEndLessLevel* endless = DataManagerLevel::GetEndless(level.chapter);
        if (!endless) {
            KelvoLog::Error("查找不到无尽关数据");
            // With no patience at all, the bar drops to empty on the first update that counts
            // time.
            return 0.0f;
        }
        // Past `startReduce` customers, patience falls by `reduceTime` for each full `invertCnt`
        // of them, and by one more second from the start. With 25 customers, a start of 10, a
        // count of 5 and a reduction of 2, 60 s become 60 - 2 * 3 - 1 = 53 s, but never less than
        // `minTime`.
        if (const int beyond = engine::ClampToInt(int64_t{npcMgr->TotleNpcNum()} - endless->startReduce); beyond >= 0) {
            const auto steps = static_cast<float>(beyond / std::max(1, endless->invertCnt));
            patience = std::max(endless->minTime, patience - endless->reduceTime * steps - 1.0f);
        }
    }
    return CalculateSkillAddWaitTime(patience);
}

// For these two skills the effect value does not lengthen patience. For the others it is a share
// to add: 0.2 turns 60 s into 72 s.
float NPCVO::CalculateSkillAddWaitTime(float initTime) const {
    const SkillType skill = screen->skillType;
    if (skill == SkillType::Reduce_MackFood || skill == SkillType::Add_FoodStick) return initTime;
    return initTime * (1.0f + screen->skillEffectVal());
}

void NPCVO::SaveCurNpcFoodList(std::vector<int> order) {
    if (order.empty()) KelvoLog::Error("食物数组为空:");
    foodList = std::move(order);
}

void NPCVO::SetState(NPCState next, AnimState animState) {
    // Set before the entry actions, because some of them read it: `OnGoldFlyEnd` tells a paid
    // customer from a lost one by this value.
    state = next;
    switch (state) {
        case NPCState::NONE:
            npcMgr->HideNPC(*this);
            break;
        case NPCState::ENTER:
            StartWalkingIn();
            break;
        case NPCState::WatchMenu:
            PlayAudio(modelVO->data->enterAudio);
            modelVO->ChangeNPCAnim(AnimState::Walk2Watch);
            break;
        case NPCState::WAIT:
            USoundManager::Play("叮_新顾客进入看菜单动作结束后播放");
            modelVO->ChangeNPCAnim(animState == AnimState::NONE ? AnimState::Watch2Expect : animState);
            break;
        case NPCState::AngerWait:
            npcMgr->setNpcAngerNum(1);
            npcMgr->SetAngerModel(modelVO->modelObj);
            modelVO->ChangeNPCAnim(AnimState::Expect2Angery);
            break;
        case NPCState::AngerLoop:
            modelVO->ChangeNPCAnim(AnimState::AngerLoop);
            break;
        case NPCState::AngerLeave:
            if (!NpcCanLeave) break;
            modelVO->CrossFadeNPCAnim(NPCModelControl::StormingOut);
            StartLeaving();
            if (favorVo) favorVo->SetFavorInit(false);
            DisPlayGold();
            break;
        case NPCState::EatFood:
            SetBgInit(false);
            modelVO->CrossFadeNPCAnim(IsHurried() ? NPCModelControl::Gobbling : NPCModelControl::Eating);
            break;
        case NPCState::Happy:
            modelVO->ChangeNPCAnim(AnimState::Eatfood2Happy);
            break;
        case NPCState::happyLeave:
            PlayAudio(modelVO->data->eatAudio);
            modelVO->ChangeNPCAnim(AnimState::HappyLeave);
            // Win checks are switched off until `OnGoldFlyEnd` has booked the gold and the
            // departure, and switches them on again. The like is counted before that, too.
            npcMgr->IsCheckWin(false);
            StartLeaving();
            if (HasEarnedLike()) npcMgr->setFavorNum(1);
            DisPlayGold();
            break;
    }
}

// `Walk` measures from `stateTime`, so it has to start at zero here and again in `StartLeaving`.
// The used patience is cleared as well, since the seat object serves one customer after another.
void NPCVO::StartWalkingIn() {
    stateTime = curWaitTime = 0.0f;
    NpcCanLeave = true;
    slider.at(1)->node->SetActive(true);
    sliderparent->SetActive(true);
    foodBg->node->SetActive(false);
    SetFill(1.0f);
    CopyrightDataManager::Instance().PlayNPCEnterAudio();
}

void NPCVO::StartLeaving() {
    stateTime = 0.0f;
    isCanShowFavor = false;
    foodGroup->Hide();
    // Hands over the order stored by `SaveCurNpcFoodList`, whether it was served or not.
    levelMgr->DelectNpcLeaveFoodList(foodList);
}

void NPCVO::Update(float dt) {
    stateTime += dt;
    switch (state) {
        case NPCState::ENTER:
            UpdateEnter();
            break;
        case NPCState::WatchMenu:
        case NPCState::WAIT:
        case NPCState::AngerWait:
        case NPCState::AngerLoop:
            UpdateWaiting(dt);
            break;
        case NPCState::EatFood:
            UpdateEating();
            break;
        case NPCState::AngerLeave:
        case NPCState::happyLeave:
            modelVO->SetModelRoate();
            if (Walk(endPos, startPos)) SetState(NPCState::NONE);
            break;
        case NPCState::NONE:
        // Nothing to time here: the end of the cheering animation moves the seat on.
        case NPCState::Happy:
            break;
    }
    // Tested after the switch, so it goes by the state this update has just led to.
    if (state == NPCState::WAIT || state == NPCState::AngerWait) UpdateWaitingVoice(dt);
}

bool NPCVO::Walk(Vec2 from, Vec2 to) {
    // Hurried customers need half the time: with an `npcMoveTime` of 2 s they are halfway after
    // 0.5 s. A duration of zero counts as arrived and is never divided by.
    const float duration = screen->parametData.npcMoveTime * (IsHurried() ? 0.5f : 1.0f);
    const bool hasArrived = stateTime >= duration;
    modelParentTrans->SetAnchoredPosition(hasArrived ? to : engine::Lerp(from, to, stateTime / duration));
    return hasArrived;
}

void NPCVO::UpdateEnter() {
    // `moveNum` is shared by all seats, so only one customer skips the walk this way.
    const bool skipsWalk = moveNum() == 0 && GuideDataManager::Instance().CheckNPCIsEnterGame();
    if (skipsWalk) {
        moveNum() = 1;
        modelParentTrans->SetAnchoredPosition(endPos);
    } else if (!Walk(startPos, endPos)) {
        return;
    }

    screen->FlushNPCNum();
    SetState(NPCState::WatchMenu);
    // Hurried customers show their order at once, even while old coins are still flying; the
    // others show it in `OnStateChangeEnd`.
    if (IsHurried()) foodGroup->Show();
    if (goldVo && !goldVo->GetGoldState()) {
        // The last customer's coins are cleared away first.
        goldVo->SetGoldFlyAnim(screen->targetImg->node, engine::Owned(this, [this] { OnStateChangeEnd(); }));
    } else {
        OnStateChangeEnd();
    }
}

void NPCVO::OnStateChangeEnd() {
    if (levelTarget == LevelWinCondition::FavorNum && favorVo) favorVo->SetFavorInit(true);
    if (!IsHurried()) foodGroup->Show();
    // From here on `OnSliderProcess` may show or hide the like; `StartLeaving` ends that.
    isCanShowFavor = true;
    USoundManager::Play("出顾客");
}

// Makes at most one change of state per update, and a finished order comes before everything else.
// With 60 s of patience and a threshold of 15 s, a customer is calm until 45 s are used. Food can
// calm an angry one again. An empty bar does not drive out a customer that is still reading the
// menu, or one with a dish on its way.
void NPCVO::UpdateWaiting(float dt) {
    const bool calm = waitTime - curWaitTime >= angerTime;
    OnSliderProcess(dt, calm);
    const bool exhausted = GetSliderTime() <= ExhaustedFill;

    if (isGetAllFood) {
        SetState(NPCState::EatFood);
    } else if (state == NPCState::WAIT) {
        if (!calm) SetState(NPCState::AngerWait);
    } else if (state == NPCState::AngerWait && calm) {
        SetState(NPCState::WAIT, AnimState::Angery2Expect);
    } else if (state == NPCState::AngerLoop && calm && !exhausted) {
        SetState(NPCState::WAIT, AnimState::AngerLoop2Expect);
    } else if (state != NPCState::WatchMenu && exhausted && NpcCanLeave) {
        SetState(NPCState::AngerLeave);
    }
}

void NPCVO::OnSliderProcess(float dt, bool calm) {
    // Patience stands still during the tutorial and once the order is complete, so the fill that
    // decides on the like stays the same through the meal.
    if (PlayerDataManager::isInGuide() || isGetAllFood) return;
    curWaitTime += dt;
    SetFill(waitTime > 0.0f ? 1.0f - curWaitTime / waitTime : 0.0f);
    // Hiding the upper bar uncovers the warning colour beneath. Its fill is still kept up to date,
    // because `GetSliderTime` reads it.
    slider.at(1)->node->SetActive(calm);
    foodBg->node->SetActive(!calm);
    if (levelTarget == LevelWinCondition::FavorNum && isCanShowFavor && favorVo) favorVo->SetFavorInit(HasEarnedLike());
}

void NPCVO::UpdateEating() {
    const Ref<NPCModelControl> control = modelVO ? modelVO->modelControl : nullptr;
    // The flag limits this to one crossfade per customer, so the blend is not restarted on every
    // update; `ShowModel` clears it.
    if (indesds != 0 || !control || !control->GetAnim() || control->GetAnim()->IsIn(NPCModelControl::Eating)) return;
    indesds = 1;
    control->CrossFadeNPCAnim(NPCModelControl::Eating);
    SetBgInit(false);
}

void NPCVO::UpdateWaitingVoice(float dt) {
    if (waitAudioName.empty() || PlayerDataManager::isInGuide()) return;
    // The countdown runs only while waiting or angrily waiting, and keeps its remainder through
    // other states.
    audioWaitTime -= dt;
    if (audioWaitTime >= 0.0f) return;
    audioWaitTime = static_cast<float>(engine::Random::Range(9, 11));
    PlayAudio(waitAudioName);
}

void NPCVO::SetNPCGetFood() {
    // Returns a share of the whole patience, but never more than was used: with 60 s in all, 40 s
    // used and a share of 0.2, 28 s remain used; with 5 s used, none do. The bar follows at the
    // next `OnSliderProcess`.
    SetWaitTimeFull(std::max(0.0f, curWaitTime - waitTime * screen->NPCBackHpPercent));
    USoundManager::Play("单个订单完成");
}

void NPCVO::SetNPCGetAllFood() {
    npcMgr->setOrderNum(1);
    // The pay is worked out now, from the patience left at this moment, and held until the
    // customer leaves.
    curGoldNum = CalculateNpcGetGoldCnt();
    USoundManager::Play("订单完成");
    isGetAllFood = true;
}

void NPCVO::SetWaitTimeFull(float fillCnt) {
    curWaitTime = fillCnt;
    foodGroup->SetFoodGroupAnim();
}

// Pays the order's gold by the share of patience left, with `goldTargetPercent` as the least
// share. With 15 of 60 s left, a least share of 0.5 and 20 gold, that is 10. A combo of 3 takes
// the multiplier at index 2, so 1.5 makes it 15. Fractions are cut off.
int NPCVO::CalculateNpcGetGoldCnt() const {
    const float left = waitTime > 0.0f ? (waitTime - curWaitTime) / waitTime : 0.0f;
    float gold = std::max(left, screen->goldTargetPercent) * static_cast<float>(foodGroup->GetOrderGoldNum());
    const int combo = std::min(npcMgr->GetDoubleHitNum(), GameConstData::maxDoubleHit);
    if (combo >= 2 && combo <= std::ssize(screen->doubleDataArr)) gold *= screen->doubleDataArr[combo - 1].percentAdd;
    return engine::TruncateToInt(gold);
}

void NPCVO::DisPlayGold() {
    if (!goldVo) {
        KelvoLog::Error("查找不到金币的数据");
    } else if (curGoldNum > 0) {
        goldVo->SetFoodGoldAnim(curGoldNum);
    }
    // Called directly, without waiting for the coins, and after the animation has been given the
    // amount, because it resets `curGoldNum`.
    OnGoldFlyEnd();
}

void NPCVO::OnGoldFlyEnd() {
    if (state == NPCState::happyLeave) {
        // Taking the amount and clearing it in one step keeps it from being credited to the next
        // customer.
        npcMgr->setGoldNum(std::exchange(curGoldNum, 0));
    } else {
        npcMgr->SetLeaveModelObj(modelVO->modelObj);
        npcMgr->setNpcLeaveNum(1);
    }
    // The departure is counted before the win check, which is made for levels that end by their
    // customers.
    npcMgr->npcLeaveAllNum(1);
    if (levelMgr->EndsByCustomers()) npcMgr->CheckGameWin(EndItemType::Target_NotEnought);
    npcMgr->IsCheckWin(true);
}

void NPCVO::ShowFavorFly() {
    if (levelTarget == LevelWinCondition::FavorNum && HasEarnedLike() && favorVo) {
        favorVo->SetFavorFlyAnim(screen->targetImg->node);
    }
}

bool NPCVO::HasEarnedLike() const {
    return GetSliderTime() >= LikeFill;
}

float NPCVO::GetSliderTime() const {
    return slider.at(1)->Fill();
}

void NPCVO::SetFill(float fill) {
    for (const Ref<engine::Image>& bar : slider) bar->SetFill(fill);
}

void NPCVO::SetBgInit(bool active) {
    sliderparent->SetActive(active);
    foodBg->node->SetActive(active);
}

void NPCVO::PlayAudio(const std::string& name) {
    if (!name.empty() && !PlayerDataManager::isInGuide()) SoundManager::Instance().PlayRoleAudio(name);
}

/*
 * Brings customers to their seats, gives them finished dishes and counts what the level is won or
 * lost by. Free seats and unused models form two pools: SeatCustomer draws from both, and HideNPC
 * gives back to both, so a seat's index is in either `npcHideList` or `npcShowList`. Each frame
 * Update tests the lose condition, lets AddNPC decide on an arrival and then moves the customers.
 * A dish goes through CheckFood to the chosen customer, and OnFoodFlyEnd settles the combo and the
 * order when it lands. The counters report to the level screen, and `isAccount` stops Update until
 * it is cleared.
 */
#include "level/customers/LevelNPCMgr.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerNPC.h"
#include "data/records/UDataNPC.h"
#include "engine/base/Random.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "guidance/GuideDataManager.h"
#include "guidance/OptionalGuideManager.h"
#include "level/GameConstData.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/NPCFoodGroupVO.h"
#include "level/customers/NPCModelVO.h"
#include "level/customers/NPCVO.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "toolkit/KelvoLog.h"
#include "uikit/KeepInSight.h"

using engine::Node;
using engine::Random;
using engine::Ref;

namespace {

// The most seats that are looked for. InitNpcSite stops at the first missing node, so a scene may
// have fewer but must number them without a gap.
constexpr int MaxSeats = 4;
/// From this level on, the second customer may follow a tutorial at once instead of after a whole gap.
constexpr int FirstBriskLevel = 4;

}  // namespace

// Defined here and not in the header, because destroying the `unique_ptr` members needs the
// complete NPCVO and NPCModelVO, which the header only declares.
LevelNPCMgr::LevelNPCMgr() = default;
LevelNPCMgr::~LevelNPCMgr() = default;

void LevelNPCMgr::Init() {
    // This count is shared by all customers, so it must not carry over from the level before.
    NPCVO::moveNum() = 0;
    screen = GameUI::Instance();
    levelMgr = screen->levelMgr.get();
    stuffMgr = screen->stuffMgr.get();

    const UDataLevel& level = *levelMgr->UData();
    createNPCTime = std::max(0.0f, levelMgr->GetCreateNPCTime());
    // Starting with a full gap makes the first customer due at once, unless `initWaitTime` still
    // holds the first ones back.
    gapTime = GuideDataManager::Instance().CheckNPCIsEnterGame() ? createNPCTime : 0.0f;
    levelTime = level.LevelTime;
    NPCCnt = level.NPCCount;
    initWaitTime = level.initWait;
    initNPCCnt = level.npcCnt;
    lvWinTarget = static_cast<LevelWinCondition>(level.winCondition);

    InitNpcLib();
    InitNpcSite();
    InitCondition();
}

void LevelNPCMgr::InitNpcLib() {
    // An id that is listed twice gives two models, so two customers of one kind can sit at the
    // same time.
    for (const int id : levelMgr->GetNpcLib()) npcModelList.push_back(std::make_unique<NPCModelVO>(id));
}

void LevelNPCMgr::InitNpcSite() {
    npcGroupTrans = screen->node->At("3D/NPCGroup");
    for (int index = 0; index < MaxSeats; ++index) {
        const Ref<Node> seat = npcGroupTrans->FindChild("NPC" + engine::ToText(index + 1));
        if (!seat) break;
        // A seat's index is its position in `npcVOData`, and the seat lists rely on this when they
        // look a seat up. The scene's names count from 1, so index 0 is "NPC1".
        npcVOData.push_back(std::make_unique<NPCVO>(index, seat));
        npcHideList.push_back(index);
    }
}

// The numbers of customers who have come and gone are not touched, so arrivals go on from where
// they were.
void LevelNPCMgr::InitCondition() {
    goldNum = favorNum = orderNum = doubleHitNum = 0;
    stickFoodNum = discardFoodNum = npcAngerNum = npcLeaveNum = 0;
    isAccount = false;
}

void LevelNPCMgr::Update(float dt) {
    if (isAccount) return;
    const LevelLostCondition lost = CheckLevelLostCondition();
    if (lost != LevelLostCondition::None && isCheck) {
        // Set before the level is handed over, so the next frame cannot hand it over a second
        // time.
        isAccount = true;
        CheckIsShowItemUseUI(EndItemType::ConditionFail, lost);
    }
    AddNPC(dt);
    UpdateNPCVO(dt);
}

void LevelNPCMgr::UpdateNPCVO(float dt) {
    // HideNPC changes the index lists and the models but not `npcVOData`, so this loop stays valid
    // when a seat is given back during its update.
    for (const auto& seat : npcVOData) {
        if (seat->state != NPCState::NONE) seat->Update(dt);
    }
}

void LevelNPCMgr::AddNPC(float dt) {
    gapTime += dt;
    // While a guide runs, only one customer comes. `levelRunTime` stands still meanwhile, so the
    // tutorial does not use up the arrival time of a time level.
    if ((PlayerDataManager::isInGuide() && curNpcNum == 1) || screen->test) {
        if (levelMgr->UData()->level < FirstBriskLevel) gapTime = 0.0f;
        return;
    }

    levelRunTime += dt;
    // Both waits must have passed. With a gap of 3, an `initWaitTime` of 8 and an `initNPCCnt` of
    // 2, the first two customers each wait 8 seconds and the third only 3.
    if (gapTime < createNPCTime || (curNpcNum < initNPCCnt && gapTime < initWaitTime)) return;
    // The gap starts anew even if nobody can come now, so after a full house the next attempt
    // follows a whole gap later and not as soon as a seat is free.
    gapTime = 0.0f;
    if (npcHideList.empty() || npcModelList.empty() || !CalculateIsCanCreatNpc()) return;

    SeatCustomer();
    const float gap = std::max(0.0f, levelMgr->GetCreateNPCTime());
    const float spread = levelMgr->UData()->interValTime;
    // The next gap is drawn around the level's value and never below zero: 5 with a spread of 2
    // gives 3 to 7, and 1 with the same spread gives 0 to 3.
    createNPCTime = Random::Range(std::max(0.0f, gap - spread), gap + spread);
}

std::vector<engine::Rect> LevelNPCMgr::SeatedFaces() {
    if (!restFaces) {
        // A model that has never been shown stands in its rest pose, which none of the models in use may be in.
        restFaces.emplace();
        // Customer types may share a prefab, and each prefab is measured only once.
        std::vector<std::string> prefabs;
        for (const int id : levelMgr->GetNpcLib()) {
            const UDataNPC* type = DataManagerNPC::GetNPC(id);
            if (type && std::ranges::find(prefabs, type->prefab) == prefabs.end()) prefabs.push_back(type->prefab);
        }
        for (const std::string& prefab : prefabs) {
            const Ref<Node> model = engine::Template::Load("NPC/" + prefab).InstantiateInactive(npcGroupTrans);
            if (!model) continue;
            // A model whose transform has no inverse cannot be measured, and its faces are left
            // out.
            const std::optional<engine::Affine> fromModel = model->LocalToCanvas().Inverse();
            for (const Ref<engine::Image>& picture :
                 model->GetAllInChildren<engine::Image>(engine::Inactive::Include)) {
                if (fromModel && picture->node->Name() == kFacePicture) {
                    // The inverse takes the model's own place on the canvas out of the transform,
                    // so the face can be put at any seat by multiplying with that seat's
                    // transform.
                    restFaces->emplace_back(*fromModel * picture->node->LocalToCanvas(), picture->node->LocalRect());
                }
            }
            model->DestroyNow();
        }
    }
    std::vector<engine::Rect> faces;
    for (const auto& seat : npcVOData) {
        // A customer's model sits on the seat's node with no placement of its own.
        const engine::Affine seated = seat->SeatedToCanvas();
        // Every face is combined with every seat: three faces at four seats give twelve
        // rectangles.
        for (const auto& [toSeat, rect] : *restFaces) faces.push_back((seated * toSeat).Bounds(rect));
    }
    return faces;
}

// The time limit is compared with the time during which customers could arrive, not with the clock
// on the screen. A level type that is neither of the two sets no limit.
bool LevelNPCMgr::CalculateIsCanCreatNpc() const {
    switch (static_cast<EndLevelType>(levelMgr->UData()->levelType)) {
        case EndLevelType::levelTime:
            return levelRunTime < levelTime;
        case EndLevelType::NpcCnt:
            return curNpcNum < NPCCnt;
    }
    return true;
}

void LevelNPCMgr::SeatCustomer() {
    // Counted before the order is made, so the kitchen receives 1 for the first customer. AddNPC
    // has made sure that neither pool is empty.
    ++curNpcNum;
    NPCVO& seat = *npcVOData[Random::Take(npcHideList)];
    npcShowList.push_back(seat.ind);
    seat.modelVO = Random::Take(npcModelList);
    seat.ShowModel();

    std::vector<int> order;
    stuffMgr->SetFoodGroup(seat.ind, curNpcNum, order);
    seat.SaveCurNpcFoodList(std::move(order));
    // The customer enters only after the model and the order are in place.
    seat.SetState(NPCState::ENTER);
}

void LevelNPCMgr::HideNPC(NPCVO& npcVO) {
    npcHideList.push_back(npcVO.ind);
    std::erase(npcShowList, npcVO.ind);
    // The model must be detached before the next line moves it back to the pool, since the seat's
    // pointer is null from then on.
    npcVO.modelVO->SetModelParent();
    npcModelList.push_back(std::move(npcVO.modelVO));
}

bool LevelNPCMgr::CheckFood(int foodId, Ref<Node> trans) {
    NPCVO* customer = GetConditionNPCData(foodId);
    if (!customer) return false;
    const auto onLanded = engine::Owned(this, [this](NPCVO& seat) { OnFoodFlyEnd(seat); });
    if (!customer->foodGroup->CheckFood(foodId, trans, onLanded, *customer)) return false;

    // Serving the dish that the finger points to completes its guide, and the level then checks
    // again whether one is left.
    if (foodId == OptionalGuideManager::Instance().foodId) {
        DataManagerFood::SetFirstGuide(foodId);
        levelMgr->GetIsExistFoodGuide();
    }
    // The customer may not leave while the dish is in the air; OnFoodFlyEnd lifts this when it
    // lands.
    customer->SetNpcCanLeave(false);
    return true;
}

NPCVO* LevelNPCMgr::GetConditionNPCData(int foodId) const {
    NPCVO* chosen = nullptr;
    for (const int index : npcShowList) {
        NPCVO& seat = *npcVOData[index];
        if (!OptionalGuideManager::Instance().CheckNPCState(seat)) continue;
        if (!seat.foodGroup) {
            KelvoLog::Error("NPC食物数组获取失败");
            continue;
        }
        const auto& places = seat.foodGroup->GetNPCFoodList();
        if (places.empty()) KelvoLog::Error("此NPC没有食物:", index);

        const bool wantsIt = std::ranges::any_of(places, [&](const auto& place) { return place->CheckFood(foodId); });
        const float patience = seat.GetSliderTime();
        // The strict comparison lets the earlier arrival win a tie: with 0.6, 0.3 and 0.3 left,
        // the second customer is chosen. One whose patience has run out gets nothing.
        if (wantsIt && patience > 0.0f && (!chosen || patience < chosen->GetSliderTime())) chosen = &seat;
    }
    return chosen;
}

void LevelNPCMgr::OnFoodFlyEnd(NPCVO& itemVO) {
    const float now = engine::Time::Now();
    // The window runs from landing to landing. If it is 4 seconds, dishes that land at 10, 13 and
    // 18 give combos of 1, 2 and 1.
    const bool isCombo = GuideDataManager::Instance().CheckGuideTypeDouble() || now - hitTime <= screen->boubleHitTime;
    SetDoubleHitNum(isCombo ? doubleHitNum + 1 : 1);
    hitTime = now;

    itemVO.SetNpcCanLeave(true);
    if (itemVO.foodGroup->IsComplete()) {
        itemVO.SetNPCGetAllFood();
    } else {
        itemVO.SetNPCGetFood();
    }
}

// Every counter grows, but only the one that wins the level is shown on the top bar. The sum is
// made in 64 bits, so a very large one stops at the end of an int.
void LevelNPCMgr::AddToCounter(int& counter, int count, LevelWinCondition kind) {
    counter = engine::ClampToInt(int64_t{counter} + count);
    if (lvWinTarget == kind) screen->FlushTopTargetNum(counter);
}

void LevelNPCMgr::setGoldNum(int count) {
    AddToCounter(goldNum, count, LevelWinCondition::GoldNum);
}

void LevelNPCMgr::setFavorNum(int count) {
    AddToCounter(favorNum, count, LevelWinCondition::FavorNum);
}

void LevelNPCMgr::setOrderNum(int count) {
    AddToCounter(orderNum, count, LevelWinCondition::OrderNum);
}

void LevelNPCMgr::npcLeaveAllNum(int count) {
    leaveNpcCnt += count;
    // Lets GameUI::PlayWelcomeAudio consider a farewell for this departure.
    screen->isPlayNext = false;
}

void LevelNPCMgr::SetDoubleHitNum(int count) {
    doubleHitNum = std::min(count, GameConstData::maxDoubleHit);
    screen->FlushPlayerDoubleHit(doubleHitNum);
}

// Returns a pointer to the member and not its value, so a caller can apply it to the manager at
// hand. Without a win condition the orders are counted.
LevelNPCMgr::Counter LevelNPCMgr::WinCounter() const {
    switch (lvWinTarget) {
        case LevelWinCondition::GoldNum:
            return &LevelNPCMgr::goldNum;
        case LevelWinCondition::FavorNum:
            return &LevelNPCMgr::favorNum;
        default:
            return &LevelNPCMgr::orderNum;
    }
}

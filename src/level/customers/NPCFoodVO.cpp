/*
 * Handles one dish place of an order, from awaited through flying to complete. SetFood stores the
 * dish and Show borrows its icon from the kitchen; CheckFood then borrows a second picture for the
 * served dish and flies it to the icon, where Land swaps the icon for a check mark. Hide gives
 * both pictures back and empties the place. The price is worked out on request from the levels of
 * the dish's ingredients.
 */
#include "level/customers/NPCFoodVO.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/records/UDataFood.h"
#include "data/records/UDataStuff.h"
#include "engine/core/Math.h"
#include "level/GameUI.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "toolkit/KelvoLog.h"

using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr Vec2 TwoDishOffset{0.0f, -25.0f};
constexpr float FlightTime = 0.5f;
constexpr float CheckMarkTime = 0.2f;

}  // namespace

// Numbers start at 1 in the node names and at 0 in ind(): number 1 uses Food1 and Food1Complete
// and has index 0.
NPCFoodVO::NPCFoodVO(int number, Ref<Node> bubble, Vec2 bubblePosition)
    : index(number - 1), stuffMgr(GameUI::Instance()->stuffMgr.get()) {
    const std::string name = "Food" + engine::ToText(number);
    const Ref<Node> placeholder = bubble->At(name);
    foodPos = placeholder->AnchoredPosition() + bubblePosition;
    placeholder->Destroy();

    completeObj = bubble->At(name + "Complete");
    completePos = completeObj->AnchoredPosition();
    Hide();
}

void NPCFoodVO::SetFood(const UDataFood* food, bool isSpecialPos) {
    hasFood = food != nullptr;
    data = food;
    specialPos = isSpecialPos;
}

void NPCFoodVO::Show(int siblingIndex) {
    if (!hasFood) return;
    isComplete = FoodState::unfinished;
    const Vec2 offset = specialPos ? TwoDishOffset : Vec2();
    completeObj->SetActive(false);
    completeObj->SetAnchoredPosition(completePos + offset);
    InitFoodTran();

    ReleaseIcon();
    foodTrans = stuffMgr->GetFoodTrans(data->id);
    if (!foodTrans) return KelvoLog::Error("食物创建失败");
    foodTrans->SetLocalScale(data->foodScale);
    foodTrans->SetSiblingIndex(siblingIndex);
    foodTrans->SetAnchoredPosition(foodPos + offset);
    foodTrans->SetActive(true);
}

void NPCFoodVO::Hide() {
    isComplete = FoodState::unfinished;
    hasFood = false;
    ReleaseIcon();
    completeObj->SetActive(false);
    InitFoodTran();
}

void NPCFoodVO::ReleaseIcon() {
    if (foodTrans) foodTrans->SetActive(false);
    foodTrans = nullptr;
}

void NPCFoodVO::InitFoodTran() {
    if (!flyFoodTran) return;
    // Stopped before the picture goes back, so a flight cut short does not keep moving a node that
    // the kitchen may lend out again.
    flyFoodTran->KillTweens();
    flyFoodTran->SetActive(false);
    flyFoodTran->SetParent(stuffMgr->FoodStuffParent());
    flyFoodTran = nullptr;
}

FoodState NPCFoodVO::CheckFood(int foodId, Ref<Node> clickTran, engine::Action OnFoodMoveEnd, Ref<Node> secondTran) {
    if (!foodTrans || !CheckFood(foodId)) return FoodState::unfinished;

    // Set at take-off, so GetFoodId returns 0 from now on. If the order holds dish 7 twice, a
    // second 7 served during the flight goes to the other place.
    isComplete = FoodState::Fly;
    flyFoodTran = stuffMgr->GetFoodTrans(foodId);
    flyFoodTran->KillTweens();
    flyFoodTran->SetParent(secondTran);
    flyFoodTran->SetLocalScale(data->foodScale);
    // Without a clicked node the flight starts at the order icon itself.
    flyFoodTran->SetPosition((clickTran ? clickTran : foodTrans)->Position().XY());
    flyFoodTran->SetActive(true);
    flyFoodTran->TweenPosition(foodTrans->Position(), FlightTime).OnComplete(this, [this, OnFoodMoveEnd] {
        // The place is marked complete before the callback, so whatever the group does next
        // already sees it as served.
        Land();
        OnFoodMoveEnd();
    });
    return FoodState::Fly;
}

void NPCFoodVO::Land() {
    isComplete = FoodState::Complete;
    ReleaseIcon();
    completeObj->SetLocalScale(0.0f);
    completeObj->SetActive(true);
    completeObj->TweenScale(1.0f, CheckMarkTime).Ease(engine::Ease::OutBack);
}

bool NPCFoodVO::CheckFood(int foodId) const {
    // GetFoodId uses 0 for a place that awaits nothing, so without the first test a foodId of 0
    // would match empty and served places.
    return foodId != 0 && GetFoodId() == foodId;
}

int NPCFoodVO::GetFoodId() const {
    return hasFood && isComplete == FoodState::unfinished ? data->id : 0;
}

int NPCFoodVO::GetFoodGoldNum() const {
    // A served dish still counts, so the order's total does not shrink as dishes arrive.
    return hasFood ? CalculateFoodGoldNum() : 0;
}

int NPCFoodVO::CalculateFoodGoldNum() const {
    if (!data) return 0;
    int gold = 0;
    for (const int stuffId : data->stuff) gold = engine::ClampToInt(int64_t{gold} + GetStuffLvGold(stuffId));
    // Added on top of the first list: ingredients worth 10 and 15 plus a priced one of 5 make 30,
    // and an id in both lists counts twice. The sum is clamped after each step so that it cannot
    // overflow.
    for (const int stuffId : data->Numbers(UDataFood::stuff_gold_计价食材, data->stuff_gold, ',')) {
        gold = engine::ClampToInt(int64_t{gold} + GetStuffLvGold(stuffId));
    }
    return gold;
}

int NPCFoodVO::GetStuffLvGold(int stuffId) {
    const UDataStuff* stuff = DataManagerFood::GetStuff(stuffId);
    if (!stuff) {
        KelvoLog::Error("原料数据查找失败:", stuffId);
        // An unknown ingredient adds nothing, and the rest of the price still counts.
        return 0;
    }
    return stuff->ReadCell(UDataStuff::goldNum_金币数量,
                           [&] { return UDataStuff::AtLevel(stuff->goldNum, PlayerDataManager::GetStuffLv(*stuff)); });
}

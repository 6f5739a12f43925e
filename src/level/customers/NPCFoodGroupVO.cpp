/*
 * Runs one order bubble: it places up to three dishes, sizes the bubble to them, takes served
 * dishes and shrinks the finished order away. SetFood is called for the dishes first and Show
 * afterwards, because Show lays out the bubble from the number of dishes counted so far. A served
 * dish passes through CheckFood to the matching place, whose landing comes back through
 * OnFoodMoveComplete. Hide resets both counts, ready for the next order.
 */
#include "level/customers/NPCFoodGroupVO.h"

#include <algorithm>

#include "engine/anim/Tweener.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "level/customers/NPCVO.h"
#include "toolkit/KelvoLog.h"

using engine::Image;
using engine::Node;
using engine::Ref;

namespace {

constexpr int Places = 3;
constexpr float ShrinkTime = 0.25f;

std::vector<Ref<Image>> ChildImages(const Ref<Node>& parent) {
    std::vector<Ref<Image>> images;
    for (const Ref<Node>& child : parent->Children()) images.push_back(child->Get<Image>());
    return images;
}

}  // namespace

NPCFoodGroupVO::NPCFoodGroupVO(Ref<Node> bubble)
    : trans(bubble),
      dishTran(bubble->At("dish")),
      sliderParent(bubble->At("Slider")),
      sldList(ChildImages(sliderParent)),
      BgList(ChildImages(bubble->At("bg"))),
      dishInitPos(dishTran->LocalPosition()),
      transInitPos(bubble->Position()),
      fullSize(bubble->Size()),
      rowHeight(bubble->At("Food1")->AnchoredPosition().y - bubble->At("Food2")->AnchoredPosition().y) {
    // Creating a place destroys its FoodN placeholder, so rowHeight has to be measured in the
    // initialisers, before this loop.
    for (int number = 1; number <= Places; ++number) {
        foodList.push_back(std::make_unique<NPCFoodVO>(number, trans, trans->AnchoredPosition()));
    }
    for (int spot = 1; spot <= dishTran->ChildCount(); ++spot) {
        dishPosTranList.push_back(dishTran->At("pos" + engine::ToText(spot)));
    }

    const Ref<Node> mouth = trans->FindChild("FlyPos");
    if (!mouth) KelvoLog::Error("没有查找到飞行坐标");
    // Without a mouth node the finished order shrinks on the spot.
    flyPos = mouth ? mouth->Position() : transInitPos;
    trans->SetActive(false);
    SetImageAlter(GetFoodBg());
}

void NPCFoodGroupVO::SetImageAlter(Ref<Image> img) {
    img->TweenAlpha(0.5f, 0.5f).Loops(engine::Tween::Forever, engine::Loop::Yoyo);
    img->node->SetActive(false);
}

void NPCFoodGroupVO::SetFood(int ind, const UDataFood* foodData, int totleCnt) {
    // A dish that does not exist, or does not fit, could never be served: the order goes without it.
    if (!foodData || ind >= Places) return;
    // A single dish goes to the middle place, and two dishes take places 0 and 1 with an offset.
    foodList.at(totleCnt == 1 ? 1 : ind)->SetFood(foodData, totleCnt == 2);
    ++foodCount;
    ++index;
}

Ref<Node> NPCFoodGroupVO::GetDishPosTran(int cnt) const {
    if (index == 1) return dishPosTranList.at(1);
    // Two dishes use the outer spots: place 0 maps to spot 0 and place 1 to spot 2. A single dish
    // uses spot 1, and three dishes use the spot of their own number.
    if (index == 2) return dishPosTranList.at(cnt == 0 ? 0 : 2);
    return dishPosTranList.at(cnt);
}

void NPCFoodGroupVO::Show() {
    for (const auto& place : foodList) place->Show(index);
    // With a full height of 300 and rows of 80, one dish leaves two empty rows and a height of
    // 140. An order without dishes keeps the height of one.
    const auto emptyRows = static_cast<float>(Places - std::max(index, 1));
    trans->SetSize({fullSize.x, fullSize.y - emptyRows * rowHeight});

    dishTran->SetLocalScale(1.0f);
    dishTran->SetLocalPosition(dishInitPos);
    dishTran->SetActive(true);
    trans->SetActive(true);
    SetFoodGroupAnim();
}

void NPCFoodGroupVO::Hide() {
    for (const auto& place : foodList) place->Hide();
    foodCount = index = 0;
    trans->SetActive(false);
}

bool NPCFoodGroupVO::CheckFood(int foodId, Ref<Node> clickTran, std::function<void(NPCVO&)> onLanded, NPCVO& vo) {
    MoveBackFunc = std::move(onLanded);
    isCheckComplete = true;
    const engine::Action onMoveEnd = [this, seat = Ref<NPCVO>(&vo)] { OnFoodMoveComplete(*seat); };
    // The search stops at the first place that takes the dish, so one served dish fills one place
    // even when the order holds it twice.
    return std::ranges::any_of(foodList, [&](const auto& place) {
        return place->CheckFood(foodId, clickTran, onMoveEnd, GetDishPosTran(place->ind())) == FoodState::Fly;
    });
}

void NPCFoodGroupVO::OnFoodMoveComplete(NPCVO& npcVo) {
    if (!isCheckComplete || foodCount <= 0) return;
    // Counted on landing rather than on take-off, so IsComplete stays false while the last dish is
    // in the air.
    --foodCount;
    if (MoveBackFunc) MoveBackFunc(npcVo);
}

int NPCFoodGroupVO::GetOrderGoldNum() const {
    int gold = 0;
    for (const auto& place : foodList) gold = engine::ClampToInt(int64_t{gold} + place->GetFoodGoldNum());
    return gold;
}

void NPCFoodGroupVO::SetFoodGroupAnim() {
    if (!trans) return KelvoLog::Error("食物组对象为空:");
    const Ref<engine::Tweener> bounce = trans->Get<engine::Tweener>();
    // A bounce would undo the shrinking of a finished order.
    if (bounce && trans->ActiveSelf() && !IsComplete()) bounce->Restart();
}

void NPCFoodGroupVO::DODishScaleAnim() {
    if (const Ref<engine::Tweener> bounce = trans->Get<engine::Tweener>()) bounce->Kill();
    trans->TweenPosition(flyPos, ShrinkTime);
    // The bubble is reused, so its position and scale are restored once it is hidden. Show does
    // not reset them itself.
    trans->TweenScale(0.0f, ShrinkTime).OnComplete(this, [this] {
        dishTran->SetActive(false);
        trans->SetActive(false);
        trans->SetPosition(transInitPos);
        trans->SetLocalScale(1.0f);
    });
}

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "level/customers/NPCFoodVO.h"

namespace engine {
class Image;
}

class NPCVO;

/// A seat's order bubble: one to three dishes in a column, and the patience bar beside them.
class NPCFoodGroupVO : public engine::Object {
public:
    explicit NPCFoodGroupVO(engine::Ref<engine::Node> trans);

    /// Puts dish `ind` of an order of `totleCnt` dishes into its place.
    void SetFood(int ind, const UDataFood* foodData, int totleCnt);
    void Show();
    /// Hides and empties the bubble.
    void Hide();

    /// Flies the dish from `clickTran` to the first place that awaits it, then calls `MoveBackFunc` with `vo`.
    /// False when no place does.
    bool CheckFood(int foodId, engine::Ref<engine::Node> clickTran, std::function<void(NPCVO&)> MoveBackFunc,
                   NPCVO& vo);
    void OnFoodMoveComplete(NPCVO& npcVo);
    bool IsComplete() const { return foodCount == 0; }
    int GetOrderGoldNum() const;

    /// Bounces the bubble.
    void SetFoodGroupAnim();
    /// Shrinks the finished order into the customer's mouth.
    void DODishScaleAnim();
    /// Where the served dish of place `cnt` is kept.
    engine::Ref<engine::Node> GetDishPosTran(int cnt) const;

    /// Always three, empty ones included.
    const std::vector<std::unique_ptr<NPCFoodVO>>& GetNPCFoodList() const { return foodList; }
    const std::vector<engine::Ref<engine::Image>>& GetFoodSlider() const { return sldList; }
    engine::Ref<engine::Node> GetSliderParent() const { return sliderParent; }
    /// The warning background.
    engine::Ref<engine::Image> GetFoodBg() const { return BgList.at(1); }
    /// Hides the image and makes it blink for good.
    static void SetImageAlter(engine::Ref<engine::Image> img);

private:
    engine::Ref<engine::Node> trans, dishTran, sliderParent;
    std::vector<std::unique_ptr<NPCFoodVO>> foodList;
    /// Dishes still to come, and dishes in the order.
    int foodCount = 0, index = 0;
    std::vector<engine::Ref<engine::Image>> sldList, BgList;
    std::vector<engine::Ref<engine::Node>> dishPosTranList;
    engine::Vec3 dishInitPos, flyPos, transInitPos;
    /// The bubble's size with three dishes, and the height that each dish takes.
    engine::Vec2 fullSize;
    float rowHeight = 0.0f;
    bool isCheckComplete = false;
    std::function<void(NPCVO&)> MoveBackFunc;
};

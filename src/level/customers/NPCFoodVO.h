#pragma once

#include "engine/scene/Node.h"

class LevelStuffMgr;
class UDataFood;

/// An empty place counts as `unfinished` too.
enum class FoodState { Complete = 0, Fly = 1, unfinished = 2 };

/// One of the three places of an order bubble. Its pictures are borrowed from the kitchen, and go back by being hidden.
class NPCFoodVO : public engine::Object {
public:
    /// `number` counts from 1 and names the place's nodes in `bubble`.
    NPCFoodVO(int number, engine::Ref<engine::Node> bubble, engine::Vec2 bubblePosition);

    int ind() const { return index; }
    /// Whether the slot is part of the order, served or not.
    bool HasFood() const { return hasFood; }
    /// With `isSpecialPos` the place is drawn lower, which centres a two-dish order.
    void SetFood(const UDataFood* data, bool isSpecialPos);
    void Show(int siblingIndex);
    void Hide();
    /// Gives the served dish's picture back.
    void InitFoodTran();

    /// Takes the dish if it is awaited here, and flies it from `clickTran` onto `secondTran`.
    FoodState CheckFood(int foodId, engine::Ref<engine::Node> clickTran, engine::Action OnFoodMoveEnd,
                        engine::Ref<engine::Node> secondTran);
    /// Whether that dish is awaited here.
    bool CheckFood(int foodId) const;
    /// The awaited dish; 0 for none.
    int GetFoodId() const;

    /// The dish's price; 0 for an empty place.
    int GetFoodGoldNum() const;
    /// What the dish's stations add up to at their present levels.
    int CalculateFoodGoldNum() const;
    static int GetStuffLvGold(int stuffId);

private:
    void Land();
    void ReleaseIcon();

    int index;
    bool hasFood = false, specialPos = false;
    const UDataFood* data = nullptr;
    FoodState isComplete = FoodState::unfinished;
    LevelStuffMgr* stuffMgr;
    /// The picture of the order, the served dish, and the check mark.
    engine::Ref<engine::Node> foodTrans, flyFoodTran, completeObj;
    engine::Vec2 foodPos, completePos;
};

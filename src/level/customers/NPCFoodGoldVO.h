#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class CoinFly;

/// The coins that a happy customer leaves on the counter. They are for show: the gold is credited already.
class NPCFoodGoldVO : public engine::Object {
public:
    NPCFoodGoldVO(engine::Ref<engine::Node> bubble, engine::Ref<engine::Node> trans);

    void InitGoldNum(int goldNum);
    /// Puts the coins on the counter.
    void SetFoodGoldAnim(int goldNum);
    /// Flies the coins to `endTran`. When none lie there, nothing happens and `OnFlyEnd` never runs.
    void SetGoldFlyAnim(engine::Ref<engine::Node> endTran, engine::Action OnFlyEnd);
    void OnCoinFlyEnd();
    void HideUI();
    /// True when no coins lie on the counter.
    bool GetGoldState() const { return state == GoldState::hide; }

private:
    enum class GoldState { hide = 0, show = 1 };

    void SetText(const std::string& text);
    void HideTrails();

    engine::Ref<engine::Node> trans;
    engine::Vec3 starPos;
    engine::Ref<engine::Text> valTxt;
    GoldState state = GoldState::hide;
    std::vector<engine::Ref<engine::Node>> goldTranList, particleList;
    std::vector<engine::Vec3> coinPosList;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CoinFly> coinFly;
    engine::Action FlyEnd;
};

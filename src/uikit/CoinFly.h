#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

/// Moves its object towards a target, slowing as it nears, and hides it on arrival.
class FlyAnim : public engine::Component {
public:
    using Arrival = std::function<void(engine::Ref<engine::Node> coin)>;

    void InitTargetTran(engine::Ref<engine::Node> target, Arrival onMoveEnd);

    void OnFrame() override;

private:
    engine::Ref<engine::Node> targetTran;
    Arrival OnMoveEnd;
    bool isStart = true;
};

/// Sends a few coins to a target, one after the other.
class CoinFly : public engine::Component {
public:
    using Nodes = std::vector<engine::Ref<engine::Node>>;

    static void Describe(engine::Type<CoinFly>& type);

    /// The coins, their resting local positions, and the effects that are shown as the first coins start.
    void InitCoinFlyData(Nodes coinTranList, std::vector<engine::Vec3> positions, Nodes particles = {});
    /// `onFlyEnd` runs when the last coin has arrived. A coin that is not active never arrives.
    void StartCoinFly(engine::Ref<engine::Node> endTran, engine::Action onFlyEnd);

private:
    engine::Routine Launch(engine::Ref<engine::Node> endTran);
    void OnFlyEnd(engine::Ref<engine::Node> coin);

    Nodes goldTranList;
    std::vector<engine::Vec3> coinPosList;
    Nodes particleList;
    engine::Action OnCoinFlyEnd;
    size_t goldCnt = 0;
};

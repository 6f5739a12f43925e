/*
 * Flies coins to a target one by one and reports once when all are in. CoinFly gives each coin a
 * FlyAnim, which moves it per frame and calls back on arrival. The arrival count then picks a
 * resting place and detects the end.
 */
#include "uikit/CoinFly.h"

#include "engine/scene/Type.h"

ENGINE_REGISTER(FlyAnim);
ENGINE_REGISTER(CoinFly);

namespace {

/// The share of the remaining way that a coin covers, per second.
constexpr float kFlySpeed = 4.0f;
/// In world units.
constexpr float kArrivalDistance = 0.1f;
constexpr float kLaunchGap = 0.1f;

}  // namespace

void FlyAnim::InitTargetTran(engine::Ref<engine::Node> target, Arrival onMoveEnd) {
    targetTran = target;
    OnMoveEnd = std::move(onMoveEnd);
    isStart = true;
}

void FlyAnim::OnFrame() {
    if (!isStart || !targetTran) return;
    const engine::Vec3 goal = targetTran->Position();
    // The step is a share of the way left: a frame of 0.05 s covers 0.2 of it. The clamp makes
    // frames over 0.25 s land on the goal instead of passing it.
    const engine::Vec3 next = engine::Lerp(node->Position(), goal, engine::Clamp01(engine::Time::Delta() * kFlySpeed));
    node->SetPosition(next);
    if (engine::Distance(next, goal) > kArrivalDistance) return;

    // Cleared before the callback, so that a new flight started from there is kept.
    isStart = false;
    node->SetActive(false);
    // Runs a copy, since the callback may replace OnMoveEnd through InitTargetTran.
    if (const Arrival arrived = OnMoveEnd) arrived(node);
}

void CoinFly::Describe(engine::Type<CoinFly>& type) {
    type.Field("goldTranList", &CoinFly::goldTranList)
        .Field("coinPosList", &CoinFly::coinPosList)
        .Field("particleList", &CoinFly::particleList);
}

void CoinFly::InitCoinFlyData(Nodes coinTranList, std::vector<engine::Vec3> positions, Nodes particles) {
    goldTranList = std::move(coinTranList);
    coinPosList = std::move(positions);
    particleList = std::move(particles);
    goldCnt = 0;
}

void CoinFly::StartCoinFly(engine::Ref<engine::Node> endTran, engine::Action onFlyEnd) {
    OnCoinFlyEnd = std::move(onFlyEnd);
    StartRoutine(Launch(endTran));
}

engine::Routine CoinFly::Launch(engine::Ref<engine::Node> endTran) {
    goldCnt = 0;
    for (size_t i = 0; i < goldTranList.size(); ++i) {
        goldTranList[i]->GetOrAdd<FlyAnim>()->InitTargetTran(
            endTran, engine::Owned(this, [this](engine::Ref<engine::Node> coin) { OnFlyEnd(coin); }));
        // The list may be shorter than the coins, or empty.
        if (i < particleList.size()) particleList[i]->SetActive(true);
        co_await engine::Seconds(kLaunchGap);
    }
}

void CoinFly::OnFlyEnd(engine::Ref<engine::Node> coin) {
    // Coins look alike, so each takes the place of its arrival number.
    if (goldCnt < coinPosList.size()) coin->SetLocalPosition(coinPosList[goldCnt]);
    // With three coins, only the third arrival gets past this line.
    if (++goldCnt != goldTranList.size()) return;
    if (const engine::Action done = OnCoinFlyEnd) done();
}

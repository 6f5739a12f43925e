/*
 * Shows a pile of coins with its amount and flies it to a target on request. The constructor
 * collects the coin nodes, their resting positions and their trails, and hands them to CoinFly,
 * which does the flying. SetFoodGoldAnim must have shown the pile before SetGoldFlyAnim has an
 * effect; landing then hides the pile, restores its position and runs the stored callback.
 */
#include "level/customers/NPCFoodGoldVO.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweener.h"
#include "engine/ui/Text.h"
#include "framework/sound/USoundManager.h"
#include "toolkit/KelvoLog.h"
#include "toolkit/KelvoMonoUtil.h"
#include "uikit/CoinFly.h"

using engine::Node;
using engine::Ref;

NPCFoodGoldVO::NPCFoodGoldVO(Ref<Node> /*bubble*/, Ref<Node> popUp)
    : trans(popUp), starPos(popUp->Position()), valTxt(KelvoMonoUtil::Find<engine::Text>(popUp, "Text")) {
    if (!valTxt) KelvoLog::Error("查找不到对应的Text数值：", trans->Name());
    trans->SetActive(false);

    const Ref<Node> coins = trans->At("CoinsAni");
    coinFly = coins->GetOrAdd<CoinFly>();
    animator = coins->Get<engine::Animator>();
    if (!animator) KelvoLog::Error("查找不到动画控制器");
    for (const Ref<Node>& coin : coins->Children()) {
        goldTranList.push_back(coin);
        coinPosList.push_back(coin->LocalPosition());
        for (const Ref<Node>& trail : coin->Children()) particleList.push_back(trail);
    }
    HideTrails();
    coinFly->InitCoinFlyData(goldTranList, coinPosList, particleList);
}

void NPCFoodGoldVO::InitGoldNum(int goldNum) {
    // A negative amount is shown as +0.
    SetText("+" + engine::ToText(std::max(goldNum, 0)));
}

void NPCFoodGoldVO::SetFoodGoldAnim(int goldNum) {
    InitGoldNum(goldNum);
    trans->SetActive(true);
    state = GoldState::show;
    for (const Ref<Node>& coin : goldTranList) coin->SetActive(true);
    if (animator) animator->SetEnabled(true);

    const Ref<engine::Tweener> entrance = trans->Get<engine::Tweener>();
    if (!entrance) return KelvoLog::Error("查找不到动画组件", trans->Name());
    entrance->Restart();
    HideTrails();
}

void NPCFoodGoldVO::SetGoldFlyAnim(Ref<Node> endTran, engine::Action OnFlyEnd) {
    if (state != GoldState::show) return;
    // An enabled animator could go on driving the coins' transforms against the flight.
    // SetFoodGoldAnim enables it again for the next pile.
    if (animator) animator->SetEnabled(false);
    SetText("");
    state = GoldState::hide;
    USoundManager::Play("收钱");
    FlyEnd = std::move(OnFlyEnd);
    coinFly->StartCoinFly(endTran, engine::Owned(this, [this] { OnCoinFlyEnd(); }));
}

void NPCFoodGoldVO::OnCoinFlyEnd() {
    // A quick customer may have paid again while these were flying; its coins then count as collected with them.
    state = GoldState::hide;
    HideUI();
    // The member is emptied before the call, so the callback runs once and may itself start a new
    // flight with a new callback.
    if (const engine::Action done = std::exchange(FlyEnd, nullptr)) done();
}

void NPCFoodGoldVO::HideUI() {
    trans->SetActive(false);
    trans->SetPosition(starPos);
    SetText("0");
    HideTrails();
}

void NPCFoodGoldVO::SetText(const std::string& text) {
    if (valTxt) valTxt->SetText(text);
}

void NPCFoodGoldVO::HideTrails() {
    for (const Ref<Node>& trail : particleList) trail->SetActive(false);
}

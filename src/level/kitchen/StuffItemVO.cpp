/*
 * Moves one slot through its states: empty, cooking, ready, ready with the burn timer running, and
 * burnt. Filling it shows one view and starts the first timer, which reports back to TimeComplete;
 * that starts the next timer, marks the thing ready or burns it. A slot without timers skips all
 * this, and its thing is ready at once.
 */
#include "level/kitchen/StuffItemVO.h"

#include "data/progress/PlayerDataManager.h"
#include "data/records/UDataStuff.h"
#include "engine/anim/Tweener.h"
#include "engine/ui/Image.h"
#include "framework/sound/USoundManager.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/kitchen/FoodLayer.h"
#include "level/kitchen/GameLvUpManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/kitchen/StuffItemBase.h"
#include "toolkit/KelvoLog.h"

using engine::Image;
using engine::Node;
using engine::Ref;

StuffItemVO::StuffItemVO(const UDataStuff& stuffData, engine::Action foodMack)
    : stuffData(stuffData), OnFoodMackEnd(std::move(foodMack)) {}

// The index given to the timer is the list size before the push: 0 for the first, 1 for the
// second. TimeComplete finds the timer by that index, so the list must keep its order.
void StuffItemVO::AddTimeModel(Ref<Node> trans, float timeTotal, StuffTimeModelType modelType) {
    const Ref<StuffTimeModel> timer = trans->Add<StuffTimeModel>();
    timer->Init(static_cast<int>(timeModelList.size()), modelType, timeTotal,
                engine::Owned(this, [this](int ind) { TimeComplete(ind); }));
    timeModelList.push_back(timer);
}

void StuffItemVO::AddStuffTrans(Ref<Node> trans) {
    stuffObjList.push_back(trans);
    if (timeModelList.empty()) return;

    Ref<Image> raw;
    ripeJuick = nullptr;
    for (const FoodLayer& layer : FoodLayer::Of(trans)) {
        layer.node->SetActive(!layer.isRipe);
        (layer.isRipe ? ripeJuick : raw) = layer.node->Get<Image>();
    }
    for (const Ref<StuffTimeModel>& timer : timeModelList) timer->SetGradualImage(timer->ind == 0 ? raw : ripeJuick);
}

void StuffItemVO::SetStickTrans(Ref<Node> trans) {
    if (!trans) KelvoLog::Error("查找不到糊的组件");
    stickTran = trans;
}

void StuffItemVO::ChangeFoodImage(Ref<Node> itemTrans) {
    GameLvUpManager::ChangeFoodImage(itemTrans);
}

void StuffItemVO::SetStuffActive(int ind, bool isSpecial, bool showTime) {
    itemInd = ind;
    ShowView(ind);
    // COMPLETE holds only for a slot without timers or a call without `showTime`; otherwise
    // SetTimeModelActive replaces it with MAKE_TIME, so it must run after this line.
    itemState = ind < 0 ? StuffItemState::NONE : StuffItemState::COMPLETE;
    if (stickTran) stickTran->SetActive(false);
    if (showTime) SetTimeModelActive(ind >= 0, isSpecial);
}

void StuffItemVO::ShowView(int ind) {
    for (int i = 0; i < std::ssize(stuffObjList); ++i) stuffObjList[i]->SetActive(i == ind);
}

void StuffItemVO::SetTimeModelActive(bool isActive, bool isSpecial) {
    if (timeModelList.empty()) return;
    if (isActive) {
        itemState = StuffItemState::MAKE_TIME;
        if (ripeJuick) ripeJuick->node->SetActive(false);
        timeModelList.front()->Restart(isSpecial);
    } else {
        itemState = StuffItemState::NONE;
        for (const Ref<StuffTimeModel>& timer : timeModelList) timer->Hide();
    }
}

void StuffItemVO::TimeComplete(int ind) {
    const Ref<StuffTimeModel> timer = timeModelList.at(ind);
    const bool burnt = timer->modelType == StuffTimeModelType::FAIL;
    // Hiding a timer also hides its picture, which for timer 0 is the raw layer. The ripe layer
    // then appears through the start of the burn timer or at the end of FinishMaking.
    timer->Hide();
    if (stickTran) stickTran->SetActive(burnt);
    if (burnt) {
        Burn();
    } else {
        FinishMaking(ind);
    }
}

void StuffItemVO::Burn() {
    LevelInfoManager::Instance().RemoveStuffAudio(stuffData.countDownAudio);
    ShowView(-1);
    itemState = StuffItemState::DISUSE;
    LevelNPCMgr& npcMgr = *GameUI::Instance()->npcMgr;
    npcMgr.foodStickNum(1);
    npcMgr.foodSticlObj(stickTran ? stickTran : stuffObjList.front());
    USoundManager::Play("煮食物_食物糊掉");
}

void StuffItemVO::FinishMaking(int ind) {
    LevelInfoManager::Instance().RemoveStuffAudio(stuffData.cookAudio);
    LevelInfoManager::Instance().PlayStuffAudio(stuffData.countDownAudio);
    // With a make and a burn timer, index 0 gives 1 < 2 and the burn run starts. With a make timer
    // alone, 1 < 1 fails and the thing is simply ready.
    if (ind + 1 < std::ssize(timeModelList)) {
        const bool firstOfLesson = StuffItemBase::IsBurnLessonLevel() && StuffItemBase::ripeTimes()++ == 0;
        timeModelList[ind + 1]->Restart(firstOfLesson && PlayerDataManager::isInGuide());
        itemState = StuffItemState::FAIL_TIME;
        return;
    }
    itemState = StuffItemState::COMPLETE;
    if (ripeJuick) ripeJuick->node->SetActive(true);
    // Runs last, because the handler may empty this slot at once, as the one in
    // StuffSingleAutoHand does.
    if (OnFoodMackEnd) OnFoodMackEnd();
}

void StuffItemVO::SetNumTransAnim(bool) {
    engine::Tweener::RestartOn(GetNumTrans());
}

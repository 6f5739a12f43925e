/*
 * Keeps a single slot that cooks what it is given; as it has no burn timer, the end of each make
 * run leads straight to handing the product on.
 */
#include "level/kitchen/kinds/StuffSingleAutoHand.h"

#include "level/kitchen/LevelStuffMgr.h"
#include "level/kitchen/StuffDataManager.h"

void StuffSingleAutoHand::OnInit() {
    StuffItemVO& slot = AddSlot([this] { OnFoodMackEnd(); });
    AddMakeTimer(slot, trans);
    AddViews(slot, trans);
    slot.Clear();
    OnLevelUpBackFun();
}

void StuffSingleAutoHand::OnLevelUpBackFun() {
    SetBackground(trans, StuffDataManager::Instance().GetStuffLvSprite(Data()));
}

void StuffSingleAutoHand::OnMoveCallback(int ind) {
    bindVO->GetItemVO(ind)->Clear();
}

void StuffSingleAutoHand::OnFoodMackEnd() {
    // Emptied before the product is offered, so nothing stays behind if no station takes it.
    // SpecialStuffSingleAutoHand overrides this call to do nothing and so keeps its batch.
    OnMoveCallback(0);
    StuffBindVO* receiver = nullptr;
    stuffMgr->StuffClick(*bindVO, 0, nullptr, receiver, true);
}

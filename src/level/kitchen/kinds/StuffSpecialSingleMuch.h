#pragma once

#include "level/kitchen/StuffItemBase.h"

/// A rack with one button, such as the fries'. One delivery fills every slot, and a tap serves the first portion.
class StuffSpecialSingleMuch : public StuffItemBase {
public:
    void OnLevelUpBackFun() override;
    void OnStuffLvUpEffectNext(const UDataStuff&) override { RefreshViews(); }

private:
    void OnInit() override;
    bool CheckBtnClick(int& ind, engine::Ref<engine::Node>) override { return PickReadySlot(ind); }
    void OnMoveCallback(int ind) override { bindVO->GetItemVO(ind)->Clear(); }

    void AddNumStuff(engine::Ref<engine::Node> numTrans);
    void SetStand(engine::Ref<engine::Node> numTrans, const std::string& bgImgName);
};

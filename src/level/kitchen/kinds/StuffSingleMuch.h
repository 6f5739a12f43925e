#pragma once

#include "level/kitchen/StuffItemBase.h"

/// A drinks dispenser with one button. It has as many cups as its feeder has levels; a tap serves the first full one,
/// which then refills by itself.
class StuffSingleMuch : public StuffItemBase {
public:
    void OnLevelUpBackFun() override { ShowCHange(); }
    void OnStuffLvUpEffectNext(const UDataStuff&) override { ShowCHange(); }

private:
    void OnInit() override;
    bool CheckBtnClick(int& ind, engine::Ref<engine::Node>) override { return PickReadySlot(ind); }
    void OnMoveCallback(int ind) override;

    /// Lines up the cups that the feeder's level allows, builds the new ones, empty, and hides the rest.
    void PlaceCups();
    std::vector<engine::Ref<engine::Node>> CalculateCupPosTran(int level) const;
    void AddNumStuff(engine::Ref<engine::Node> numTrans);
    void StartReady();
    void ShowCHange();
};

#pragma once

#include "level/kitchen/StuffItemBase.h"

/// A cooker without a button, such as the egg pan. Another station feeds it, and it hands the cooked product on by
/// itself; a product that nothing takes is lost.
class StuffSingleAutoHand : public StuffItemBase {
public:
    void OnLevelUpBackFun() override;
    void OnStuffLvUpEffectNext(const UDataStuff&) override { RefreshViews(); }

protected:
    void OnInit() override;
    void OnMoveCallback(int ind) override;

private:
    void OnFoodMackEnd();
};

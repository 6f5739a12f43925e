#pragma once

#include "level/kitchen/StuffItemBase.h"

/// A machine that only shows its level, such as the juicer behind the cups. It has neither slot nor button.
class StuffSingleDisplay : public StuffItemBase {
public:
    void OnLevelUpBackFun() override { SetLevelData(); }

private:
    void OnInit() override { SetLevelData(); }
    void SetLevelData() { ShowLevelLook(); }
};

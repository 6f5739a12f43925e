#pragma once

#include "level/kitchen/StuffItemBase.h"

/// A source, such as the crate of buns. It never runs out, and a tap hands one on.
class StuffSingle : public StuffItemBase {
public:
    void OnLevelUpBackFun() override { SetSingleData(); }

private:
    void OnInit() override;
    void SetSingleData();
};

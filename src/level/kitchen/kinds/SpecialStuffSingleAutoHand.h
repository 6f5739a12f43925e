#pragma once

#include "level/kitchen/kinds/StuffSingleAutoHand.h"

/// A cooker that needs no ingredient, such as the fryer: a tap starts it, and it delivers to the next station by
/// itself.
class SpecialStuffSingleAutoHand : public StuffSingleAutoHand {
private:
    void OnInit() override {
        AddBtnClick(trans, 0);
        StuffSingleAutoHand::OnInit();
    }
    /// A successful tap has just started the timer, which emptying the slot would stop.
    void OnMoveCallback(int) override {}
};

#pragma once

#include "level/kitchen/kinds/StuffSingleAutoHand.h"

/// A station that cooks from nothing, such as the fryer: a tap on its button starts a batch, and the finished batch
/// goes to the station it feeds by itself.
class SpecialStuffSingleAutoHand : public StuffSingleAutoHand {
private:
    void OnInit() override {
        AddBtnClick(trans, 0);
        StuffSingleAutoHand::OnInit();
    }
    /// Leaves the slot alone. Emptying it, as the base class does, would stop the batch that the tap has just started.
    void OnMoveCallback(int) override {}
};

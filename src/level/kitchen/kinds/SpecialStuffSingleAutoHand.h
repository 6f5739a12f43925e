#pragma once

#include "level/kitchen/kinds/StuffSingleAutoHand.h"

/// The fryer and its like: a station with a button of its own that cooks from nothing. Each tap sets one batch
/// going, and the finished batch is passed along to the station it feeds without a further tap.
class SpecialStuffSingleAutoHand : public StuffSingleAutoHand {
private:
    void OnInit() override {
        AddBtnClick(trans, 0);
        StuffSingleAutoHand::OnInit();
    }
    /// Kept empty on purpose: the base class clears the slot here, and for this station that would cancel the batch
    /// that the player's tap has only just set going.
    void OnMoveCallback(int) override {}
};

#pragma once

#include "level/kitchen/kinds/StuffSingleAutoHand.h"

/// A cooker that the player starts with a tap on its button (`LevelStuffMgr::StuffClick` calls `StartCooking`). When
/// the timer ends, the batch goes on to the station named by `nextStuff`, as with the cooker that it extends.
class SpecialStuffSingleAutoHand : public StuffSingleAutoHand {
private:
    void OnInit() override {
        AddBtnClick(trans, 0);
        StuffSingleAutoHand::OnInit();
    }
    // A tap starts the slot's timer and then asks for this; the slot must keep its batch, so nothing is cleared here.
    // The finished batch shows until the next tap.
    void OnMoveCallback(int) override {}
};

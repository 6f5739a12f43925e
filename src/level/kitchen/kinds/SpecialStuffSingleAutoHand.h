#pragma once

#include "level/kitchen/kinds/StuffSingleAutoHand.h"

/// The fryer's kind of station, which needs no ingredient: its own button starts a batch, and what comes out is handed
/// on without another tap.
class SpecialStuffSingleAutoHand : public StuffSingleAutoHand {
private:
    void OnInit() override {
        AddBtnClick(trans, 0);
        StuffSingleAutoHand::OnInit();
    }
    /// Does nothing, so that the station goes on showing its finished batch until the player starts the next one.
    void OnMoveCallback(int) override {}
};

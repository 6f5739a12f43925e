#pragma once

#include "level/kitchen/kinds/StuffSingleAutoHand.h"

/// An egg-pan-like cooker with a button: `LevelStuffMgr::StuffClick` turns a tap on it into `StartCooking`, and the
/// base class passes each batch to `nextStuff` when its timer ends.
class SpecialStuffSingleAutoHand : public StuffSingleAutoHand {
private:
    void OnInit() override {
        AddBtnClick(trans, 0);
        StuffSingleAutoHand::OnInit();
    }
    // `HandOn` calls this right after the tap has started the slot's timer; the base class's clear would cancel it.
    void OnMoveCallback(int) override {}
};

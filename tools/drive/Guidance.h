#pragma once

#include "drive/Session.h"

namespace drive {

/// Whether a story or a tutorial chain is under way. A level's chain counts from the level's set-up, and also while
/// it is paused for something to cook.
bool IsGuided(const Session& game);

/// Makes the one tap that the story or the tutorial is waiting for, and answers false when there is none to make
/// yet. It taps where the finger points, and fails when that is not the step's button.
bool TapGuidance(Session& game);

/// Taps through stories and tutorial steps, at a player's pace, until none is under way. With `untilStep` it stops as
/// soon as that tutorial step is ready for its tap, and fails when it never is.
void FollowGuidance(Session& game, int untilStep = 0);

}  // namespace drive

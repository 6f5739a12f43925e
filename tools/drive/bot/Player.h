#pragma once

#include "drive/Command.h"
#include "drive/Session.h"

namespace drive {

/// The bot never taps faster than this, in taps a second.
inline constexpr float kFastestPace = 4.0f;

/// The pace that a command was given at `index`, or the fastest.
float PaceIn(const Arguments& arguments, size_t index);

struct Outcome {
    /// The dialog that the level ended in.
    std::string screen;
    int level = 0;
    bool won = false;
    int stars = 0;
    /// The counter of the win condition, and the values that earn one, two and three stars.
    int counter = 0;
    std::vector<int> thresholds;
    int taps = 0;
    float seconds = 0.0f;

    std::string ToString() const;
};

/// Plays the open level by taps, following its story and tutorial, until a dialog takes over or `seconds` have passed.
/// In the second case the outcome names no screen.
Outcome PlayFor(Session& game, float seconds, float pace = kFastestPace);
/// The same to the end; fails when the level never ends.
Outcome PlayLevel(Session& game, float pace = kFastestPace);

}  // namespace drive

#pragma once

class UDataLevel;

/// What is at stake in an activity level. Only the frontier, the next level to win, moves the progress: on by one for
/// a win, back to the last checkpoint otherwise. A level beyond the saved progress (a paid replay after a loss) counts
/// as the frontier too.
struct ActivityStanding {
    static ActivityStanding Of(const UDataLevel& level);

    /// Whether losing or leaving costs progress.
    bool FallsBack() const { return afterLoss != progress; }

    int levelInd = 0;
    int progress = 0;
    int afterWin = 0;
    int afterLoss = 0;
};

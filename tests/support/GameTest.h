#pragma once

#include "support/EngineTest.h"

/// The whole game on a new save. It boots with `Start`, `Boot` or the first `Drive` command, so a test can first set
/// `options` (`options.game.overrides`, the seed, the time) or lay fixtures over the content with `WriteContent`.
class GameTest : public ContentTest {
protected:
    GameTest() { options.boot = true; }

    void SetUp() override {}
    /// Starts the game and waits for the title screen, by which time all game data is loaded.
    void Boot() { Drive("until LoginUI\ngone LoadingGameUI"); }
};

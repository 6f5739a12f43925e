#pragma once

#include "engine/base/Strings.h"
#include "support/EngineTest.h"

#include <string>

/// The whole game on a new save. It boots with `Start`, `Boot` or the first `Drive` command, so a test can first set
/// `options` (`options.game.overrides`, the seed, the time) or lay fixtures over the content with `WriteContent`.
class GameTest : public ContentTest {
protected:
    GameTest() { options.boot = true; }

    void SetUp() override {}
    /// Starts the game and waits for the title screen, by which time all game data is loaded.
    void Boot() { Drive("until LoginUI\ngone LoadingGameUI"); }

    /// The columns of a level row that a test writes, besides its id, number, chapter and dishes: customers come one
    /// by one to the first kitchen, and three orders win.
    static constexpr const char* kLevelColumns =
        R"("npcLib": "8001", "countLib": "1_1", "powerCost": 2, "waveTime": 1, "levelType": 1, "NPCCount": 9,
           "LevelTime": 0, "winCondition": 3, "levelTarget": "1;2;3", "goldAward": "1;1;1", "levelPrefab": "Level1",
           "levelBg": "level_bg_meadow", "desk": "desk_meadow", "Decorate": "Decorate1")";

    /// The columns of a level written as `kLevelColumns` are, made the chapter's endless level, which is won by gold
    /// and draws orders of every size.
    static std::string EndlessColumns(const std::string& columns) {
        return engine::Replace(engine::Replace(columns, R"("winCondition": 3)", R"("winCondition": 1)"),
                               R"("countLib": "1_1")", R"("countLib": "1_1;2_1;3_1")");
    }
};

#pragma once

#include "level/LevelEnums.h"
#include "toolkit/KelvoInstanceEasy.h"

/// Mirrors the level screen's state for the station timers. Only `GameUI::SetGameSate` writes it.
class GameStateManger : public KelvoInstanceEasy<GameStateManger> {
public:
    void SetGameSate(GameStateType state) { gameState = state; }
    GameStateType GetGameState() const { return gameState; }
    /// Whether the level's clocks stand still.
    bool IsStopped() const { return gameState == GameStateType::Pause || gameState == GameStateType::Over; }

private:
    GameStateType gameState = GameStateType::NONE;
};

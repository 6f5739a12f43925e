#pragma once

#include <string>

#include "engine/host/Java.h"

/// The store SDK: about and help texts, more games, the music flag and the exit dialog. Its class is bound on
/// Android only, by `Start`.
class UStoreSDK {
public:
    static UStoreSDK& Instance();

    void Start();

    std::string AboutText() const;
    std::string HelpText() const;
    bool HaveMoreGame() const;
    void StartMoreGame() const;
    bool IsMusicOpen() const;
    /// On Android the SDK asks the player and ends the game; elsewhere the application quits at once.
    void ExitGame() const;

private:
    engine::JavaClass java;
};

#pragma once

/// The named constants of level play.
struct GameConstData {
    static constexpr const char* UIAudioPath = "UI";
    static constexpr const char* FXAudioPath = "FX";
    static constexpr const char* MusicAduioPath = "Music";
    /// One-dish orders that open a level.
    static constexpr int singleFoodCnt = 2;
    /// The highest combo.
    static constexpr int maxDoubleHit = 5;
    /// The tutorial step from which a win offers doubled gold.
    static constexpr int ShowDoubleAward = 60;
    static constexpr int guideNpcTime = 3;
    static constexpr int specialGuide6 = 10;
    /// The last level on which nothing burns.
    static constexpr int foodStick = 5;
    static constexpr int specialGuide7 = 7;
    /// The story that explains endless levels.
    static constexpr int specialLevelStoryId = 990;
};

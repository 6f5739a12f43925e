#pragma once

#include "data/DataManager.h"
#include "engine/base/Strings.h"
#include "support/GameTest.h"

/// The game at its title screen with empty pockets, over the prices of tests/fixtures/round-prices.
class EconomyTest : public GameTest {
protected:
    void SetUp() override {
        Drive("include common/round-prices.drive\ninclude common/first-gift.drive");
        DataManager::setCount(CurrentType::Coin, 0);
    }

    static int Coins() { return DataManager::getCount(CurrentType::Coin); }
    static int Diamonds() { return DataManager::getCount(CurrentType::Diamond); }

    void WatchVideo() { Drive("include common/watch-video.drive"); }
    /// Runs a button's handler, for the second tap that comes before the first has had its effect.
    void Press(const std::string& screen, const std::string& handler) { At(screen)->SendMessage(handler); }
};

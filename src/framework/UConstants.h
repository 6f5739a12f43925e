#pragma once

/// The item ids of the two currencies.
struct UConstants {
    static constexpr int COIN_ID = 2;
    static constexpr int DIAMOND_ID = 1;
};

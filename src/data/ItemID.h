#pragma once

#include "framework/UDataBase.h"

/// The item ids of the currencies and counters.
enum class CurrentType {
    Diamond = 1,
    Coin = 2,
    Power = 3,       ///< Stamina.
    challenge = 4,   ///< Tickets for endless levels.
    goldExp = 5,     ///< The experience pack bought with coins.
    diamondExp = 6,  ///< The experience pack bought with diamonds.
    EXP = 7,         ///< Skill experience waiting to be spent.
    PowerTime = 8,   ///< Minutes of unlimited stamina.
    Cookie = 9,
};

/// Items with a fixed part to play.
enum class ItemID { LEVEL_AGAIN = 110, GIFT_NOVICE = 111, GIFT_SUPER_MIRT = 112 };

/// A record id in any of the forms callers have at hand: a number, a currency, a fixed item or the record itself.
struct RecordId {
    RecordId(int id) : value(id) {}
    RecordId(CurrentType id) : value(static_cast<int>(id)) {}
    RecordId(ItemID id) : value(static_cast<int>(id)) {}
    RecordId(const UDataBase& record) : value(record.id) {}

    int value;
};

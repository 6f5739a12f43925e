#pragma once

#include <string>

struct UPayItem;

/// The record's money price in the player's language, such as "25 diamonds"; empty when it asks for no money.
/// Coins come first, as they do in the payment.
std::string MoneyPriceText(const UPayItem& payItem);

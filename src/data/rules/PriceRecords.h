#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/rules/TableRules.h"

/// The ranges of the numbers of a price record, "kind_count_coins_diamonds_materials_...", whose materials
/// ("id*count#id*count") read as pairs.
std::span<const TableRules::Range> PriceRanges();

/// Tells each price record of every price table that the game could not sell by, as the game reads it: one cut short
/// or malformed before its rewards shows a blank shop card, or an upgrade that can never be bought; a number outside
/// its range, such as a price below 0, sells for nothing; and a reward of no known type gives nothing, and one that
/// names no row, or a count below 1, adds what no table knows or takes away. The tables must be loaded.
void CheckPriceRecords(std::vector<std::string>& faults);

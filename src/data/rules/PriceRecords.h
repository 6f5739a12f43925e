#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/pay/UPaymentConfigManager.h"
#include "data/rules/TableRules.h"

/// The ranges of the numbers of a price record, "kind_count_coins_diamonds_materials_...", whose materials
/// ("id*count#id*count") read as pairs.
std::span<const TableRules::Range> PriceRanges();

/// A price table as the game loads it.
struct PriceTable {
    std::string file;
    /// In file order, each with its records read and sorted.
    std::vector<UPayConfigItem> items;
    /// Whether the start takes it: a table of no items, or one that prices an item twice, is refused for that first.
    bool sound = true;

    /// The record that a screen asks for to buy `count` of the item or to raise it to level `count`; null without
    /// one. Of an item priced twice, the later entry counts, as it does in the game.
    const UPayItem* Record(int itemId, int count, UDealPayReason reason) const;
};

/// Every price table of the content that parses. Which of them the game loads depends on its channel and build, so
/// the rows' rules hold for each.
std::vector<PriceTable> PriceTables();

/// Tells each price record of every price table that the game could not sell by, as the game reads it: one cut short
/// or malformed before its rewards shows a blank shop card, or an upgrade that can never be bought; a number outside
/// its range, such as a price below 0, sells for nothing; and a reward of no known type gives nothing, and one that
/// names no row, or a count below 1, adds what no table knows or takes away. The tables must be loaded.
void CheckPriceRecords(std::vector<std::string>& faults);

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ItemID.h"
#include "data/records/UDataItem.h"

/// The form in which screens and tables name a set of rewards: "id_count" entries joined by ";", as in "2_600;1_60".
namespace AwardText {

struct Entry {
    const UDataItem* item;
    int count;
};

/// The entries in text order. Nothing when any of them is malformed or names no row of the item table.
std::optional<std::vector<Entry>> Parse(std::string_view text);
/// The same, with the items found by `find`: the rules of the rows read awards before the item index is built.
std::optional<std::vector<Entry>> Parse(std::string_view text, const UDataItem* (*find)(int id));
/// The text of one entry.
std::string Of(RecordId item, int count);

}  // namespace AwardText

/*
 * Turns an award text into item rows with counts, and builds the text of a single entry. The
 * one-argument Parse only supplies the lookup by id; the other does the work. One bad entry
 * discards the whole result, so a caller never gets part of an award.
 */
#include "screens/awards/AwardText.h"

#include <stdexcept>

#include "data/queries/DataManagerShop.h"
#include "engine/base/Strings.h"
#include "framework/UDataBase.h"

namespace AwardText {

std::optional<std::vector<Entry>> Parse(std::string_view text) {
    return Parse(text, [](int id) { return DataManagerShop::GetItemDataById(RecordId(id)); });
}

std::optional<std::vector<Entry>> Parse(std::string_view text, const UDataItem* (*find)(int id)) {
    std::vector<Entry> entries;
    try {
        // Fields past the count are ignored.
        for (const std::string& entry : UDataBase::ListEntries(text, ";")) {
            const std::vector<std::string> parts = engine::Split(entry, '_');
            if (parts.size() < 2) return std::nullopt;
            const std::optional<int> id = engine::ParseInt(parts[0]);
            const std::optional<int> count = engine::ParseInt(parts[1]);
            // An id that is not a number skips the lookup and leaves `item` null, so the check
            // below covers it as well as an unknown item.
            const UDataItem* item = id ? find(*id) : nullptr;
            if (!item || !count) return std::nullopt;
            entries.push_back({item, *count});
        }
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    return entries;
}

std::string Of(RecordId item, int count) {
    return engine::Format("{0}_{1}", item.value, count);
}

}  // namespace AwardText

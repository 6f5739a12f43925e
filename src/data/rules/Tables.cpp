// The rows' ids across the tables, as the loader has read them: "11001.0" and " 11001" are 11001.

#include <map>

#include "data/rules/Rows.h"
#include "data/rules/Topics.h"

namespace rules {

void CheckTables(Judge& judge) {
    // An id of 0 or below is what a cell writes for "none", and an award or a purchase that names an id looks it up
    // in every table: another row would be found, or none.
    const bool positive = judge.Tries(BreaksPlay, "needs an id above 0");
    const bool unique = judge.Tries(BreaksPlay, "the id is taken in another table");
    if (!positive && !unique) return;
    std::map<int, std::string> tableOfId;
    for (const std::string& table : UDataManager::TableNames()) {
        for (const UDataBase* row : UDataManager::Rows(table)) {
            const auto [first, isNew] = tableOfId.emplace(row->id, table);
            if (positive && row->id <= 0) judge.Tell(RowPlace(table, row->id), "needs an id above 0");
            if (unique && !isNew && first->second != table)
                judge.Tell(RowPlace(table, row->id), "the id is taken in " + first->second);
        }
    }
}

}  // namespace rules

/*
 * Goes through the rows of each table that UDataBase names, skips placeholders, and adds one line
 * of text for each column that a row reports missing.
 */
#include "data/rules/Columns.h"

#include "data/rules/TableRules.h"
#include "framework/UDataManager.h"

void CheckMissingColumns(std::vector<std::string>& faults) {
    for (const std::string_view table : UDataBase::TableNames()) {
        for (const UDataBase* row : UDataManager::Rows(table)) {
            if (TableRules::IsPlaceholder(row->id)) continue;
            for (const std::string_view column : row->Missing())
                faults.push_back(row->Place(column) + ": is missing, and the game needs it");
        }
    }
}

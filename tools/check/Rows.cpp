/*
 * Gives the topics the tables as they are written, next to the ids that the loader read from them.
 */
#include "check/Rows.h"

#include "engine/io/Resources.h"

namespace check {

std::vector<std::string> TableNames() {
    std::vector<std::string> names = engine::Resources::List("CFG", "json");
    std::erase_if(names, [](const std::string& name) { return !UDataBase::FindClass(name); });
    return names;
}

std::vector<WrittenRow> WrittenRows(const std::string& table) {
    const std::vector<const UDataBase*> loaded = UDataManager::Rows(table);
    const engine::Json written = ReadJson("CFG/" + table);
    std::vector<WrittenRow> rows;
    for (const engine::Json& cells : written.Items()) {
        // Rows are matched by position: with 3 rows loaded and 4 written, the fourth gets id 0.
        rows.push_back({rows.size() < loaded.size() ? loaded[rows.size()]->id : 0, cells});
    }
    return rows;
}

engine::Json ReadJson(const std::string& path) {
    return engine::Json::Parse(engine::Resources::ReadText(path, "json").value_or("")).value_or(engine::Json());
}

}  // namespace check

/*
 * Loads the design tables of the CFG folder into records, lays the texts of the current language
 * over them and answers lookups by id, by table or by record type. The state sits in one `Tables`
 * slot, which most entry points reach through `Loaded`, so the first query triggers the loading.
 * `ParseConfig` parses a table, saves its texts as written, lays the language over them and only
 * then stores it. A change of language starts again from the saved texts, without parsing the
 * tables anew. A table that throws during the initial load is logged and listed as a failure, and
 * the others still load.
 */
#include "framework/UDataManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Resources.h"
#include "framework/UDataParser.h"
#include "framework/language/ULanguageManager.h"

namespace {

// `written` runs parallel to `rows`, and its inner order is that of `UDataBase::TextColumns`. Code
// that reorders or drops rows has to do the same to both.
struct Table {
    std::string name;
    IUDataParser::Records rows;
    /// The texts as the table writes them: for each row, one for each of its class's text columns.
    std::vector<std::vector<std::string>> written;

    const UDataBase* Row(int id) const {
        const auto found = std::ranges::find_if(rows, [id](const auto& row) { return row->id == id; });
        return found == rows.end() ? nullptr : found->get();
    }
};

struct Tables {
    std::vector<Table> Datas;  // In load order.
    /// The tables that failed to load, as `UDataManager::LoadFailure` tells them.
    std::vector<std::string> failures;
    // Maps a record type to the name of the table that serves it. A name stays valid when `Datas`
    // grows and moves its tables, which a pointer to a `Table` would not.
    std::map<std::type_index, std::string> Types_Cache;
    bool HasIntialized = false;
    /// The language of the records' texts.
    std::string textLanguage;

    Table* Named(std::string_view name) {
        const auto found = std::ranges::find(Datas, name, &Table::name);
        return found == Datas.end() ? nullptr : &*found;
    }
};

Tables& Loaded() {
    Tables& tables = engine::Slot<Tables>();
    if (!tables.HasIntialized) UDataManager::Initialize();
    return tables;
}

// Outermost first: the row, the column, and at last what was wrong with the cell.
void CollectCauses(const std::exception& failure, std::vector<std::string>& causes) {
    causes.emplace_back(failure.what());
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        CollectCauses(cause, causes);
    }
}

// Logs two lines, the innermost cause first and then the way to it. With the causes A, B and C for
// table T, the first line ends in "C" and the second in "CFG/T, A, B".
void LogFailure(const std::string& name, const std::exception& failure) {
    std::vector<std::string> causes;
    CollectCauses(failure, causes);
    const std::string head = "解析配置文件 " + name + "出错 => ";
    engine::Log::Error(head + causes.back());
    causes.pop_back();
    causes.insert(causes.begin(), "CFG/" + name);
    engine::Log::Error(head + engine::Join(causes, ", "));
}

/// A language's file of texts for a table as it is written; nothing when there is none, or when it does not parse.
std::optional<engine::Json> ParseTexts(const std::string& table, const std::string& code, std::string* failure) {
    const std::optional<std::string> text = engine::Resources::ReadText(UDataManager::TextsFile(table, code), "json");
    // A missing file leaves `failure` untouched, which is how callers tell it from one that does
    // not parse.
    if (!text) return std::nullopt;
    std::string error;
    std::optional<engine::Json> rows = engine::Json::Parse(*text, &error);
    if (rows && rows->IsArray()) return rows;
    *failure = rows ? "a file of texts is an array of rows" : error;
    return std::nullopt;
}

/// A language's texts for a table, by row id. A file that does not parse gives none, and is logged.
std::map<int, engine::Json> ReadTexts(const std::string& table, const std::string& code) {
    std::map<int, engine::Json> texts;
    std::string failure;
    const std::optional<engine::Json> rows = ParseTexts(table, code, &failure);
    if (!failure.empty()) {
        engine::Log::Error("解析文本文件 " + UDataManager::TextsFile(table, code) + "出错 => " + failure);
    }
    if (!rows) return texts;
    for (const engine::Json& row : rows->Items()) {
        // Rows without a whole-number id are skipped, and of two rows with the same id `emplace`
        // keeps the first.
        if (const engine::Json* id = row.Find("id"); id && id->IsInt()) texts.emplace(id->AsInt(), row);
    }
    return texts;
}

void LayTexts(Table& table, const std::string& code) {
    const std::vector<std::string_view> columns = UDataBase::TextColumns(table.name);
    if (columns.empty()) return;
    const std::map<int, engine::Json> texts = ReadTexts(table.name, code);
    for (size_t i = 0; i < table.rows.size(); ++i) {
        UDataBase& row = *table.rows[i];
        const auto own = texts.find(row.id);
        for (size_t column = 0; column < columns.size(); ++column) {
            const std::string key(columns[column]);
            const engine::Json* text = own == texts.end() ? nullptr : own->second.Find(key);
            // Falls back to the text as written, not to what the row shows now; otherwise a text
            // of the previous language would stay wherever the new one has none.
            const std::string& shown = text && text->IsString() ? text->AsString() : table.written[i][column];
            UDataParser::SetFieldValue(key, row, shown);
            row.AddValue(key, shown);
        }
    }
}

}  // namespace

void UDataManager::Initialize() {
    Tables& tables = engine::Slot<Tables>();
    if (tables.HasIntialized) {
        engine::Log::Error("已经初始化过数据了");
        return;
    }
    // Set before any table is loaded: `ParseConfig` calls `Loaded`, which would otherwise enter
    // `Initialize` again without end. The language below has to be known by then too, since
    // `ParseConfig` lays its texts.
    tables.HasIntialized = true;
    tables.textLanguage = ULanguageManager::GetLang();
    for (const std::string& name : engine::Resources::List("CFG", "json")) {
        // The price tables share the folder, and like any other name that is no record class they are passed over.
        if (!UDataBase::FindClass(name)) continue;
        try {
            ParseConfig(name, engine::Resources::ReadText("CFG/" + name, "json").value_or(""));
        } catch (const std::exception& failure) {
            LogFailure(name, failure);
            tables.failures.push_back(LoadFailure(name, failure));
        }
    }
}

void UDataManager::ParseConfig(const std::string& name, const std::string& text) {
    const UDataBase::Factory factory = UDataBase::FindClass(name);
    if (!factory) return;
    Tables& tables = Loaded();
    UDataParser parser;
    // Built apart from `Datas`, so that a throw while parsing or checking leaves an earlier table
    // of that name as it was.
    Table loaded{name, std::move(parser.Init(factory, text).Data()), {}};
    for (const auto& row : loaded.rows) {
        std::vector<std::string>& written = loaded.written.emplace_back();
        for (const std::string_view column : UDataBase::TextColumns(name)) {
            const UDataBase::Column* declared = row->FindColumn(column);
            if (!declared || !std::holds_alternative<std::string UDataBase::*>(declared->member)) {
                throw std::logic_error(name + " names \"" + std::string(column) + "\" as a text, but it is none");
            }
            // Has to be read before `LayTexts`, which overwrites these values with the language's
            // texts.
            written.push_back(row->Values.at(std::string(column)));
        }
    }
    LayTexts(loaded, tables.textLanguage);
    // Replacing a table discards its former rows, so row pointers handed out for it earlier no
    // longer hold.
    if (Table* earlier = tables.Named(name)) {
        *earlier = std::move(loaded);
    } else {
        tables.Datas.push_back(std::move(loaded));
    }
}

void UDataManager::SetTextLanguage(const std::string& code) {
    Tables& tables = engine::Slot<Tables>();
    // Before loading there is nothing to change, because `Initialize` asks for the current
    // language itself. Going through `Loaded` here would load the tables early.
    if (!tables.HasIntialized || tables.textLanguage == code) return;
    tables.textLanguage = code;
    for (Table& table : tables.Datas) LayTexts(table, code);
}

std::string UDataManager::LoadFailure(const std::string& table, const std::exception& failure) {
    std::vector<std::string> causes;
    CollectCauses(failure, causes);
    return UDataBase::TableFile(table) + ": the table does not load: " + engine::Join(causes, ": ");
}

const std::vector<std::string>& UDataManager::Failures() {
    return Loaded().failures;
}

std::vector<std::string> UDataManager::Lacking() {
    Tables& tables = Loaded();
    std::vector<std::string> lacking;
    for (const std::string_view name : UDataBase::NeededTables()) {
        const std::string file = UDataBase::TableFile(name);
        // Looks for the file and not for a stored table, so that a table that failed to load is
        // not called missing.
        if (!engine::Resources::Exists("CFG/" + std::string(name), "json")) {
            lacking.push_back(file + ": the table is missing, and the game cannot do without it");
        } else if (const Table* table = tables.Named(name); table && table->rows.empty()) {
            // One that does not load is not stored, and has said so already.
            lacking.push_back(file + ": the table is empty, and the game cannot do without its rows");
        }
    }
    return lacking;
}

void UDataManager::CheckIds() {
    for (const Table& table : Loaded().Datas) {
        std::set<int> ids;
        for (const auto& row : table.rows) {
            if (!ids.insert(row->id).second) {
                throw std::runtime_error(row->Place(UDataBase::id_物品ID) + ": occurs twice");
            }
        }
    }
}

std::optional<std::string> UDataManager::TextsFailure(const std::string& table, const std::string& code) {
    std::string failure;
    // The rows are dropped and only the message counts. It stays empty for a missing file, which
    // is therefore no failure.
    ParseTexts(table, code, &failure);
    if (failure.empty()) return std::nullopt;
    return TextsFile(table, code) + ".json: the texts do not load: " + failure;
}

std::map<int, std::string> UDataManager::Texts(const std::string& table, const std::string& column,
                                               const std::string& code) {
    std::map<int, std::string> texts;
    // Reads the file on each call and leaves the loaded records alone, so the language asked for
    // need not be the one shown.
    for (const auto& [id, row] : ReadTexts(table, code)) {
        if (const engine::Json* text = row.Find(column); text && text->IsString()) texts.emplace(id, text->AsString());
    }
    return texts;
}

std::map<int, engine::Json> UDataManager::TextRows(const std::string& table, const std::string& code) {
    return ReadTexts(table, code);
}

std::map<int, std::string> UDataManager::TableTexts(const std::string& table, std::string_view column) {
    std::map<int, std::string> texts;
    const Table* loaded = Loaded().Named(table);
    const std::vector<std::string_view> columns = UDataBase::TextColumns(table);
    const auto at = std::ranges::find(columns, column);
    if (!loaded || at == columns.end()) return texts;
    // Takes the saved texts, so the result does not depend on the current language. The column's
    // position in `TextColumns` is its index in each entry of `written`.
    for (size_t i = 0; i < loaded->rows.size(); ++i)
        texts.emplace(loaded->rows[i]->id, loaded->written[i][at - columns.begin()]);
    return texts;
}

std::string UDataManager::TextsFile(const std::string& table, const std::string& code) {
    return ULanguageManager::FOLDER + code + "/" + table;
}

const UDataBase* UDataManager::GetValueById(int id) {
    // Tables are searched in load order and the first row with the id is returned. The row stays
    // owned by its table.
    for (const Table& table : Loaded().Datas) {
        if (const UDataBase* row = table.Row(id)) return row;
    }
    return nullptr;
}

std::vector<const UDataBase*> UDataManager::Rows(std::string_view tableName) {
    std::vector<const UDataBase*> rows;
    if (const Table* table = Loaded().Named(tableName)) {
        for (const auto& row : table->rows) rows.push_back(row.get());
    }
    return rows;
}

std::vector<std::string> UDataManager::TableNames() {
    std::vector<std::string> names;
    for (const Table& table : Loaded().Datas) names.push_back(table.name);
    return names;
}

const UDataBase* UDataManager::FindRow(std::string_view tableName, std::type_index type,
                                       bool (*derives)(const UDataBase&), int id) {
    Tables& tables = Loaded();
    // A table of that name settles the answer even when it lacks the id; the search by type below
    // is then not tried.
    if (const Table* own = tables.Named(tableName)) return own->Row(id);
    if (!tables.Types_Cache.contains(type)) {
        // The first row stands for its whole table, since one factory makes all its rows. An empty
        // table has no row to test and is passed over.
        const auto derived = std::ranges::find_if(
            tables.Datas, [&](const Table& table) { return !table.rows.empty() && derives(*table.rows.front()); });
        // A miss is not cached, so a table added later can still be found.
        if (derived == tables.Datas.end()) return nullptr;
        tables.Types_Cache.emplace(type, derived->name);
    }
    // `Named` finds the cached table, because tables are added or replaced here but not removed.
    return tables.Named(tables.Types_Cache.at(type))->Row(id);
}

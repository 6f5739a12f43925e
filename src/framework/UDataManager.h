#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Json.h"
#include "framework/UDataBase.h"

/// Loads the design tables ("CFG/<record class>") on first use and answers queries on them. A table that fails to
/// load is logged and left out. Records live as long as the application, and only their texts ever change.
///
/// The tables are written in English. For any other language, "Language/<code>/<record class>.json" gives the text
/// columns (`UDATA_TEXTS`) of the rows in the tables' own form, `[{"id": 5001, "name": "..."}]`, and the loader lays
/// them over the rows as they load. A text that is not given stays as the table writes it.
class UDataManager {
public:
    /// Loads every table, with the texts of the current language. Queries do this by themselves; a second call only
    /// logs an error.
    static void Initialize();

    /// Loads one table from its text, replacing one of the same name, and lays the current language's texts over
    /// it. A name that is no record class is ignored. Throws when the text is not a valid table.
    static void ParseConfig(const std::string& name, const std::string& text);

    /// Lays the texts of another language over the loaded tables (the language service calls it when the language
    /// changes); the table's own texts for English. Before the tables are loaded it does nothing, since they load
    /// in the language of that moment.
    static void SetTextLanguage(const std::string& code);
    /// How a table that does not load is told, to the player at start-up and by the content check alike:
    /// "CFG/UDataBeast.json: the table does not load: row 2: column "hp": ...".
    static std::string LoadFailure(const std::string& table, const std::exception& failure);
    /// The tables that failed to load, in the words of `LoadFailure`.
    static const std::vector<std::string>& Failures();
    /// The tables marked `UDATA_NEEDED` whose file is missing or holds no rows, in the same form:
    /// "CFG/UDataLevel.json: the table is empty, and the game cannot do without its rows".
    static std::vector<std::string> Lacking();
    /// Throws, naming the later row, when a table holds an id twice: the queries take an id for one row.
    static void CheckIds();
    /// What keeps a language's file of texts for a table from being read, in the same form; nothing when it reads
    /// or is missing.
    static std::optional<std::string> TextsFailure(const std::string& table, const std::string& code);
    /// The file of a table's texts in a language.
    static std::string TextsFile(const std::string& table, const std::string& code);
    /// A language's texts for one column of a table, by row id, as the loader lays them over the rows: none where its
    /// file is missing or does not parse, and none for a row that the file gives no text.
    static std::map<int, std::string> Texts(const std::string& table, const std::string& column,
                                            const std::string& code);
    /// A language's file of texts for a table, by row id, as the loader reads it: of an id given twice, the first; none
    /// where the file is missing or does not parse.
    static std::map<int, engine::Json> TextRows(const std::string& table, const std::string& code);
    /// A table's own texts for one column, by row id, as the loader read them from the table: what shows in English.
    /// None for a table that is not loaded or a column that is no text of it.
    static std::map<int, std::string> TableTexts(const std::string& table, std::string_view column);

    /// The rows of T's table whose column `fieldName` reads exactly `value`; all rows when `fieldName` is empty.
    template <class T>
    static std::vector<const T*> Find(const std::string& fieldName = {}, std::string_view value = {}) {
        std::vector<const T*> found;
        for (const UDataBase* row : Rows(T::TableName)) {
            if (fieldName.empty() || row->CheckProperty(fieldName, value)) found.push_back(static_cast<const T*>(row));
        }
        return found;
    }

    /// The first record of any table with that id, or null.
    static const UDataBase* GetValueById(int id);

    /// The record with that id in T's table, or else in the first table of a class derived from T; null for none.
    template <class T>
    static const T* GetValueById(int id) {
        const char* tableName = "";
        if constexpr (requires { T::TableName; }) tableName = T::TableName;
        const auto derives = [](const UDataBase& row) { return dynamic_cast<const T*>(&row) != nullptr; };
        return static_cast<const T*>(FindRow(tableName, typeid(T), derives, id));
    }

    /// The rows of the table of that name, in table order; none for a table that is not loaded.
    static std::vector<const UDataBase*> Rows(std::string_view tableName);
    /// The names of the tables that are loaded, in load order.
    static std::vector<std::string> TableNames();

private:
    static const UDataBase* FindRow(std::string_view tableName, std::type_index type, bool (*derives)(const UDataBase&),
                                    int id);
};

#include "framework/UDataManager.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Resources.h"
#include "framework/UDataParser.h"

namespace {

struct Table {
    std::string name;
    IUDataParser::Records rows;

    const UDataBase* Row(int id) const {
        const auto found = std::ranges::find_if(rows, [id](const auto& row) { return row->id == id; });
        return found == rows.end() ? nullptr : found->get();
    }
};

struct Tables {
    std::vector<Table> Datas;  // In load order.
    std::map<std::type_index, std::string> Types_Cache;
    bool HasIntialized = false;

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

void LogFailure(const std::string& name, const std::exception& failure) {
    std::vector<std::string> causes;
    CollectCauses(failure, causes);
    const std::string head = "解析配置文件 " + name + "出错 => ";
    engine::Log::Error(head + causes.back());
    causes.pop_back();
    causes.insert(causes.begin(), "CFG/" + name);
    engine::Log::Error(head + engine::Join(causes, ", "));
}

}  // namespace

void UDataManager::Initialize() {
    Tables& tables = engine::Slot<Tables>();
    if (tables.HasIntialized) {
        engine::Log::Error("已经初始化过数据了");
        return;
    }
    tables.HasIntialized = true;
    for (const std::string& name : engine::Resources::List("CFG", "json")) {
        // The price tables share the folder, and like any other name that is no record class they are passed over.
        if (!UDataBase::FindClass(name)) continue;
        try {
            ParseConfig(name, engine::Resources::ReadText("CFG/" + name, "json").value_or(""));
        } catch (const std::exception& failure) {
            LogFailure(name, failure);
        }
    }
}

void UDataManager::ParseConfig(const std::string& name, const std::string& text) {
    const UDataBase::Factory factory = UDataBase::FindClass(name);
    if (!factory) return;
    Tables& tables = Loaded();
    UDataParser parser;
    IUDataParser::Records& rows = parser.Init(factory, text).Data();
    if (Table* earlier = tables.Named(name)) {
        earlier->rows = std::move(rows);
    } else {
        tables.Datas.push_back({name, std::move(rows)});
    }
}

const UDataBase* UDataManager::GetValueById(int id) {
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

const UDataBase* UDataManager::FindRow(std::string_view tableName, std::type_index type,
                                       bool (*derives)(const UDataBase&), int id) {
    Tables& tables = Loaded();
    if (const Table* own = tables.Named(tableName)) return own->Row(id);
    if (!tables.Types_Cache.contains(type)) {
        const auto derived = std::ranges::find_if(
            tables.Datas, [&](const Table& table) { return !table.rows.empty() && derives(*table.rows.front()); });
        if (derived == tables.Datas.end()) return nullptr;
        tables.Types_Cache.emplace(type, derived->name);
    }
    return tables.Named(tables.Types_Cache.at(type))->Row(id);
}

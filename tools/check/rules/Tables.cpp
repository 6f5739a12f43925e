// The form of the design tables: what the loader would drop or pass over.

#include "app/Game.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/pay/UPaymentConfigManager.h"
#include "data/queries/DataManagerShop.h"
#include "data/rules/TableRules.h"
#include "engine/io/Resources.h"
#include "framework/UContentFaults.h"

namespace check {
namespace {

using engine::Format;
using engine::Json;

/// The columns of a row as it is written, which the loader passes over when it does not know them.
void CheckCells(Report& report, const std::string& table, const std::string& where, const Json& row) {
    const auto record = UDataBase::FindClass(table)();
    for (const auto& [key, cell] : row.Members()) {
        report.Expect(record->FindColumn(key), where, Format("no column \"{0}\"", key));
        report.Expect(!engine::Contains(cell.AsString(), "&") || record->FindColumn(key + "Inc"), where,
                      key + " is cut off at its \"&\"");
    }
}

}  // namespace

bool LoadTables(Report& report) {
    bool loaded = true;
    for (const std::string& table : TableNames()) {
        try {
            UDataManager::ParseConfig(table, engine::Resources::ReadText("CFG/" + table, "json").value_or(""));
        } catch (const std::exception& failure) {
            report.Add(UDataManager::LoadFailure(table, failure));
            loaded = false;
        }
    }
    // Before anything that follows from the lack, such as every chapter's levels when the levels are empty.
    const std::vector<std::string> lacking = UDataManager::Lacking();
    for (const std::string& line : lacking) report.Add(line);
    // Templates that the game cannot use, which the start tells before it judges the rows: the rules follow the
    // lessons' paths into the templates.
    const std::vector<std::string> unusable = UContentFaults::Unusable();
    for (const std::string& line : unusable) report.Add(line);
    // The rules by which the game judges the rows, which it would not start without; as it does, only on tables that
    // all load and templates that can be used.
    if (loaded && lacking.empty() && unusable.empty()) {
        for (const std::string& fault : TableRules::Faults()) report.Add(fault);
    }
    // Prices and award texts are read by the game's own code, which needs these.
    UPaymentConfigManager::Initialize();
    DataManagerShop::Init();
    // A row that the queries' indexes cannot take keeps the game from starting, in these words.
    if (loaded) {
        if (const std::optional<std::string> failure = Game::IndexTables()) report.Add(*failure);
    }
    return loaded;
}

void CheckTables(Report& report) {
    for (const std::string& name : engine::Resources::List("CFG", "json")) {
        report.Expect(UDataBase::FindClass(name) || name.starts_with(UPaymentConfigManager::CFG_NAME), TableFile(name),
                      "no record class has this name");
    }
    // The ids are the game's own rule.
    for (const std::string& table : TableNames()) {
        for (const WrittenRow& row : WrittenRows(table)) CheckCells(report, table, RowPlace(table, row.id), row.cells);
    }
}

}  // namespace check

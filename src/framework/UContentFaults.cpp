#include "framework/UContentFaults.h"

#include "engine/io/Resources.h"
#include "framework/UDataManager.h"
#include "framework/language/ULanguageManager.h"

std::vector<std::string> UContentFaults::Find() {
    std::vector<std::string> faults = engine::Resources::Faults();
    const std::vector<std::string>& tables = UDataManager::Failures();
    faults.insert(faults.end(), tables.begin(), tables.end());
    const std::vector<std::string> lacking = UDataManager::Lacking();
    faults.insert(faults.end(), lacking.begin(), lacking.end());
    // Every language's, since the player may change to any of them.
    for (const std::string& code : engine::Resources::List(ULanguageManager::FOLDER, "txt")) {
        for (const std::string& table : engine::Resources::List("CFG", "json")) {
            if (UDataBase::TextColumns(table).empty()) continue;
            if (const auto failure = UDataManager::TextsFailure(table, code)) faults.push_back(*failure);
        }
    }
    return faults;
}

/*
 * Answers settings by key from a map that the first read builds. Both getters call `Init`
 * themselves, so callers need no set-up step, and once the map has entries that call returns at
 * once.
 */
#include "data/queries/DataManagerConfig.h"

#include <map>
#include <stdexcept>

#include "data/records/UDataGameConfig.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "framework/UDataManager.h"

namespace {

struct ConfigIndex {
    std::map<std::string, const UDataGameConfig*> dic;
};

}  // namespace

void DataManagerConfig::Init() {
    auto& dic = engine::Slot<ConfigIndex>().dic;
    if (!dic.empty()) return;
    // Built aside and moved in at the end: a repeated key throws while the shared map is still
    // empty, so the next read checks the table again.
    std::map<std::string, const UDataGameConfig*> settings;
    for (const UDataGameConfig* row : UDataManager::Find<UDataGameConfig>()) {
        if (!settings.emplace(row->key, row).second) {
            throw std::runtime_error(row->Place(UDataGameConfig::key_键) + ": repeats the key \"" + row->key + "\"");
        }
    }
    dic = std::move(settings);
}

std::string DataManagerConfig::GetStr(const std::string& key, const std::string& defVal) {
    Init();
    const auto& dic = engine::Slot<ConfigIndex>().dic;
    const auto found = dic.find(key);
    return found == dic.end() ? defVal : found->second->value;
}

int DataManagerConfig::GetInt(const std::string& key, int defVal) {
    Init();
    const auto& dic = engine::Slot<ConfigIndex>().dic;
    const auto found = dic.find(key);
    // An empty value counts as missing here, while `GetStr` returns it as it stands.
    if (found == dic.end() || found->second->value.empty()) return defVal;
    const UDataGameConfig& row = *found->second;
    return row.ReadCell(UDataGameConfig::value_值, [&] { return engine::ToInt(row.value); });
}

#include "data/queries/DataManagerConfig.h"

#include <map>
#include <stdexcept>

#include "data/records/UDataGameConfig.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "framework/UDataManager.h"

namespace {

struct ConfigIndex {
    std::map<std::string, std::string> dic;
};

}  // namespace

void DataManagerConfig::Init() {
    auto& dic = engine::Slot<ConfigIndex>().dic;
    if (!dic.empty()) return;
    std::map<std::string, std::string> settings;
    for (const UDataGameConfig* row : UDataManager::Find<UDataGameConfig>()) {
        if (!settings.emplace(row->key, row->value).second) {
            throw std::runtime_error(
                engine::Format("UDataGameConfig row {0} repeats the key \"{1}\"", row->id, row->key));
        }
    }
    dic = std::move(settings);
}

std::string DataManagerConfig::GetStr(const std::string& key, const std::string& defVal) {
    Init();
    const auto& dic = engine::Slot<ConfigIndex>().dic;
    const auto found = dic.find(key);
    return found == dic.end() ? defVal : found->second;
}

int DataManagerConfig::GetInt(const std::string& key, int defVal) {
    const std::string value = GetStr(key);
    return value.empty() ? defVal : engine::ToInt(value);
}

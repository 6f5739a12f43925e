#include "framework/UContentFaults.h"

#include <algorithm>

#include "engine/io/Resources.h"
#include "framework/UDataManager.h"
#include "framework/language/ULanguageManager.h"

namespace {

struct Kind {
    std::string_view folder, extension;
};

// Where the game looks for its files, by the folder under the content's root, at any depth below it. The sound
// recipes are the build's, which makes the clips from them.
constexpr Kind kRead[] = {
    {"CFG", ".json"},        {"Language", ".txt"},       {"Language", ".json"}, {"LoadSprite", ".svg"},
    {"LoadSprite", ".json"}, {"LoadMaterial", ".json"},  {"Sound", ".wav"},     {"UIPrefabs", ".json"},
    {"Widgets", ".json"},    {"Scenes", ".json"},        {"NPC", ".json"},      {"Players", ".json"},
    {"Effect", ".json"},     {"ConfirmUIItem", ".json"}, {"UI", ".json"},       {"Offline", ".json"},
};

}  // namespace

std::vector<std::string> UContentFaults::Find() {
    std::vector<std::string> faults = Unreadable();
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

std::vector<std::string> UContentFaults::Unreadable() {
    return engine::Resources::Faults(IsRead);
}

bool UContentFaults::IsRead(std::string_view path) {
    const size_t slash = path.find('/');
    const size_t dot = path.rfind('.');
    if (slash == std::string_view::npos || dot == std::string_view::npos || dot < path.rfind('/')) return false;
    const Kind kind{path.substr(0, slash), path.substr(dot)};
    return std::ranges::any_of(
        kRead, [&](const Kind& read) { return read.folder == kind.folder && read.extension == kind.extension; });
}

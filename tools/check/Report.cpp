/*
 * Collects findings in the order in which they are first made, and looks names up in the catalogue
 * of their kind. The Expect functions hand their verdict back, so that a caller can both report
 * and branch on it.
 */
#include "check/Report.h"

#include <algorithm>

#include "check/Languages.h"
#include "engine/base/Strings.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/UDataManager.h"
#include "framework/sound/UDataSound.h"

namespace check {
namespace {

// `Kind` is the index into the table of these, so a new kind needs its entry at the same position.
struct Catalogue {
    const char* noun;
    bool (*has)(const std::string& name);
};

// In the order of `Kind`.
const Catalogue kCatalogues[] = {
    {"sprite", [](const std::string& name) { return static_cast<bool>(engine::Sprite::Named(name)); }},
    {"sound", [](const std::string& name) { return !UDataManager::Find<UDataSoundProp>("name", name).empty(); }},
    {"text", [](const std::string& key) { return Language::Reference().Find(key) != nullptr; }},
    {"template", engine::Template::Exists},
    {"material", engine::Template::Exists},
};

}  // namespace

void Report::Add(const std::string& line) {
    // The search is linear, which keeps the order of the findings while dropping repeats.
    if (std::ranges::find(findings, line) == findings.end()) findings.push_back(line);
}

bool Report::Expect(bool holds, const std::string& where, const std::string& message) {
    if (!holds) Add(where, message);
    return holds;
}

bool Report::ExpectExists(Kind kind, const std::string& name, const std::string& where) {
    const Catalogue& catalogue = kCatalogues[static_cast<int>(kind)];
    return Expect(catalogue.has(name), where, engine::Format("no {0} \"{1}\"", catalogue.noun, name));
}

}  // namespace check

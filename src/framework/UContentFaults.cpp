#include "framework/UContentFaults.h"

#include <algorithm>
#include <future>
#include <limits>
#include <map>
#include <set>

#include "data/pay/UPaymentConfigManager.h"
#include "engine/base/Strings.h"
#include "engine/draw/Utf8.h"
#include "engine/io/Resources.h"
#include "engine/scene/Blueprint.h"
#include "framework/UDataManager.h"
#include "framework/language/ULanguageManager.h"

namespace {

struct Kind {
    std::string_view folder, extension;
    /// Whether the files are templates rather than settings, tables or pictures.
    bool templates = false;
    /// How many folders down from the content's root the game looks for them, where it does not look at any depth.
    int deepest = 0;
};

// Where the game looks for its files, by the folder under the content's root. The tables and the language files lie
// directly in theirs, and a language's texts of the tables in a folder of that language. The sound recipes are the
// build's, which makes the clips from them.
constexpr Kind kRead[] = {
    {"CFG", ".json", false, 1}, {"Language", ".txt", false, 1},   {"Language", ".json", false, 2},
    {"LoadSprite", ".svg"},     {"LoadSprite", ".json"},          {"LoadMaterial", ".json"},
    {"Sound", ".wav"},          {"UIPrefabs", ".json", true},     {"Widgets", ".json", true},
    {"Scenes", ".json", true},  {"NPC", ".json", true},           {"Players", ".json", true},
    {"Effect", ".json", true},  {"ConfirmUIItem", ".json", true}, {"UI", ".json", true},
    {"Offline", ".json", true},
};

/// The language that the others are translated from.
constexpr const char* kReference = "en";

/// Whether the game looks that many folders down for such files.
bool ReachesDepth(const Kind& kind, std::ptrdiff_t depth) {
    return kind.deepest == 0 || depth <= kind.deepest;
}

const Kind* KindOf(std::string_view path) {
    const size_t slash = path.find('/');
    const size_t dot = path.rfind('.');
    if (slash == std::string_view::npos || dot == std::string_view::npos || dot < path.rfind('/')) return nullptr;
    const auto found = std::ranges::find_if(kRead, [&](const Kind& read) {
        return read.folder == path.substr(0, slash) && read.extension == path.substr(dot) &&
               ReachesDepth(read, std::ranges::count(path, '/'));
    });
    return found == std::end(kRead) ? nullptr : &*found;
}

/// A folder of the game's own, or one below it that the game looks into. Such folders have no dot in their names, so
/// one with a dot is a file, or at least nothing that the game would look into.
bool IsReadFolder(std::string_view path) {
    const std::string_view top = path.substr(0, path.find('/'));
    // The files that the game looks for in a folder lie one further down.
    const std::ptrdiff_t depth = std::ranges::count(path, '/') + 1;
    return path.find('.') == std::string_view::npos && std::ranges::any_of(kRead, [&](const Kind& read) {
               return read.folder == top && ReachesDepth(read, depth);
           });
}

/// Every template's file. It touches nothing of the running application, so that it can read on a thread of its own.
std::vector<engine::Blueprint::File> ReadTemplates(const std::vector<std::string>& folders) {
    std::vector<engine::Blueprint::File> files;
    std::set<std::string_view> listed;
    for (const Kind& kind : kRead) {
        if (!kind.templates || !listed.insert(kind.folder).second) continue;
        for (const std::string& path : engine::Resources::ListTreeIn(folders, kind.folder, "json")) {
            if (UContentFaults::IsTemplate(path)) files.push_back(engine::Blueprint::Read(folders, path));
        }
    }
    return files;
}

/// What a template's text already tells, before it is built: the templates that its nodes extend by a name written
/// out, and the "repeat" counts too big to build. A name or a count that a parameter fills in is the building's to
/// judge.
struct TemplateShape {
    std::set<std::string> extended;
    std::vector<std::string> faults;

    void Read(const engine::Json& json) {
        for (const engine::Json& item : json.Items()) Read(item);
        for (const auto& [key, value] : json.Members()) {
            if (key == "extends" && value.IsString() && value.AsString().find("${") == std::string::npos) {
                extended.insert(value.AsString());
            }
            if (key == "repeat" && value.IsNumber()) {
                // A count past the ends of an int is past all measure too.
                const int count = value.AsInt(std::numeric_limits<int>::max());
                if (const std::optional<std::string> fault = engine::Blueprint::RepeatFault(count)) {
                    faults.push_back(*fault);
                }
            }
            Read(value);
        }
    }
};

/// Keeps the templates for the screens that open them later. A template that extends one that does not exist, or
/// repeats a node past all measure, would leave its screen unbuilt when it opens.
std::vector<std::string> TemplateFaults(std::vector<engine::Blueprint::File> files) {
    std::vector<std::string> faults;
    std::set<std::string> paths;
    for (const engine::Blueprint::File& file : files) paths.insert(file.path);
    for (engine::Blueprint::File& file : files) {
        const std::string path = file.path;
        TemplateShape shape;
        if (file.json) shape.Read(*file.json);
        if (const auto failure = engine::Blueprint::Keep(std::move(file))) {
            faults.push_back(path + ".json: the template does not load: " + *failure);
            continue;
        }
        for (const std::string& base : shape.extended) {
            if (!paths.contains(base)) {
                faults.push_back(engine::Format("{0}.json: extends \"{1}\", which is no template", path, base));
            }
        }
        for (const std::string& fault : shape.faults) faults.push_back(path + ".json: " + fault);
    }
    return faults;
}

/// The first line with a malformed character, counted as the check counts them.
int FirstMalformedLine(const std::string& text) {
    const std::vector<std::string> lines = engine::Split(text, '\n');
    const auto found = std::ranges::find_if_not(lines, engine::Utf8::IsWellFormed);
    return static_cast<int>(found - lines.begin()) + 1;
}

/// A file that breaks off, in its middle or where a line ends, is told by the keys that it lacks.
std::vector<std::string> LanguageFaults() {
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> keysOf;
    for (const std::string& code : engine::Resources::List(ULanguageManager::FOLDER, "txt")) {
        const std::string path = ULanguageManager::FOLDER + code;
        const std::string text = engine::Resources::ReadText(path, "txt").value_or("");
        std::set<std::string> keys;
        for (const auto& [key, value] : ULanguageManager::Parse(text)) keys.insert(key);
        if (!engine::Utf8::IsWellFormed(text)) {
            faults.push_back(
                engine::Format("{0}.txt, line {1}: holds bytes that are not UTF-8", path, FirstMalformedLine(text)));
        } else if (keys.empty()) {
            faults.push_back(path + ".txt: holds no texts, so every label would be blank");
        } else {
            keysOf.emplace(code, std::move(keys));
        }
    }
    const auto reference = keysOf.find(kReference);
    if (reference == keysOf.end()) return faults;
    const auto lacking = [&](const std::string& code, const std::set<std::string>& wanted, const std::string& whose) {
        std::vector<std::string> missing;
        std::ranges::set_difference(wanted, keysOf.at(code), std::back_inserter(missing));
        if (missing.empty()) return;
        faults.push_back(engine::Format("{0}{1}.txt: has no text for {2} {3} {4}, the first \"{5}\"",
                                        ULanguageManager::FOLDER, code, missing.size(),
                                        missing.size() == 1 ? "key" : "keys", whose, missing.front()));
    };
    // A key that only some translations have may be a slip in them, but one that all have is English's to give.
    std::optional<std::set<std::string>> common;
    for (const auto& [code, keys] : keysOf) {
        if (code == kReference) continue;
        lacking(code, reference->second, engine::Format("of {0}{1}.txt", ULanguageManager::FOLDER, kReference));
        if (!common) common = keys;
        std::erase_if(*common, [&](const std::string& key) { return !keys.contains(key); });
    }
    if (common) lacking(kReference, *common, "that every other language has");
    return faults;
}

/// The files that leave the game unplayable, with the templates read already.
std::vector<std::string> UnusableOf(std::vector<engine::Blueprint::File> templates) {
    std::vector<std::string> faults = UPaymentConfigManager::Faults();
    for (const auto& found : {TemplateFaults(std::move(templates)), LanguageFaults()}) {
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

}  // namespace

std::vector<std::string> UContentFaults::Find() {
    // The templates are many and most open only later, so they are read while the tables load.
    std::future<std::vector<engine::Blueprint::File>> templates =
        std::async(std::launch::async, ReadTemplates, engine::Resources::Folders());
    std::vector<std::string> faults = Unreadable();
    const std::vector<std::string>& tables = UDataManager::Failures();
    faults.insert(faults.end(), tables.begin(), tables.end());
    const std::vector<std::string> lacking = UDataManager::Lacking();
    faults.insert(faults.end(), lacking.begin(), lacking.end());
    const std::vector<std::string> unusable = UnusableOf(templates.get());
    faults.insert(faults.end(), unusable.begin(), unusable.end());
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

std::vector<std::string> UContentFaults::Unusable() {
    return UnusableOf(ReadTemplates(engine::Resources::Folders()));
}

bool UContentFaults::IsRead(std::string_view path) {
    return KindOf(path) || IsReadFolder(path);
}

bool UContentFaults::IsTemplate(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    const Kind* kind = KindOf(file);
    // The files directly in Offline are the settings of the offline services.
    return kind && kind->templates && (kind->folder != "Offline" || std::ranges::count(path, '/') > 1);
}

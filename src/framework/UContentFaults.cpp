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
    /// How many folders down from the content's root the game looks for them, where it does not look at any depth.
    int deepest = 0;
};

// Where the game looks for its files other than templates, by the folder under the content's root. The tables, the
// language files and the offline services' settings lie directly in theirs, and a language's texts of the tables in a
// folder of that language. The sound recipes are the build's, which makes the clips from them.
constexpr Kind kRead[] = {
    {"CFG", ".json", 1},     {"Language", ".txt", 1},   {"Language", ".json", 2}, {"LoadSprite", ".svg"},
    {"LoadSprite", ".json"}, {"LoadMaterial", ".json"}, {"Sound", ".wav"},        {"Offline", ".json", 1},
};

/// A folder in which the game looks for templates by name.
struct TemplateFolder {
    std::string_view folder;
    /// Whether the game lists it, with the folders below it, and reads every template there.
    bool listed = false;
};

// The folders in which the game looks for templates by name: a screen by its class, a kitchen, a map, a customer or a
// cook by a row of a table, and the parts that those extend; and the posters of the offline ads, which it lists. A
// template elsewhere is read only when one that is read extends it, so a folder of drafts beside these is nobody's
// business, and a link among them to a folder elsewhere is not looked into.
constexpr TemplateFolder kTemplateFolders[] = {
    {"ConfirmUIItem"},
    {"Effect"},
    {"NPC"},
    {"Offline/Posters", true},
    {"Offline/Views"},
    {"Players"},
    {"Players/Game"},
    {"Players/Guide"},
    {"Scenes"},
    {"UI"},
    {"UIPrefabs"},
    {"UIPrefabs/ChapterIcon"},
    {"UIPrefabs/CollectBuild"},
    {"UIPrefabs/GameIcon"},
    {"UIPrefabs/GameLevel"},
    {"UIPrefabs/GameLevel/Parts"},
    {"UIPrefabs/GameParts"},
    {"UIPrefabs/GameSkill"},
    {"UIPrefabs/GuideIcon"},
    {"UIPrefabs/LevelInfo"},
    {"UIPrefabs/LevelUpIcon"},
    {"UIPrefabs/Map"},
    {"UIPrefabs/Map/Parts"},
    {"UIPrefabs/SevenDay"},
    {"UIPrefabs/ShopIcon"},
    {"UIPrefabs/Title"},
    {"Widgets"},
};

/// Whether `path` lies below `folder`.
bool IsBelow(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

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

/// Whether a file at that path without its extension lies where the game looks for templates.
bool InTemplateFolder(std::string_view path) {
    const std::string_view parent = path.substr(0, std::min(path.rfind('/'), path.size()));
    return std::ranges::any_of(kTemplateFolders, [&](const TemplateFolder& templates) {
        return parent == templates.folder || (templates.listed && IsBelow(parent, templates.folder));
    });
}

/// A folder of the game's own, or one below it that the game looks into. Such folders have no dot in their names, so
/// one with a dot is a file, or at least nothing that the game would look into.
bool IsReadFolder(std::string_view path) {
    const std::string_view top = path.substr(0, path.find('/'));
    // The files that the game looks for in a folder lie one further down.
    const std::ptrdiff_t depth = std::ranges::count(path, '/') + 1;
    const auto holdsTemplates = [&](const TemplateFolder& templates) {
        return templates.folder == path || IsBelow(templates.folder, path) ||
               (templates.listed && IsBelow(path, templates.folder));
    };
    return path.find('.') == std::string_view::npos &&
           (std::ranges::any_of(kRead,
                                [&](const Kind& read) { return read.folder == top && ReachesDepth(read, depth); }) ||
            std::ranges::any_of(kTemplateFolders, holdsTemplates));
}

/// Every template that the game reads: those in its folders of templates, and those that these extend, however deep.
/// It touches nothing of the running application, so that it can read on a thread of its own.
std::vector<engine::Blueprint::File> ReadTemplates(const std::vector<std::string>& folders) {
    std::vector<engine::Blueprint::File> files;
    std::set<std::string> wanted;
    for (const auto& [folder, listed] : kTemplateFolders) {
        if (listed) {
            for (const std::string& path : engine::Resources::ListTreeIn(folders, folder, "json")) wanted.insert(path);
            continue;
        }
        for (const std::string& name : engine::Resources::ListIn(folders, folder, "json"))
            wanted.insert(std::string(folder) + "/" + name);
    }
    std::set<std::string> read;
    while (!wanted.empty()) {
        std::set<std::string> extended;
        for (const std::string& path : wanted) {
            read.insert(path);
            engine::Blueprint::File& file = files.emplace_back(engine::Blueprint::Read(folders, path));
            if (file.json) extended.merge(engine::Blueprint::Extended(*file.json));
        }
        wanted.clear();
        // One that does not exist, or is a file of another kind, is told by the template that extends it.
        std::ranges::copy_if(extended, std::inserter(wanted, wanted.end()), [&](const std::string& path) {
            return !read.contains(path) && !KindOf(path + ".json") &&
                   engine::Resources::LocateIn(folders, path, "json");
        });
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
        extended = engine::Blueprint::Extended(json);
        ReadRepeats(json);
    }

    void ReadRepeats(const engine::Json& json) {
        for (const engine::Json& item : json.Items()) ReadRepeats(item);
        for (const auto& [key, value] : json.Members()) {
            if (key == "repeat" && value.IsNumber()) {
                // A count past the ends of an int is past all measure too.
                const int count = value.AsInt(std::numeric_limits<int>::max());
                if (const std::optional<std::string> fault = engine::Blueprint::RepeatFault(count)) {
                    faults.push_back(*fault);
                }
            }
            ReadRepeats(value);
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

std::vector<std::string> UContentFaults::Templates() {
    std::vector<std::string> paths;
    for (const engine::Blueprint::File& file : ReadTemplates(engine::Resources::Folders())) paths.push_back(file.path);
    std::ranges::sort(paths);
    return paths;
}

bool UContentFaults::IsRead(std::string_view path) {
    return KindOf(path) || (path.ends_with(".json") && InTemplateFolder(path.substr(0, path.size() - 5))) ||
           IsReadFolder(path);
}

/*
 * Turns JSON template files into trees of blueprints. A file is parsed once and kept, and an
 * `Expander` lays its nodes over a blueprint: first what the node extends, then its own keys, its
 * children and its "at" changes. Parsed files and finished blueprints are cached by path. `Load`
 * builds on demand, while `Prepare` builds kept files on several threads and adds the results
 * after all have joined. Mistakes end in `ReportTemplateError`, which logs them or, on a preparing
 * thread, marks the template as spoilt.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// A node can follow 32 "extends" in a row; the next one fails. This ends a circle of templates
// before it overflows the stack.
constexpr int DeepestNesting = 32;
constexpr const char* kNotAnObject = "a node must be an object";

struct Cache {
    // Missing and broken files are kept too, so they are not read again. A `std::map` leaves its
    // entries in place as it grows, and the references and pointers handed out from both maps rely
    // on that.
    std::map<std::string, Blueprint::File> files;
    std::map<std::string, Blueprint> blueprints;
};

/// On a thread that builds templates ahead of `Load` (`Blueprint::Prepare`): whether the template being built has
/// met anything that `Load` would log, or a file that was not kept, so that it is left to `Load`.
thread_local bool preparing = false;
thread_local bool spoilt = false;

/// Reads a file once, and logs its failure then.
const Blueprint::File& ReadFile(const std::string& path) {
    auto& files = Slot<Cache>().files;
    if (const auto found = files.find(path); found != files.end()) return found->second;
    // Other threads may be searching the map now, so nothing may be inserted. The empty file makes
    // `Extend` fail, and the template is dropped.
    if (preparing) {
        // Reading and keeping it are `Load`'s.
        static const Blueprint::File none;
        spoilt = true;
        return none;
    }
    const Blueprint::File& file = files.emplace(path, Blueprint::Read(Resources::Folders(), path)).first->second;
    // A missing file has no failure text and is not logged here; `Load` answers null for it and
    // `Extend` reports it.
    if (!file.failure.empty()) ReportTemplateError(path, "", file.failure);
    return file;
}

// With i = 3, "slot${i}" becomes "slot3". A name without a value stays as it is, so a "${i}" meant
// for a "repeat" survives the filling of the file's parameters and is filled later by `Unroll`.
std::string Fill(std::string text, const Json& values) {
    if (!Contains(text, "${")) return text;
    for (const auto& [name, value] : values.Members()) text = Replace(text, "${" + name + "}", value.ToString());
    return text;
}

/// The value that a whole text "$name" stands for.
const Json* Parameter(const Json& json, const Json& values) {
    // The value keeps its own type, so "$size" can stand for a number or a list. A text such as
    // "${i}" looks up the name "{i}" here, and when that is not found goes on to `Fill`.
    return json.AsString().starts_with('$') ? values.Find(std::string_view(json.AsString()).substr(1)) : nullptr;
}

Json Substitute(const Json& json, const Json& values) {
    if (const Json* value = Parameter(json, values)) return *value;
    if (json.IsString()) return Fill(json.AsString(), values);
    if (!json.IsArray() && !json.IsObject()) return json;
    Json result = json.IsArray() ? Json::Array() : Json::Object();
    // A parameter that is null takes its list item or key away with it, as if it had not been
    // written. A null written out stays, because `ApplyComponent` reads it as an order to remove
    // the component.
    const auto isDropped = [&](const Json& item) {
        return Parameter(item, values) && Parameter(item, values)->IsNull();
    };
    for (const Json& item : json.Items()) {
        if (!isDropped(item)) result.Push(Substitute(item, values));
    }
    for (const auto& [key, value] : json.Members()) {
        if (!isDropped(value)) result.Members().emplace_back(Fill(key, values), Substitute(value, values));
    }
    return result;
}

/// The copies that a node with "repeat" stands for.
std::vector<Json> Unroll(Json json) {
    const Binder numbers(nullptr);
    // A copy, because the key is erased below while the list is still in use.
    const Json repeat = json["repeat"];
    const std::string counter = json.Has("as") ? json["as"].AsString() : "i";
    const Vec2 step = json.Has("step") ? numbers.Read<Vec2>(json["step"]) : Vec2();
    const int columns = json["columns"].AsInt();
    // A list makes one copy for each item, a number that many. Zero or less makes none.
    const int count = repeat.IsArray() ? static_cast<int>(repeat.Items().size()) : numbers.Read<int>(repeat);
    if (const std::optional<std::string> fault = Blueprint::RepeatFault(count)) Binder::Fail(*fault);
    // `ApplyKey` does not know these keys as structural and would store them in the settings of
    // each copy.
    for (const char* key : {"repeat", "as", "step", "columns"}) json.Erase(key);

    std::vector<Json> copies;
    for (int i = 0; i < count; ++i) {
        Json values = Json::Object();
        if (repeat.IsArray()) {
            const Json& item = repeat.Items()[i];
            values = item.IsObject() ? item : Json::Object({{"item", item}});
        }
        // The counter starts at 1 and replaces a field of the same name in the item. The place is
        // reckoned from 0, so the first copy stays at the written "pos".
        Json& copy = copies.emplace_back(Substitute(json, values.Set(counter, i + 1)));
        if (step == Vec2()) continue;
        // With 3 columns, the copy at i = 4 gets cell (1, 1). Without columns both parts are i, so
        // a step of (10, 0) makes a row and (10, 5) a diagonal.
        const Vec2 cell(static_cast<float>(columns > 0 ? i % columns : i),
                        static_cast<float>(columns > 0 ? i / columns : i));
        const Vec3 pos = (copy.Has("pos") ? numbers.Read<Vec3>(copy["pos"]) : Vec3()) + step * cell;
        copy.Set("pos", Json::Array({pos.x, pos.y, pos.z}));
    }
    return copies;
}

/// A node among the children of `parent`.
struct Place {
    // Points into the tree, so a place holds only until the child list around it or above it
    // changes.
    Blueprint* parent;
    std::size_t index;
};

// "list/row" matches a child "list" and then "row" directly below it. With `anywhere`, the path
// may begin at any depth under `from`.
void FindPlaces(Blueprint& from, std::string_view path, bool anywhere, std::vector<Place>& found) {
    const std::size_t slash = path.find('/');
    for (std::size_t i = 0; i < from.children.size(); ++i) {
        Blueprint& child = from.children[i];
        if (child.name == path) found.push_back({&from, i});
        if (slash != path.npos && child.name == path.substr(0, slash)) {
            FindPlaces(child, path.substr(slash + 1), false, found);
        }
        if (anywhere) FindPlaces(child, path, true, found);
    }
}

/// Lays the nodes of one file over blueprints. A mistake costs only the key that holds it.
class Expander {
public:
    Expander(std::string file, int depth) : file(std::move(file)), depth(depth) {}

    // An argument must be declared in the "params" of the file, whose values are the defaults. An
    // undeclared one throws before anything is laid on the node, so the whole "extends" is lost.
    void ApplyFile(Blueprint& node, const Json& json, const Json& arguments) {
        if (!json.Has("params") && arguments.Members().empty()) return Apply(node, json);
        Json values = json["params"];
        for (const auto& [name, value] : arguments.Members()) {
            if (!values.Has(name)) Binder::Fail(Format("\"{0}\" has no parameter \"{1}\"", file, name));
            values.Set(name, value);
        }
        Apply(node, Substitute(json, values));
    }

private:
    void Apply(Blueprint& node, const Json& json) {
        if (!json.IsObject()) return ReportTemplateError(file, node.name, kNotAnObject);
        // Settled before `Extend`, which may put the base's root name on the node; the name is set
        // back afterwards.
        const std::string name = json.Has("name") ? json["name"].ToString() : node.name;
        const auto attempt = [&](const auto& step) {
            try {
                step();
            } catch (const std::exception& failure) {
                ReportTemplateError(file, name, failure.what());
            }
        };
        // The base comes first so that the node's own keys override it. "at" comes last so that it
        // reaches inherited and newly added children alike.
        if (json.Has("extends")) attempt([&] { Extend(node, json["extends"].AsString(), json["with"]); });
        node.name = name;
        for (const auto& member : json.Members()) attempt([&] { ApplyKey(node, member.first, member.second); });
        if (json.Has("children")) attempt([&] { AddChildren(node, json["children"]); });
        for (const auto& member : json["at"].Members()) attempt([&] { ApplyAt(node, member.first, member.second); });
    }

    void Extend(Blueprint& node, const std::string& path, const Json& arguments) const {
        if (depth >= DeepestNesting) Binder::Fail(Format("\"{0}\" extends itself", path));
        const std::optional<Json>& base = ReadFile(path).json;
        if (!base) Binder::Fail(Format("no template \"{0}\" to extend", path));
        // The new expander carries the base's path, so mistakes inside the base are reported under
        // its own file.
        Expander(path, depth + 1).ApplyFile(node, *base, arguments);
    }

    static void ApplyKey(Blueprint& node, const std::string& key, const Json& value) {
        constexpr std::string_view structural[] = {"name", "extends", "with",  "params", "children",
                                                   "at",   "remove",  "index", "note"};
        if (std::ranges::find(structural, key) != std::end(structural)) return;
        const bool capital = !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
        // A capital alone is enough, so a misspelt component name is reported and does not pass as
        // a setting.
        if (capital || TypeInfo::Find(key)) return ApplyComponent(node, key, value);
        // A new anchor ends an inherited margin, which would stretch the node again.
        if (key == "anchor" && value != Json("stretch")) node.settings.Erase("margin");
        node.settings.Erase(key);
        node.settings.Set(key, value);
    }

    static void ApplyComponent(Blueprint& node, const std::string& key, const Json& value) {
        // "Image#2" looks up the class "Image", but the part keeps the full key and so stays apart
        // from "Image".
        const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find('#')));
        if (!type || !type->isComponent) Binder::Fail(Format("no component \"{0}\"", key));
        if (value.IsNull()) {
            std::erase_if(node.parts, [&](const Blueprint::Part& part) { return part.key == key; });
            return;
        }
        if (!value.IsObject() && type->mainField.empty()) Binder::Fail(key + " takes an object of fields");
        // An inherited part is changed field by field: fields not named here keep their values.
        auto part = std::ranges::find(node.parts, key, &Blueprint::Part::key);
        if (part == node.parts.end()) part = node.parts.insert(part, {key, type, Json::Object()});
        if (!value.IsObject()) part->fields.Set(type->mainField, value);
        for (const auto& [field, fieldValue] : value.Members()) part->fields.Set(field, fieldValue);
    }

    void AddChildren(Blueprint& node, const Json& list) {
        // Taken before anything is added, so two items named "row" in one list become two nodes,
        // unless a "row" was inherited: then both change that one.
        std::vector<std::string> inherited;
        for (const Blueprint& child : node.children) inherited.push_back(child.name);
        for (const Json& item : ReadList(list)) {
            if (!item.Has("repeat")) {
                AddChild(node, item, inherited);
                continue;
            }
            for (const Json& copy : Unroll(item)) AddChild(node, copy, inherited);
        }
    }

    void AddChild(Blueprint& node, const Json& json, const std::vector<std::string>& inherited) {
        auto child = node.children.end();
        if (json.Has("name") && std::ranges::count(inherited, json["name"].ToString()) > 0) {
            child = std::ranges::find(node.children, json["name"].ToString(), &Blueprint::name);
        }
        // Also reached when an earlier item of the list has removed the inherited child.
        if (child == node.children.end()) {
            child = node.children.emplace(child);
            const std::string& base = json["extends"].AsString();
            // "ui/Button" gives "Button" until `Apply` finds a "name". Without a slash, `rfind`
            // gives `npos`, and adding 1 wraps to 0, so the whole text is taken.
            child->name = base.substr(base.rfind('/') + 1);
        }
        Change({&node, static_cast<std::size_t>(child - node.children.begin())}, json);
    }

    void ApplyAt(Blueprint& node, const std::string& path, const Json& json) {
        std::vector<Place> found;
        FindPlaces(node, path, false, found);
        // The wide search runs only when the direct path finds nothing, so a near match wins over
        // deeper ones. Two matches are a mistake, as none do.
        if (found.empty()) FindPlaces(node, path, true, found);
        if (found.size() != 1) Binder::Fail(Format("\"at\" finds {0} nodes \"{1}\"", found.size(), path));
        Change(found.front(), json);
    }

    void Change(Place place, const Json& json) {
        std::vector<Blueprint>& siblings = place.parent->children;
        Apply(siblings[place.index], json);
        if (!json["remove"].AsBool() && !json.Has("index")) return;
        Blueprint node = std::move(siblings[place.index]);
        siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(place.index));
        if (json["remove"].AsBool()) return;
        // The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C. Too
        // large a number means the end.
        const int index = std::clamp(json["index"].AsInt(), 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, std::move(node));
    }

    std::string file;
    int depth;
};

}  // namespace

const Blueprint* Blueprint::Load(const std::string& path) {
    const std::optional<Json>& json = ReadFile(path).json;
    if (!json) return nullptr;
    // The entry is made once, so later calls neither build again nor repeat the logged mistakes.
    const auto [entry, isNew] = Slot<Cache>().blueprints.try_emplace(path);
    if (isNew) {
        entry->second.name = path.substr(path.rfind('/') + 1);
        Expander(path, 0).ApplyFile(entry->second, *json, Json());
    }
    return &entry->second;
}

void Blueprint::Prepare() {
    Cache& cache = Slot<Cache>();
    std::vector<const File*> unbuilt;
    for (const auto& [path, file] : cache.files) {
        if (file.json && file.failure.empty() && !cache.blueprints.contains(path)) unbuilt.push_back(&file);
    }
    // Each index is handed out once by `next`, so each element has a single writer and needs no
    // lock.
    std::vector<std::optional<Blueprint>> built(unbuilt.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        preparing = true;
        for (std::size_t i = next++; i < unbuilt.size(); i = next++) {
            spoilt = false;
            Blueprint blueprint;
            blueprint.name = unbuilt[i]->path.substr(unbuilt[i]->path.rfind('/') + 1);
            // An exception that left a thread's function would end the program.
            try {
                Expander(unbuilt[i]->path, 0).ApplyFile(blueprint, *unbuilt[i]->json, Json());
            } catch (const std::exception&) {
                spoilt = true;
            }
            if (!spoilt) built[i] = std::move(blueprint);
        }
        // The calling thread runs this work too; with the flag left on, its later mistakes would
        // go unlogged.
        preparing = false;
    };
    // `hardware_concurrency` may answer 0. The count includes the calling thread, so 8 starts 7
    // more.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < count; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < unbuilt.size(); ++i) {
        if (built[i]) cache.blueprints.try_emplace(unbuilt[i]->path, std::move(*built[i]));
    }
}

// A missing file leaves both `json` and `failure` empty, which tells it from a broken one.
Blueprint::File Blueprint::Read(const std::vector<std::string>& folders, const std::string& path) {
    File file{path, std::nullopt, {}};
    const std::optional<std::string> located = Resources::LocateIn(folders, path, "json");
    if (const std::optional<std::string> text = located ? Files::Read(*located) : std::nullopt) {
        file.json = Json::Parse(*text, &file.failure);
    }
    return file;
}

std::optional<std::string> Blueprint::Keep(File file) {
    const std::string path = file.path;
    // When the path is already there, the given file is dropped and the answer is about the
    // earlier one.
    const File& kept = Slot<Cache>().files.try_emplace(path, std::move(file)).first->second;
    if (!kept.failure.empty()) return kept.failure;
    // Such a root is built as an empty node, with a mistake logged, where a whole screen was meant.
    if (kept.json && !kept.json->IsObject()) return kNotAnObject;
    return std::nullopt;
}

std::optional<std::string> Blueprint::RepeatFault(int count) {
    if (count <= MostRepeats) return std::nullopt;
    return Format("\"repeat\" makes {0} copies, more than {1}", count, MostRepeats);
}

// Does not open the templates it names; a caller that wants the whole chain must ask again for
// each.
std::set<std::string> Blueprint::Extended(const Json& json) {
    std::set<std::string> extended;
    const auto collect = [&](const auto& self, const Json& node) -> void {
        for (const Json& item : node.Items()) self(self, item);
        for (const auto& [key, value] : node.Members()) {
            if (key == "extends" && value.IsString() && !Contains(value.AsString(), "${")) {
                extended.insert(value.AsString());
            }
            self(self, value);
        }
    };
    collect(collect, json);
    return extended;
}

void ReportTemplateError(const std::string& file, const std::string& node, const std::string& message) {
    // Nothing is lost by staying silent: `Load` builds the template again and logs the mistake
    // then.
    if (preparing) {
        spoilt = true;
        return;
    }
    Log::Exception(Format("{0}.json{1}: {2}", file, node.empty() ? "" : ", node \"" + node + "\"", message));
}

}  // namespace engine

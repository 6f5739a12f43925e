/*
 * Reads JSON into the fields of registered types and resolves the node and handler names found in
 * it. `TypeInfo::Register` fills a registry by type and by name; `ReadField` finds a field's entry
 * and calls its reader, for which the `ReadValue` overloads convert single values. A `Binder`
 * carries the node from which names are resolved. Unsuitable input is thrown through
 * `Binder::Fail`, and each enclosing field puts its name in front of the message.
 */
#include "engine/scene/Type.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>

#include "engine/base/Strings.h"

namespace engine {
namespace {

/// Filled before `main` and constant afterwards.
struct Registry {
    // `byName` points into this map, which works because a `std::map` does not move its entries
    // when it grows.
    std::map<std::type_index, TypeInfo> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& Types() {
    // Created on first use, since registration before `main` can come from several source files,
    // whose order of initialisation is not fixed.
    static Registry registry;
    return registry;
}

/// A derived class's declaration hides its base's.
template <class Entry>
const Entry* FindLast(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.name == name; });
    return found == entries.rend() ? nullptr : &*found;
}

void Expect(bool holds, std::string_view what, const Json& json) {
    if (!holds) Binder::Fail(Format("expected {0}, not {1}", what, json.Dump().substr(0, 60)));
}

/// Reads a list of at least `least` numbers into the first of `targets`.
void ReadNumbers(const Json& json, std::size_t least, std::initializer_list<float*> targets, const Binder& binder) {
    const std::vector<Json>& items = json.Items();
    Expect(items.size() >= least && items.size() <= targets.size(), Format("{0} numbers", targets.size()), json);
    // Targets beyond the given numbers keep their value: [1, 2] for three targets leaves the third
    // as the caller set it.
    for (std::size_t i = 0; i < items.size(); ++i) ReadValue(*targets.begin()[i], items[i], binder);
}

/// Every node below `from` at which `path` can start, leaving out the subtree `searched`.
void Search(const Node& from, std::string_view path, const Node* searched, std::vector<Ref<Node>>& found) {
    if (const Ref<Node> match = from.FindChild(path)) found.push_back(match);
    for (const auto& child : from.OwnedChildren()) {
        if (child.get() != searched) Search(*child, path, searched, found);
    }
}

Ref<Component> FindReceiver(const Node& node, std::string_view method) {
    for (const auto& component : node.OwnedComponents()) {
        if (component->GetType().FindHandler(method)) return component.get();
    }
    return nullptr;
}

BoundHandler ResolveHandler(std::string text, const Binder& binder) {
    BoundHandler handler;
    // "Door:Open(3)" is split into node "Door", method "Open" and argument "3". The argument is
    // cut off first, so that a colon inside it is not taken for the separator. Empty brackets
    // still count as an argument, an empty one.
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        handler.argument = text.substr(open + 1, text.size() - open - 2);
        handler.hasArgument = true;
        text.resize(open);
    }
    const std::size_t colon = text.find(':');
    handler.method = colon == text.npos ? text : text.substr(colon + 1);
    // A named node must have the handler itself; without a name the search climbs from the
    // binder's node, and the nearest node with such a handler wins.
    if (colon != text.npos) {
        handler.target = FindReceiver(*binder.Resolve(text.substr(0, colon)), handler.method);
    } else {
        for (Ref<Node> node = binder.node; node && !handler.target; node = node->Parent()) {
            handler.target = FindReceiver(*node, handler.method);
        }
    }
    if (!handler.target) Binder::Fail(Format("no handler \"{0}\"", text));
    return handler;
}

}  // namespace

void Binder::Fail(const std::string& message) {
    throw std::runtime_error(message);
}

// Tries the path from the node itself, then climbs: at each level it looks for the path directly
// and, failing that, anywhere below. The nearest level with a match decides, and two matches below
// it are an error instead of a silent choice. A path that starts with a dot skips the climb.
Ref<Node> Binder::Resolve(std::string_view path) const {
    if (const Ref<Node> direct = node->FindChild(path)) return direct;
    const Node* searched = nullptr;
    for (Ref<Node> scope = node; scope && !path.starts_with('.'); scope = scope->Parent()) {
        if (const Ref<Node> direct = scope->FindChild(path)) return direct;
        std::vector<Ref<Node>> found;
        Search(*scope, path, searched, found);
        if (found.size() > 1)
            Fail(Format("\"{0}\" could be \"{1}\" or \"{2}\"", path, found[0]->Path(), found[1]->Path()));
        if (!found.empty()) return found.front();
        searched = scope.Get();
    }
    // `Search` starts below each scope, so the root's own name has to be compared here.
    if (node->Root()->Name() == path) return node->Root();
    Fail(Format("no node \"{0}\"", path));
}

std::vector<BoundHandler> Binder::ResolveHandlers(const Json& json) const {
    if (json.IsNull() || json == Json("")) return {};
    if (!json.IsArray()) return {ResolveHandler(Read<std::string>(json), *this)};
    std::vector<BoundHandler> handlers;
    for (const Json& item : json.Items()) {
        // Recursion flattens nested lists, and null or empty entries add nothing. One handler that
        // cannot be resolved throws and so discards the whole list.
        for (BoundHandler& handler : ResolveHandlers(item)) handlers.push_back(std::move(handler));
    }
    return handlers;
}

Object* Remap::Find(const Object* original) const {
    const auto found = std::ranges::find(pairs, original, &std::pair<const Object*, Object*>::first);
    return found == pairs.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    if (found == Types().byType.end()) throw std::logic_error(NameOf(type) + " lacks its ENGINE_REGISTER");
    return found->second;
}

std::string TypeInfo::NameOf(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    // Falls back to the language's own name, because `Of` calls this to report a type that is not
    // registered.
    return found == Types().byType.end() ? type.name() : found->second.name;
}

bool TypeInfo::Register(const std::type_info& type, TypeInfo info) {
    // Registering a type again keeps its first entry and passes the check below; only a second
    // type under the same name yields a different pointer and throws.
    const TypeInfo& stored = Types().byType.try_emplace(type, std::move(info)).first->second;
    if (Types().byName.try_emplace(stored.name, &stored).first->second != &stored) {
        throw std::logic_error("Two classes are registered as " + stored.name);
    }
    return true;
}

void TypeInfo::Read(void* holder, const Json& json, const Binder& binder) const {
    // Shorthand: with main field "text", the JSON "Hi" is read like {"text": "Hi"}. An object is
    // always taken as a set of fields, even if the main field could hold one.
    if (!json.IsObject() && !mainField.empty()) return ReadField(holder, mainField, json, binder);
    Expect(json.IsObject(), "an object of fields", json);
    for (const auto& [field, value] : json.Members()) ReadField(holder, field, value, binder);
}

// `holder` is untyped, so it must be the very pointer that the field's reader expects; for
// components the callers cast to `Object*` first. A field called "note" is skipped without a
// lookup, which leaves room for remarks in the JSON.
void TypeInfo::ReadField(void* holder, std::string_view field, const Json& json, const Binder& binder) const {
    if (field == "note") return;
    const Field* found = FindLast(fields, field);
    if (!found) Binder::Fail(Format("no field \"{0}\"", field));
    try {
        found->read(holder, json, binder);
    } catch (const std::exception& failure) {
        // Nested fields each add their name, as in "outer: inner: expected a number, not true".
        Binder::Fail(Format("{0}: {1}", field, failure.what()));
    }
}

void TypeInfo::Copy(const void* from, void* to, const Remap& remap) const {
    for (const Field& field : fields) {
        if (field.copy) field.copy(from, to, remap);
    }
}

const TypeInfo::Handler* TypeInfo::FindHandler(std::string_view handler) const {
    return FindLast(handlers, handler);
}

void ReadValue(bool& value, const Json& json, const Binder&) {
    Expect(json.IsBool() || json == Json(0) || json == Json(1), "true or false", json);
    value = json.AsBool(json.AsInt() != 0);
}

void ReadValue(int& value, const Json& json, const Binder&) {
    // The two conversions differ when a number does not fit an `int`, so 3000000000 is refused
    // instead of being cut.
    Expect(json.IsInt() && json.AsInt() == json.AsLong(), "a whole number", json);
    value = json.AsInt();
}

void ReadValue(float& value, const Json& json, const Binder&) {
    Expect(json.IsNumber(), "a number", json);
    value = json.AsFloat();
}

void ReadValue(std::string& value, const Json& json, const Binder&) {
    Expect(json.IsString() || json.IsNumber(), "a text", json);
    value = json.ToString();
}

void ReadValue(Vec2& value, const Json& json, const Binder& binder) {
    if (json.IsNumber()) {
        value = {json.AsFloat(), json.AsFloat()};
    } else {
        ReadNumbers(json, 2, {&value.x, &value.y}, binder);
    }
}

void ReadValue(Vec3& value, const Json& json, const Binder& binder) {
    if (json.IsNumber()) {
        value = Vec3::All(json.AsFloat());
    } else {
        ReadNumbers(json, 2, {&value.x, &value.y, &value.z}, binder);
    }
}

void ReadValue(Color& value, const Json& json, const Binder& binder) {
    // Alpha may be left out and then keeps its present value.
    if (json.IsArray()) return ReadNumbers(json, 3, {&value.r, &value.g, &value.b, &value.a}, binder);
    const std::optional<Color> parsed = Color::Parse(json.AsString());
    Expect(parsed.has_value(), "a colour", json);
    value = *parsed;
}

void ReadValue(Rect& value, const Json& json, const Binder& binder) {
    ReadNumbers(json, 4, {&value.x, &value.y, &value.width, &value.height}, binder);
}

void ReadValue(Curve& value, const Json& json, const Binder& binder) {
    value.keys.clear();
    for (const Vec2 key : binder.Read<std::vector<Vec2>>(json)) value.keys.push_back({key.x, key.y});
    Expect(std::ranges::is_sorted(value.keys, {}, &Curve::Key::time), "keys in time order", json);
}

void ReadValue(Template& value, const Json& json, const Binder& binder) {
    value = json.IsNull() ? Template() : Template::Load(binder.Read<std::string>(json));
    // Null means no template, but a path that cannot be loaded is an error.
    Expect(value || json.IsNull(), "an existing template", json);
}

void ReadValue(Json& value, const Json& json, const Binder&) {
    value = json;
}

// The position in `names` is the value: with "Left Center Right", "Right" gives 2, so the names
// must follow the enumerators' order from 0. A whole number is returned as it stands.
int ReadEnum(const Json& json, std::string_view names) {
    if (json.IsInt()) return json.AsInt();
    const std::vector<std::string> known = SplitNonEmpty(names, ' ');
    const auto found = std::ranges::find(known, json.AsString());
    Expect(found != known.end(), known.empty() ? "a whole number" : "one of " + std::string(names), json);
    return static_cast<int>(found - known.begin());
}

// Returns a reference into `json`, which must outlive its use.
const std::vector<Json>& ReadList(const Json& json) {
    Expect(json.IsArray(), "a list", json);
    return json.Items();
}

void ReadArgument(std::string& value, std::string_view text) {
    value = text;
}
void ReadArgument(std::string_view& value, std::string_view text) {
    value = text;
}
void ReadArgument(int& value, std::string_view text) {
    value = ToInt(text);
}
void ReadArgument(float& value, std::string_view text) {
    value = ToFloat(text);
}

void ReadArgument(bool& value, std::string_view text) {
    const std::string word = ToLower(text);
    // "TRUE" and "2" are true, "False" and "0" are false.
    value = word == "true" || (word != "false" && ToInt(word) != 0);
}

}  // namespace engine

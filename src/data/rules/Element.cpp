/*
 * Resolves slash-separated paths over loaded blueprints and tells what is missing on the way. An
 * Element is a file name, a node path and a pointer into the blueprint tree; Find, Children and
 * Search derive new elements from it without copying nodes. Require widens a set of elements by
 * one path segment at a time, then tests the component and child count of those it reached. Follow
 * chains Load and Find, and changes to another template where the path passes a mount.
 */
#include "data/rules/Element.h"

#include <utility>

#include "data/rules/Rows.h"
#include "engine/base/Strings.h"

namespace rules {
namespace {

using engine::Format;
using engine::Json;

// The name asked for comes first and the part's own key second, the order in which Fields builds
// the pair it looks up. Turned round, asking for Button would no longer match a UButton part.
constexpr std::pair<std::string_view, std::string_view> kDerivedClasses[] = {{"Button", "UButton"},
                                                                             {"Text", "MyRichText"}};

/// A node under which the code builds templates. In `pattern`, {0} is the name that the path gives the new child.
struct Mount {
    const char* screen;
    /// The screen's field that holds the node, or else the node's path.
    const char* node;
    // A pattern without {0}, as for LevelUp, gives the same template whatever name the path has
    // for the child.
    const char* pattern;
};

constexpr Mount kMounts[] = {
    {"GameUI", "LevelParent", "UIPrefabs/GameLevel/{0}"},
    {"MenuUI", "mapParent", "UIPrefabs/Map/{0}"},
    {"LevelInfoUI", "itemParent", "UIPrefabs/LevelInfo/{0}"},
    {"LevelUp", "itemParentTran", "UIPrefabs/LevelUpIcon/StuffIcon"},
};

std::vector<Element> RequireChildren(Judge& judge, const Element& parent, const std::string& pattern) {
    if (pattern == "*") return parent.Children();
    std::vector<std::string> names;
    // For Seat{3} the brace is at 4 and the length is 7, so substr(5, 1) reads 3 and the names are
    // Seat1, Seat2 and Seat3. The closing brace must be the last character.
    if (const size_t brace = pattern.find('{'); brace != pattern.npos) {
        const int count = engine::ToInt(pattern.substr(brace + 1, pattern.size() - brace - 2));
        for (int i = 1; i <= count; ++i) names.push_back(pattern.substr(0, brace) + engine::ToText(i));
    } else {
        names = {pattern};
    }
    std::vector<Element> found;
    for (const std::string& name : names) {
        // The place and the words are written only for a line, since the rules that break play run at every start.
        if (Element child = parent.Find(name)) {
            found.push_back(std::move(child));
        } else {
            judge.Tell(parent.Where(), Format("no child \"{0}\"", name));
        }
    }
    return found;
}

}  // namespace

std::vector<Element> Require(Judge& judge, const Element& from, const Need& need) {
    if (!from) return {};
    std::vector<Element> found = {from};
    for (const std::string& pattern : engine::Split(need.path, '/')) {
        // The exchange empties found while the old set lives on in the loop, so children pushed
        // here belong to the next segment only.
        for (const Element& parent : std::exchange(found, {})) {
            for (Element& child : RequireChildren(judge, parent, pattern)) found.push_back(std::move(child));
        }
    }
    for (const Element& element : found) {
        if (!need.component.empty() && !element.Has(need.component))
            judge.Tell(element.Where(), "needs the component " + need.component);
        if (need.childCount >= 0 && std::ssize(element.Children()) != need.childCount)
            judge.Tell(element.Where(), Format("needs exactly {0} children", need.childCount));
    }
    return found;
}

void RequireAll(Judge& judge, const Element& from, std::initializer_list<Need> needs) {
    for (const Need& need : needs) Require(judge, from, need);
}

std::string Numbered(const std::string& stem, int count) {
    return stem + "{" + engine::ToText(count) + "}";
}

// For GameUI/LevelParent/Level1/Stuff/10001, with LevelParent as the holder, Level1 loads
// UIPrefabs/GameLevel/Level1, and Stuff and 10001 are then found inside that template.
Element Follow(const std::string& path) {
    const std::vector<std::string> names = engine::Split(path, '/');
    const Element screen = Element::Load("UIPrefabs/" + names.front());
    const auto mount = std::ranges::find_if(kMounts, [&](const Mount& entry) { return names.front() == entry.screen; });
    Element holder;
    if (mount != std::end(kMounts)) {
        const engine::Json& field = screen.Fields(mount->screen)[mount->node];
        holder = screen.Search(field.IsString() ? field.AsString() : mount->node);
    }
    Element at = screen;
    for (size_t i = 1; i < names.size(); ++i) {
        // Where compares the file as well as the node path, so a node of the same path in a
        // mounted template is not taken for the holder. After a miss, at stays empty to the end of
        // the path.
        const bool isBuilt = holder && at.Where() == holder.Where();
        at = isBuilt ? Element::Load(Format(mount->pattern, names[i])) : at.Find(names[i]);
    }
    return at;
}

Element Element::Load(const std::string& path) {
    Element root;
    root.file = path;
    root.node = engine::Blueprint::Load(path);
    return root;
}

std::string Element::Where() const {
    return path.empty() ? file + ".json" : Format("{0}.json, node \"{1}\"", file, path);
}

// Each name must match a direct child, and of siblings with the same name the first wins.
Element Element::Find(const std::string& relative) const {
    Element found = *this;
    for (const std::string& name : engine::Split(relative, '/')) {
        if (name == ".") continue;
        if (!found.node) return {};
        const auto& children = found.node->children;
        const auto child = std::ranges::find(children, name, &engine::Blueprint::name);
        if (child == children.end()) return {};
        found.node = &*child;
        found.path += (found.path.empty() ? "" : "/") + name;
    }
    return found;
}

Element Element::Search(const std::string& reference) const {
    Element found;
    Walk([&](const Element& element) {
        // Walk cannot be stopped, so this test keeps the first hit, with parents tried before
        // their children.
        if (!found) found = element.Find(reference);
    });
    return found;
}

std::vector<Element> Element::Children() const {
    std::vector<Element> children;
    if (!node) return children;
    for (const engine::Blueprint& blueprint : node->children) {
        Element& child = children.emplace_back(*this);
        child.node = &blueprint;
        child.path += (path.empty() ? "" : "/") + blueprint.name;
    }
    return children;
}

void Element::Walk(const std::function<void(const Element&)>& visit) const {
    if (node) visit(*this);
    for (const Element& child : Children()) child.Walk(visit);
}

const Json& Element::Fields(const std::string& component) const {
    static const Json none;
    for (const engine::Blueprint::Part& part : Components()) {
        const std::pair<std::string_view, std::string_view> pair(component, part.key);
        // The first matching part wins, even if a later one matches too.
        if (part.key == component || rules::Has(kDerivedClasses, pair)) return part.fields;
    }
    return none;
}

const std::vector<engine::Blueprint::Part>& Element::Components() const {
    static const std::vector<engine::Blueprint::Part> none;
    return node ? node->parts : none;
}

}  // namespace rules

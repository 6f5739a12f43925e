#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/rules/Judge.h"
#include "engine/scene/Blueprint.h"

namespace rules {

/// A node of a template, with its inheritance, parameters and repeats worked out. An element may be empty: it then has
/// nothing and fails no rule, so that one missing node or file makes one finding.
class Element {
public:
    Element() = default;

    /// The template's root. Empty when there is none.
    static Element Load(const std::string& path);

    explicit operator bool() const { return node != nullptr; }
    const std::string& File() const { return file; }
    std::string Name() const { return node ? node->name : ""; }
    std::string Where() const;

    /// The node at a relative path; "." is this one.
    Element Find(const std::string& relative) const;
    /// The node that a component's field means by `reference`: here, or else anywhere below.
    Element Search(const std::string& reference) const;
    std::vector<Element> Children() const;
    /// Calls `visit` for this node and all below it.
    void Walk(const std::function<void(const Element&)>& visit) const;

    /// One of the lower-case keys that place the node; null when it is not set.
    engine::Json Setting(const std::string& key) const { return node ? node->settings[key] : engine::Json(); }
    bool IsActive() const { return Setting("active").AsBool(true); }
    /// "Button" and "Text" also match the game's classes that derive from them.
    bool Has(const std::string& component) const { return !Fields(component).IsNull(); }
    /// The fields that the template sets on a component; null when the node has no such component.
    const engine::Json& Fields(const std::string& component) const;
    const std::vector<engine::Blueprint::Part>& Components() const;

private:
    std::string file;
    std::string path;
    const engine::Blueprint* node = nullptr;
};

/// The node of a template that a path from the normal screen root reaches in the running game, such as a lesson's
/// "GameUI/LevelParent/Level1/Stuff/10001": through the screen's template, and through those that the code builds
/// under its nodes. Empty where the path leads to no node.
Element Follow(const std::string& path);

/// A node that the code looks up.
struct Need {
    Need(std::string path, std::string component = {}, int childCount = -1)
        : path(std::move(path)), component(std::move(component)), childCount(childCount) {}
    Need(const char* path) : Need(std::string(path)) {}

    /// "*" stands for every child, and a name that ends in "{3}" for that name with 1, 2 and 3.
    std::string path;
    std::string component;
    /// Exactly so many; -1 for any number.
    int childCount;
};

/// Tells what is missing, and answers the nodes that are there.
std::vector<Element> Require(Judge& judge, const Element& from, const Need& need);
void RequireAll(Judge& judge, const Element& from, std::initializer_list<Need> needs);
/// The need for the children `stem`1 to `stem``count`.
std::string Numbered(const std::string& stem, int count);

}  // namespace rules

#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "check/Report.h"
#include "data/rules/Element.h"

namespace check {

using rules::Element;

/// The templates that stand by themselves: all but those that only serve others to extend.
std::vector<Element> StandaloneTemplates();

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

/// Reports what is missing, and answers the nodes that are there.
std::vector<Element> Require(Report& report, const Element& from, const Need& need);
void RequireAll(Report& report, const Element& from, std::initializer_list<Need> needs);
/// The need for the children `stem`1 to `stem``count`.
std::string Numbered(const std::string& stem, int count);

/// Reports each of the states that the node's animator lacks.
void RequireStates(Report& report, const Element& animated, std::initializer_list<std::string> states);
/// How often a state of the node's animator calls a handler.
int CountEvents(const Element& animated, const std::string& state, const std::string& handler);

/// Calls `visit` for every text in a JSON value, however deep.
void ForEachText(const engine::Json& json, const std::function<void(const std::string&)>& visit);

}  // namespace check

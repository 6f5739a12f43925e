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

using rules::Need;
using rules::Numbered;

/// The game's `rules::Require`, reported.
std::vector<Element> Require(Report& report, const Element& from, const Need& need);
void RequireAll(Report& report, const Element& from, std::initializer_list<Need> needs);

/// Reports each of the states that the node's animator lacks.
void RequireStates(Report& report, const Element& animated, std::initializer_list<std::string> states);
/// How often a state of the node's animator calls a handler.
int CountEvents(const Element& animated, const std::string& state, const std::string& handler);

/// Calls `visit` for every text in a JSON value, however deep.
void ForEachText(const engine::Json& json, const std::function<void(const std::string&)>& visit);

}  // namespace check

/*
 * Picks out the template roots worth checking by themselves and looks into nodes, animator states
 * and JSON texts below them. Nothing is kept between calls: what is wrong goes into the caller's
 * Report, and the elements found are handed back so that further checks can start from them.
 */
#include "check/Element.h"

#include <set>

#include "check/Rows.h"
#include "engine/io/Resources.h"
#include "framework/UContentFaults.h"

namespace check {

using engine::Format;
using engine::Json;

std::vector<Element> StandaloneTemplates() {
    const std::vector<std::string> paths = UContentFaults::Templates();
    std::set<std::string> extended;
    // All files are read before any is left out, because a template may be extended by one that
    // comes later in the list.
    for (const std::string& path : paths) extended.merge(engine::Blueprint::Extended(ReadJson(path)));

    std::vector<Element> roots;
    for (const std::string& path : paths) {
        if (extended.contains(path) || (path.starts_with("Widgets/") && ReadJson(path).Has("params"))) continue;
        if (const Element root = Element::Load(path)) roots.push_back(root);
    }
    return roots;
}

std::vector<Element> Require(Report& report, const Element& from, const Need& need) {
    // The judge only gathers lines; passing them through Report::Add afterwards drops those
    // already reported.
    rules::Judge judge(rules::Judge::Scope::Declare);
    std::vector<Element> found = rules::Require(judge, from, need);
    for (const std::string& line : judge.Lines()) report.Add(line);
    return found;
}

void RequireAll(Report& report, const Element& from, std::initializer_list<Need> needs) {
    for (const Need& need : needs) Require(report, from, need);
}

void RequireStates(Report& report, const Element& animated, std::initializer_list<std::string> states) {
    // A missing node gives no findings here, rather than one for each state.
    if (!animated) return;
    for (const std::string& state : states) {
        report.Expect(animated.Fields("Animator")["states"].Has(state), animated.Where(),
                      Format("no animator state \"{0}\"", state));
    }
}

int CountEvents(const Element& animated, const std::string& state, const std::string& handler) {
    // The handler is an event's second item. The size test passes over shorter events before index
    // 1 is read.
    const auto calls = [&](const Json& event) { return event.Items().size() > 1 && event.Items()[1] == Json(handler); };
    return static_cast<int>(
        std::ranges::count_if(animated.Fields("Animator")["states"][state]["events"].Items(), calls));
}

void ForEachText(const Json& json, const std::function<void(const std::string&)>& visit) {
    if (json.IsString()) visit(json.AsString());
    for (const Json& item : json.Items()) ForEachText(item, visit);
    for (const Json::Member& member : json.Members()) ForEachText(member.second, visit);
}

}  // namespace check

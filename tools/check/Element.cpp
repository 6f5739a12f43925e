#include "check/Element.h"

#include <set>
#include <utility>

#include "check/Rows.h"
#include "engine/io/Resources.h"
#include "framework/UContentFaults.h"

namespace check {
namespace {

using engine::Format;
using engine::Json;

std::vector<Element> RequireChildren(Report& report, const Element& parent, const std::string& pattern) {
    if (pattern == "*") return parent.Children();
    std::vector<std::string> names;
    if (const size_t brace = pattern.find('{'); brace != pattern.npos) {
        const int count = engine::ToInt(pattern.substr(brace + 1, pattern.size() - brace - 2));
        for (int i = 1; i <= count; ++i) names.push_back(pattern.substr(0, brace) + engine::ToText(i));
    } else {
        names = {pattern};
    }
    std::vector<Element> found;
    for (const std::string& name : names) {
        const Element child = parent.Find(name);
        if (report.Expect(bool(child), parent.Where(), Format("no child \"{0}\"", name))) found.push_back(child);
    }
    return found;
}

}  // namespace

std::vector<Element> StandaloneTemplates() {
    const std::vector<std::string> paths = UContentFaults::Templates();
    std::set<std::string> extended;
    for (const std::string& path : paths) extended.merge(engine::Blueprint::Extended(ReadJson(path)));

    std::vector<Element> roots;
    for (const std::string& path : paths) {
        if (extended.contains(path) || (path.starts_with("Widgets/") && ReadJson(path).Has("params"))) continue;
        if (const Element root = Element::Load(path)) roots.push_back(root);
    }
    return roots;
}

std::vector<Element> Require(Report& report, const Element& from, const Need& need) {
    if (!from) return {};
    std::vector<Element> found = {from};
    for (const std::string& pattern : engine::Split(need.path, '/')) {
        for (const Element& parent : std::exchange(found, {})) {
            for (const Element& child : RequireChildren(report, parent, pattern)) found.push_back(child);
        }
    }
    for (const Element& element : found) {
        report.Expect(need.component.empty() || element.Has(need.component), element.Where(),
                      "needs the component " + need.component);
        report.Expect(need.childCount < 0 || std::ssize(element.Children()) == need.childCount, element.Where(),
                      Format("needs exactly {0} children", need.childCount));
    }
    return found;
}

void RequireAll(Report& report, const Element& from, std::initializer_list<Need> needs) {
    for (const Need& need : needs) Require(report, from, need);
}

std::string Numbered(const std::string& stem, int count) {
    return stem + "{" + engine::ToText(count) + "}";
}

void RequireStates(Report& report, const Element& animated, std::initializer_list<std::string> states) {
    if (!animated) return;
    for (const std::string& state : states) {
        report.Expect(animated.Fields("Animator")["states"].Has(state), animated.Where(),
                      Format("no animator state \"{0}\"", state));
    }
}

int CountEvents(const Element& animated, const std::string& state, const std::string& handler) {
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

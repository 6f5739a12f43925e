// What the tutorial's and the soft guide's steps point at in the screens, and the captions that they set in colour.
// How the steps and lines lead from one to the next is the game's own rule (`TableRules`). docs/guidance.md explains
// them.

#include <map>

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/records/UDataGuide.h"
#include "data/records/UDataOptionalGuide.h"
#include "engine/io/Resources.h"
#include "framework/UDataManager.h"

namespace check {
namespace {

using engine::Format;
using Step = UDataGuide;

/// The language that the tables are written in.
constexpr const char* kTablesLanguage = "en";

// Paths

/// A node under which the code builds templates. In `pattern`, {0} is the name that the path gives the new child.
struct Mount {
    const char* screen;
    /// The screen's field that holds the node, or else the node's path.
    const char* node;
    const char* pattern;
};

constexpr Mount kMounts[] = {
    {"GameUI", "LevelParent", "UIPrefabs/GameLevel/{0}"},
    {"MenuUI", "mapParent", "UIPrefabs/Map/{0}"},
    {"LevelInfoUI", "itemParent", "UIPrefabs/LevelInfo/{0}"},
    {"LevelUp", "itemParentTran", "UIPrefabs/LevelUpIcon/StuffIcon"},
};

/// The node that a path from the normal screen root reaches in the running game.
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
        const bool isBuilt = holder && at.Where() == holder.Where();
        at = isBuilt ? Element::Load(Format(mount->pattern, names[i])) : at.Find(names[i]);
    }
    return at;
}

bool Leads(const std::string& path) {
    return path.empty() || Follow(path);
}

bool TapsAButton(const Step& step) {
    const Element lifted = Follow(step.selectTran);
    return step.guideType < 2 || !lifted || lifted.Find(step.clickBtn.empty() ? "." : step.clickBtn).Has("Button");
}

void CheckSteps(Report& report) {
    CheckRows<Step>(
        report,
        {
            {"selectTran leads to no node", [](const Step& s) { return Leads(s.selectTran); }},
            {"targetPath leads to no node", [](const Step& s) { return Leads(s.targetPath); }},
            {"selectTran and clickBtn lead to no button", TapsAButton},
            {"a lifted element with a Canvas of its own stays under the overlay",
             [](const Step& s) { return !Follow(s.selectTran).Has("Canvas") && !Follow(s.targetPath).Has("Canvas"); }},
        });
    CheckRows<UDataOptionalGuide>(
        report, {
                    {"path leads to no node", [](const UDataOptionalGuide& s) { return bool(Follow(s.path)); }},
                });
}

// Captions

/// The language key of the caption on the button that a step lifts; empty when it lifts no button with words.
std::string CaptionKey(const Step& step) {
    const Element lifted = Follow(step.selectTran);
    if (!lifted || !lifted.Has("Button")) return {};
    std::string key;
    lifted.Walk([&](const Element& node) {
        if (key.empty() && node.Has("ULanguageItem")) key = node.Fields("ULanguageItem")["key"].AsString();
    });
    return key;
}

/// What a line sets in colour.
std::vector<std::string> Highlights(const std::string& text) {
    std::vector<std::string> parts;
    for (size_t at = text.find("<color="); at != std::string::npos; at = text.find("<color=", at)) {
        const size_t start = text.find('>', at);
        const size_t end = start == std::string::npos ? start : text.find("</color>", start);
        if (end == std::string::npos) break;
        parts.push_back(text.substr(start + 1, end - start - 1));
        at = end;
    }
    return parts;
}

bool SameWords(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The steps' texts in a language, by row id.
std::map<int, std::string> StepTexts(const std::string& code) {
    std::map<int, std::string> texts;
    if (code == kTablesLanguage) {
        for (const Step* step : Rows<Step>()) texts[step->id] = step->describe;
        return texts;
    }
    const std::string path = UDataManager::TextsFile(Step::TableName, code);
    if (!engine::Resources::Exists(path, "json")) return texts;
    const engine::Json rows = ReadJson(path);
    for (const engine::Json& row : rows.Items()) texts[row["id"].AsInt()] = row["describe"].AsString();
    return texts;
}

/// A player is told what to tap in words, and finds the button by them: a step that lifts a button with a caption
/// sets that caption in colour, in every language.
void CheckCaptions(Report& report) {
    for (const std::string& code : engine::Resources::List("Language", "txt")) {
        const Language language = Language::Load(code);
        const std::map<int, std::string> texts = StepTexts(code);
        for (const Step* step : Rows<Step>()) {
            const std::string key = CaptionKey(*step);
            const Language::Entry* caption = key.empty() ? nullptr : language.Find(key);
            const auto text = texts.find(step->id);
            if (!caption || text == texts.end() || text->second.empty()) continue;
            const auto names = [&](const std::string& part) { return SameWords(part, caption->text); };
            report.Expect(Any(Highlights(text->second), names), Where(*step),
                          Format("lifts the button \"{0}\", so its {1} text must set that caption in colour",
                                 caption->text, code));
        }
    }
}

}  // namespace

void CheckGuidance(Report& report) {
    CheckSteps(report);
    CheckCaptions(report);
}

}  // namespace check

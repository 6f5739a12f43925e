// The captions that the tutorial's steps set in colour. How the steps and lines lead from one to the next, and what
// they point at in the screens, is the game's own rule (`TableRules`). docs/guidance.md explains them.

#include <map>

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/records/UDataGuide.h"
#include "engine/io/Resources.h"
#include "framework/UDataManager.h"

namespace check {
namespace {

using engine::Format;
using rules::Follow;
using Step = UDataGuide;

/// The language that the tables are written in.
constexpr const char* kTablesLanguage = "en";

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
    CheckCaptions(report);
}

}  // namespace check

// The language files, and the texts that tables and templates show as written.

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Utf8.h"
#include "engine/io/Resources.h"
#include "uikit/MyRichText.h"

namespace check {
namespace {

using engine::Format;
using engine::Json;

enum class Script { Any, Latin };

constexpr std::pair<const char*, const char*> kShownColumns[] = {
    {"UDataChapter", "name"},           {"UDataCollect", "name info"},   {"UDataEndLessLevel", "name"},
    {"UDataFood", "name foodDescribe"}, {"UDataGuide", "describe"},      {"UDataItem", "name describe"},
    {"UDataRole", "name describe"},     {"UDataShop", "name"},           {"UDataSkill", "name describe"},
    {"UDataStage", "name itemDes"},     {"UDataStory", "name describe"}, {"UDataStuff", "name"},
};

/// With its punctuation and the full-width forms.
bool IsChinese(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

size_t Occurrences(const std::string& text, std::string_view part) {
    return engine::Split(text, part).size() - 1;
}

void CheckShown(Report& report, const std::string& where, const std::string& text, Script script) {
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view before = rest;
        const char32_t code = engine::Utf8::TakeFirst(rest);
        report.Expect(code == '\n' || engine::Fonts::Shared().HasGlyph(code), where,
                      Format("no font has \"{0}\"", before.substr(0, before.size() - rest.size())));
        report.Expect(script == Script::Any || !IsChinese(code), where, "Chinese in an English text");
    }
    for (const std::string tag : {"color", "size"}) {
        report.Expect(Occurrences(text, "<" + tag + "=") == Occurrences(text, "</" + tag + ">"), where,
                      Format("the <{0}> tags are not closed in pairs", tag));
    }
    if (!engine::Contains(text, "<quad")) return;
    const std::vector<QuadProperty> pictures = MyRichText::GetRegexMatchVal(text);
    report.Expect(pictures.size() == Occurrences(text, "<quad"), where,
                  "a picture is written exactly like <quad emoji=NAME size=40 width=1.5 downOffset=0/>");
    for (const QuadProperty& picture : pictures) report.ExpectExists(Kind::Sprite, picture.imgName, where);
}

void CheckLanguage(Report& report, const std::string& code) {
    const Language language = Language::Load(code);
    const Language& reference = Language::Reference();
    for (const Language::Entry& entry : language.entries) {
        if (!report.Expect(!entry.key.empty() && !entry.text.empty(), entry.where, "is not key=text")) continue;
        report.Expect(language.Find(entry.key) == &entry, entry.where, Format("repeats the key \"{0}\"", entry.key));
        CheckShown(report, entry.where, entry.text, code == "en" ? Script::Latin : Script::Any);
        const Language::Entry* original = reference.Find(entry.key);
        if (!report.Expect(original, entry.where, Format("{0} has no key \"{1}\"", reference.file, entry.key)))
            continue;
        // The buy dialog offers its price in two wordings, and each language picks one.
        report.Expect(entry.key == "BuyPrice" || Placeholders(entry.text) == Placeholders(original->text), entry.where,
                      "the placeholders differ from " + reference.file);
    }
    for (const Language::Entry& entry : reference.entries) {
        report.Expect(entry.key.empty() || language.Find(entry.key), language.file,
                      Format("no key \"{0}\"", entry.key));
    }
}

}  // namespace

void CheckTexts(Report& report) {
    for (const std::string& code : engine::Resources::List("Language", "txt")) CheckLanguage(report, code);
    for (const auto& [table, columns] : kShownColumns) {
        const Json rows = ReadJson(std::string("CFG/") + table);
        for (const Json& row : rows.Items()) {
            for (const std::string& column : engine::Split(columns, ' ')) {
                CheckShown(report, RowPlace(table, row["id"].AsInt()) + ", " + column, row[column].AsString(),
                           Script::Latin);
            }
        }
    }
    for (const Element& root : Element::Standalone()) {
        root.Walk([&](const Element& node) {
            CheckShown(report, node.Where(), node.Fields("Text")["text"].AsString(), Script::Latin);
        });
    }
}

}  // namespace check

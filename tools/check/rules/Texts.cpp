// The language files, the tables' texts in every language, and the texts that templates show as written.

#include <algorithm>
#include <map>

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Utf8.h"
#include "engine/io/Resources.h"
#include "framework/UDataManager.h"
#include "framework/language/ULanguageManager.h"
#include "uikit/MyRichText.h"

namespace check {
namespace {

using engine::Format;
using engine::Json;

enum class Script { Any, Latin };

/// The language that the tables are written in.
constexpr const char* kTablesLanguage = "en";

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

/// Whether it has two Latin letters in a row.
bool HasWord(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return std::ranges::adjacent_find(text, [&](char a, char b) { return letter(a) && letter(b); }) != text.end();
}

/// The pictures of a rich text, in order.
std::vector<std::string> Pictures(const std::string& text) {
    std::vector<std::string> names;
    for (const QuadProperty& picture : MyRichText::GetRegexMatchVal(text)) names.push_back(picture.imgName);
    return names;
}

/// A language's file of texts for a table: a text for every text that the table writes, and nothing else.
void CheckTableTexts(Report& report, const std::string& table, const std::string& code) {
    const std::vector<std::string_view> columns = UDataBase::TextColumns(table);
    const std::string path = UDataManager::TextsFile(table, code);
    const std::string file = path + ".json";
    const Json rows = ReadJson("CFG/" + table);
    const Json texts = ReadJson(path);
    if (!engine::Resources::Exists(path, "json")) {
        const bool writesNone = All(rows.Items(), [&](const Json& row) {
            return All(columns, [&](std::string_view column) { return row[column].AsString().empty(); });
        });
        report.Expect(writesNone, file, "is missing, so the table's texts show in English");
        return;
    }
    if (const auto failure = UDataManager::TextsFailure(table, code)) return report.Add(*failure);

    std::map<int, const Json*> textsOfRow;
    for (const Json& own : texts.Items()) {
        const int id = own["id"].AsInt();
        const std::string where = Format("{0}, row {1}", file, id);
        if (!report.Expect(own["id"].IsInt(), file, "a row without an id: " + own.Dump())) continue;
        report.Expect(textsOfRow.emplace(id, &own).second, where, "is given twice");
        const Json* original = nullptr;
        for (const Json& row : rows.Items()) {
            if (row["id"].AsInt() == id) original = &row;
        }
        if (!report.Expect(original, where, TableFile(table) + " has no such row")) continue;
        for (const auto& [column, text] : own.Members()) {
            if (column == "id") continue;
            const std::string place = where + ", " + column;
            if (!report.Expect(Has(columns, column), place, "is no text column of " + table)) continue;
            const std::string& english = (*original)[column].AsString();
            if (!report.Expect(!english.empty(), place, "the table has no text here")) continue;
            if (!report.Expect(text.IsString() && !text.AsString().empty(), place, "is not a text")) continue;
            CheckShown(report, place, text.AsString(), Script::Any);
            report.Expect(Placeholders(text.AsString()) == Placeholders(english), place,
                          "the placeholders differ from " + TableFile(table));
            report.Expect(Pictures(text.AsString()) == Pictures(english), place,
                          "the pictures differ from " + TableFile(table));
        }
    }
    for (const Json& row : rows.Items()) {
        const int id = row["id"].AsInt();
        const auto own = textsOfRow.find(id);
        for (const std::string_view column : columns) {
            report.Expect(row[column].AsString().empty() || (own != textsOfRow.end() && own->second->Has(column)),
                          Format("{0}, row {1}", file, id), Format("no text for \"{0}\"", column));
        }
    }
}

}  // namespace

void CheckTexts(Report& report) {
    const std::vector<std::string> codes = engine::Resources::List("Language", "txt");
    for (const std::string& code : codes) CheckLanguage(report, code);
    for (const std::string& table : TableNames()) {
        const std::vector<std::string_view> columns = UDataBase::TextColumns(table);
        const Json rows = ReadJson("CFG/" + table);
        for (const Json& row : rows.Items()) {
            for (const std::string_view column : columns) {
                CheckShown(report, Format("{0}, {1}", RowPlace(table, row["id"].AsInt()), column),
                           row[column].AsString(), Script::Latin);
            }
        }
        for (const std::string& code : codes) {
            if (code != kTablesLanguage && !columns.empty()) CheckTableTexts(report, table, code);
        }
    }
    for (const std::string& folder : engine::Resources::ListFolders("Language")) {
        const std::string where = ULanguageManager::FOLDER + folder;
        if (!report.Expect(Has(codes, folder) && folder != kTablesLanguage, where,
                           Format("no language but {0} has texts for the tables", engine::Join(codes, ", "))))
            continue;
        for (const std::string& table : engine::Resources::List(where, "json")) {
            report.Expect(!UDataBase::TextColumns(table).empty(), where + "/" + table + ".json",
                          "no table of this name has text columns");
        }
    }
    for (const Element& root : Element::Standalone()) {
        root.Walk([&](const Element& node) {
            const std::string& text = node.Fields("Text")["text"].AsString();
            CheckShown(report, node.Where(), text, Script::Latin);
            // A word written here shows in every language. (Code translates a text that is a language key.)
            report.Expect(!HasWord(text) || Language::Reference().Find(text), node.Where(),
                          Format("\"{0}\" shows in every language: give the label a language key", text));
        });
    }
}

}  // namespace check

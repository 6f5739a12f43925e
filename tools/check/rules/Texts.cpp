// The language files, the tables' texts in every language, and the texts that templates show as written.

#include <algorithm>
#include <map>
#include <set>

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "engine/core/Slots.h"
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

enum class Script { Any, Latin, Chinese };

/// The language that the tables are written in.
constexpr const char* kTablesLanguage = "en";
/// The words that a Chinese text keeps in Latin letters, each with the reason.
constexpr const char* kKeptLatin = "Language/KeptLatin";

Script ScriptOf(const std::string& code) {
    if (code == kTablesLanguage) return Script::Latin;
    return code.starts_with("zh") ? Script::Chinese : Script::Any;
}

const std::set<std::string>& KeptLatin() {
    struct Words {
        std::set<std::string> words = [] {
            std::set<std::string> words;
            const Json list = ReadJson(kKeptLatin);
            for (const auto& [word, reason] : list.Members()) words.insert(word);
            return words;
        }();
    };
    return engine::Slot<Words>().words;
}

bool IsLatinLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

/// A rich text without its tags, and with its line breaks.
std::string WithoutTags(const std::string& text) {
    std::string readable = engine::Replace(text, ULanguageManager::NEWLINESTR, "\n");
    for (size_t open = readable.find('<'); open != readable.npos; open = readable.find('<', open)) {
        const size_t close = readable.find('>', open);
        readable.erase(open, close == readable.npos ? close : close - open + 1);
    }
    return readable;
}

/// The runs of two or more Latin letters that the player reads.
std::vector<std::string> LatinWords(const std::string& text) {
    std::vector<std::string> words;
    const std::string readable = WithoutTags(text);
    for (auto at = readable.begin(); at != readable.end();) {
        const auto end = std::find_if_not(at, readable.end(), IsLatinLetter);
        if (end - at >= 2) words.emplace_back(at, end);
        at = end == at ? end + 1 : end;
    }
    return words;
}

/// Whether a text that is not empty shows nothing but space. A placeholder or a picture shows something.
bool IsBlank(const std::string& text) {
    if (text.empty() || engine::Contains(text, "<quad")) return false;
    const std::string shown = WithoutTags(text);
    for (std::string_view rest = shown; !rest.empty();) {
        const char32_t code = engine::Utf8::TakeFirst(rest);
        if (!Has(std::u32string_view(U" \t\r\n\u00A0\u3000"), code)) return false;
    }
    return true;
}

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
        const std::string_view character = before.substr(0, before.size() - rest.size());
        // The text ends at a NUL where it is drawn, and a malformed character draws as a box.
        if (!report.Expect(code != 0, where, "holds a NUL character") ||
            !report.Expect(code != U'\uFFFD' || character == "\uFFFD", where, "holds bytes that are not UTF-8"))
            continue;
        report.Expect(code == '\n' || engine::Fonts::Shared().HasGlyph(code), where,
                      Format("no font has \"{0}\"", character));
        report.Expect(script != Script::Latin || !IsChinese(code), where, "Chinese in an English text");
    }
    report.Expect(!IsBlank(text), where, "the text is blank");
    if (script == Script::Chinese) {
        std::vector<std::string> english;
        for (const std::string& word : LatinWords(text)) {
            if (!KeptLatin().contains(word) && !Has(english, '"' + word + '"')) english.push_back('"' + word + '"');
        }
        report.Expect(english.empty(), where,
                      Format("{0} {1} in Latin letters; a word that must stay so is listed in {2}.json",
                             engine::Join(english, ", "), english.size() == 1 ? "is" : "are", kKeptLatin));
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
        CheckShown(report, entry.where, entry.text, ScriptOf(code));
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
    const std::vector<WrittenRow> rows = WrittenRows(table);
    const Json texts = ReadJson(path);
    if (!engine::Resources::Exists(path, "json")) {
        const bool writesNone = All(rows, [&](const WrittenRow& row) {
            return All(columns, [&](std::string_view column) { return row.cells[column].AsString().empty(); });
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
        for (const WrittenRow& row : rows) {
            if (row.id == id) original = &row.cells;
        }
        if (!report.Expect(original, where, TableFile(table) + " has no such row")) continue;
        for (const auto& [column, text] : own.Members()) {
            if (column == "id") continue;
            const std::string place = where + ", " + column;
            if (!report.Expect(Has(columns, column), place, "is no text column of " + table)) continue;
            const std::string& english = (*original)[column].AsString();
            if (!report.Expect(!english.empty(), place, "the table has no text here")) continue;
            if (!report.Expect(text.IsString() && !text.AsString().empty(), place, "is not a text")) continue;
            CheckShown(report, place, text.AsString(), ScriptOf(code));
            report.Expect(Placeholders(text.AsString()) == Placeholders(english), place,
                          "the placeholders differ from " + TableFile(table));
            report.Expect(Pictures(text.AsString()) == Pictures(english), place,
                          "the pictures differ from " + TableFile(table));
        }
    }
    for (const WrittenRow& row : rows) {
        const auto own = textsOfRow.find(row.id);
        for (const std::string_view column : columns) {
            report.Expect(row.cells[column].AsString().empty() || (own != textsOfRow.end() && own->second->Has(column)),
                          Format("{0}, row {1}", file, row.id), Format("no text for \"{0}\"", column));
        }
    }
}

}  // namespace

void CheckTexts(Report& report) {
    const std::vector<std::string> codes = engine::Resources::List("Language", "txt");
    for (const std::string& code : codes) CheckLanguage(report, code);
    report.Expect(ReadJson(kKeptLatin).IsObject(), std::string(kKeptLatin) + ".json",
                  "must be an object of the words and why each stays in Latin letters");
    for (const std::string& table : TableNames()) {
        const std::vector<std::string_view> columns = UDataBase::TextColumns(table);
        for (const WrittenRow& row : WrittenRows(table)) {
            for (const std::string_view column : columns) {
                CheckShown(report, Format("{0}, {1}", RowPlace(table, row.id), column), row.cells[column].AsString(),
                           Script::Latin);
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
    for (const Element& root : StandaloneTemplates()) {
        root.Walk([&](const Element& node) {
            const std::string& text = node.Fields("Text")["text"].AsString();
            CheckShown(report, node.Where(), text, Script::Latin);
            // A word written here shows in every language. (Code translates a text that is a language key.)
            report.Expect(LatinWords(text).empty() || Language::Reference().Find(text), node.Where(),
                          Format("\"{0}\" shows in every language: give the label a language key", text));
        });
    }
}

}  // namespace check

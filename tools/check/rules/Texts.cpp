// The language files, the tables' files of texts as they are written, and the texts that templates show as written. The
// rows' texts are the game's rules (topic "texts").

#include <set>

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/rules/Texts.h"
#include "engine/io/Resources.h"
#include "framework/UDataManager.h"
#include "framework/language/ULanguageManager.h"

namespace check {
namespace {

using engine::Format;
using engine::Json;
using rules::kKeptLatin;
using rules::kTablesLanguage;
using rules::LatinWords;
using rules::Script;
using rules::ScriptOf;

void CheckShown(Report& report, const std::string& where, const std::string& text, Script script) {
    for (const std::string& words : rules::ShownFaults(text, script)) report.Add(where, words);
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

/// A language's file of texts for a table as it is written: one that does not parse, which the start refuses, and what
/// the loader passes over, a row without an id and an id given twice, of which it lays only the first.
void CheckTableTexts(Report& report, const std::string& table, const std::string& code) {
    const std::string path = UDataManager::TextsFile(table, code);
    if (const auto failure = UDataManager::TextsFailure(table, code)) return report.Add(*failure);
    const std::string file = path + ".json";
    const Json texts = ReadJson(path);
    std::set<int> ids;
    for (const Json& own : texts.Items()) {
        if (!report.Expect(own["id"].IsInt(), file, "a row without an id: " + own.Dump())) continue;
        report.Expect(ids.insert(own["id"].AsInt()).second, Format("{0}, row {1}", file, own["id"].AsInt()),
                      "is given twice");
    }
}

}  // namespace

void CheckTexts(Report& report) {
    const std::vector<std::string> codes = engine::Resources::List("Language", "txt");
    for (const std::string& code : codes) CheckLanguage(report, code);
    report.Expect(ReadJson(kKeptLatin).IsObject(), std::string(kKeptLatin) + ".json",
                  "must be an object of the words and why each stays in Latin letters");
    for (const std::string& table : TableNames()) {
        if (UDataBase::TextColumns(table).empty()) continue;
        for (const std::string& code : codes) {
            if (code != kTablesLanguage) CheckTableTexts(report, table, code);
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

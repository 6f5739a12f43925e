// The rows' texts as the player reads them: in English as the loader reads them from the table, and in every other
// language as it lays that language's file over the rows. A text drawn amiss or shown in English cannot stop play, so
// every rule here is the check's alone.

#include "data/rules/Texts.h"

#include <algorithm>
#include <map>

#include "data/rules/Rows.h"
#include "data/rules/Topics.h"
#include "engine/core/Slots.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Utf8.h"
#include "engine/io/Resources.h"
#include "framework/language/ULanguageManager.h"
#include "uikit/MyRichText.h"

namespace rules {
namespace {

using engine::Format;
using engine::Json;

constexpr Effect kLook = CheckAlone(
    "a text's look: a glyph that no font has draws as a box, and a tag or a picture written amiss as letters");
constexpr Effect kEnglish = CheckAlone("a text that is not translated shows in English, or blank, and play goes on");
constexpr Effect kUnseen = CheckAlone("a text for a row or a column that the table does not show is never seen");
constexpr Effect kDiffers =
    CheckAlone("a translation with other placeholders or pictures only shows other words or pictures than the English");

// Only the member names of the JSON object are taken; the reasons beside them are not read. A list
// that does not parse as an object leaves the set empty, and then each run of Latin letters in a
// Chinese text is told.
const std::set<std::string>& KeptLatin() {
    struct Words {
        std::set<std::string> words = [] {
            std::set<std::string> words;
            const std::optional<Json> list = Json::Parse(engine::Resources::ReadText(kKeptLatin, "json").value_or(""));
            if (list && list->IsObject()) {
                for (const auto& [word, reason] : list->Members()) words.insert(word);
            }
            return words;
        }();
    };
    return engine::Slot<Words>().words;
}

// Plain ASCII letters only. The bytes of a longer UTF-8 character lie outside both ranges, so a
// text can be walked byte by byte, and "café" yields "caf".
bool IsLatinLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

/// A rich text without its tags, and with its line breaks.
std::string WithoutTags(const std::string& text) {
    // Replaced first, so that the marker's own characters count neither as a word in `LatinWords`
    // nor as something shown in `IsBlank`.
    std::string readable = engine::Replace(text, ULanguageManager::NEWLINESTR, "\n");
    for (size_t open = readable.find('<'); open != readable.npos; open = readable.find('<', open)) {
        const size_t close = readable.find('>', open);
        // The search goes on from `open`, because the rest of the text has moved up to it: "a<b>c"
        // loses three characters from 1 on and becomes "ac". A "<" that is never closed takes
        // everything after it along.
        readable.erase(open, close == readable.npos ? close : close - open + 1);
    }
    return readable;
}

/// Whether a text that is not empty shows nothing but space. A placeholder or a picture shows something.
bool IsBlank(const std::string& text) {
    // An empty text means that there is none, which is no blank. Pictures are looked for before
    // the tags go, since `WithoutTags` would remove them too.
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
    // The first range takes in the ideographs and marks such as U+3002, the full stop; the second
    // the full-width forms, such as the comma U+FF0C.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// A text with n occurrences is cut into n + 1 parts: "a<quad b<quad c" gives three parts, so 2.
size_t Occurrences(const std::string& text, std::string_view part) {
    return engine::Split(text, part).size() - 1;
}

/// The pictures of a rich text, in order.
std::vector<std::string> Pictures(const std::string& text) {
    // Holds only what the game's own pattern matches. A picture written amiss is absent here,
    // which `ShownFaults` notices by the count.
    std::vector<std::string> names;
    for (const QuadProperty& picture : MyRichText::GetRegexMatchVal(text)) names.push_back(picture.imgName);
    return names;
}

void TellShown(Judge& judge, const std::string& where, const std::string& text, Script script) {
    for (const std::string& words : ShownFaults(text, script)) judge.Tell(where, words);
}

/// Declares the rules of one effect, and answers whether they are to be tried now.
bool Tries(Judge& judge, const Effect& effect, std::initializer_list<std::string_view> words) {
    bool tried = false;
    // `judge.Tries` stands before the `||` so that it runs for every rule. The other way round,
    // the first rule to be tried would keep those after it from being declared.
    for (const std::string_view rule : words) tried = judge.Tries(effect, rule) || tried;
    return tried;
}

// One flag for each effect, not for each rule: if one rule of an effect is tried, all of that
// effect are worked out. `CheckTexts` fills the fields by position, so their order must match
// there.
struct Tried {
    bool look, english, unseen, differs;
};

/// A language's texts for a table: one for every text that the table shows, with its placeholders and pictures, and
/// nothing else.
void CheckTranslations(Judge& judge, const Tried& tried, const std::string& table, const std::string& code) {
    const std::vector<std::string_view> columns = UDataBase::TextColumns(table);
    // One map from row id to text for each column, in the order of `columns`, so that an index
    // holds for both. `front()` needs at least one column, which `CheckTexts` sees to, and
    // `at(id)` needs every map to hold the ids of the first.
    std::vector<std::map<int, std::string>> english;
    for (const std::string_view column : columns) english.push_back(UDataManager::TableTexts(table, column));
    const std::string path = UDataManager::TextsFile(table, code);
    const std::string file = path + ".json";
    if (!engine::Resources::Exists(path, "json")) {
        // A table whose text cells are all empty needs no file. Otherwise the missing file is told
        // once, rather than once for every row.
        const bool showsNone = All(english, [](const auto& texts) {
            return All(texts, [](const auto& text) { return text.second.empty(); });
        });
        if (tried.english) judge.Expect(showsNone, file, "is missing, so the table's texts show in English");
        return;
    }
    // The start refuses a file that does not parse.
    if (UDataManager::TextsFailure(table, code)) return;

    const std::map<int, Json> translated = UDataManager::TextRows(table, code);
    for (const auto& [id, own] : translated) {
        const std::string where = Format("{0}, row {1}", file, id);
        if (!english.front().contains(id)) {
            if (tried.unseen) judge.Tell(where, TableFile(table) + " has no such row");
            continue;
        }
        for (const auto& [column, text] : own.Members()) {
            // The row's key, which would otherwise be told as no text column.
            if (column == "id") continue;
            const std::string place = where + ", " + column;
            const auto at = std::ranges::find(columns, column);
            if (at == columns.end()) {
                if (tried.unseen) judge.Tell(place, "is no text column of " + table);
                continue;
            }
            const std::string& original = english[at - columns.begin()].at(id);
            if (original.empty()) {
                if (tried.unseen) judge.Tell(place, "the table has no text here");
                continue;
            }
            // Told here alone: the loop at the end asks only whether the column is present, so it
            // does not report the same cell again.
            if (!text.IsString() || text.AsString().empty()) {
                if (tried.english) judge.Tell(place, "is not a text");
                continue;
            }
            if (tried.look) TellShown(judge, place, text.AsString(), ScriptOf(code));
            if (!tried.differs) continue;
            // Placeholders are compared as sets, so "{1} of {0}" agrees with "{0}: {1}", and a
            // repeated one counts once. Pictures are compared as lists, so their order and number
            // matter too.
            judge.Expect(Placeholders(text.AsString()) == Placeholders(original), place,
                         "the placeholders differ from " + TableFile(table));
            judge.Expect(Pictures(text.AsString()) == Pictures(original), place,
                         "the pictures differ from " + TableFile(table));
        }
    }
    if (!tried.english) return;
    // The opposite direction, from the table to the file: the loop above sees only what the file
    // has. A row that the file lacks gets a line for each column that has an English text.
    for (const auto& [id, first] : english.front()) {
        const auto own = translated.find(id);
        for (size_t column = 0; column < columns.size(); ++column) {
            judge.Expect(
                english[column].at(id).empty() || (own != translated.end() && own->second.Has(columns[column])),
                Format("{0}, row {1}", file, id), Format("no text for \"{0}\"", columns[column]));
        }
    }
}

}  // namespace

// `Any` is held to neither the rule against Chinese characters nor the one against Latin words. A
// code such as "zh-CN" counts as Chinese by its first two letters.
Script ScriptOf(const std::string& code) {
    if (code == kTablesLanguage) return Script::Latin;
    return code.starts_with("zh") ? Script::Chinese : Script::Any;
}

std::vector<std::string> ShownFaults(const std::string& text, Script script) {
    std::vector<std::string> faults;
    // Answers the condition again, so that a failed check can also end the work on a character.
    const auto expect = [&](bool holds, std::string words) {
        if (!holds) faults.push_back(std::move(words));
        return holds;
    };
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view before = rest;
        const char32_t code = engine::Utf8::TakeFirst(rest);
        // The bytes that `TakeFirst` used up: with 3 bytes before and 1 after, the first 2. They
        // tell a U+FFFD that the text really holds from one that stands for malformed bytes.
        const std::string_view character = before.substr(0, before.size() - rest.size());
        // The text ends at a NUL where it is drawn, and a malformed character draws as a box.
        if (!expect(code != 0, "holds a NUL character") ||
            !expect(code != U'\uFFFD' || character == "\uFFFD", "holds bytes that are not UTF-8"))
            continue;
        // A line break is drawn by moving down and needs no glyph.
        expect(code == '\n' || engine::Fonts::Shared().HasGlyph(code), Format("no font has \"{0}\"", character));
        expect(script != Script::Latin || !IsChinese(code), "Chinese in an English text");
    }
    expect(!IsBlank(text), "the text is blank");
    if (script == Script::Chinese) {
        std::vector<std::string> english;
        for (const std::string& word : LatinWords(text)) {
            // The list holds the words in quotes, ready for the message, so the search for a
            // repeated one needs the quotes as well. The comparison with the kept words heeds
            // case: "WiFi" does not cover "WIFI".
            if (!KeptLatin().contains(word) && !Has(english, '"' + word + '"')) english.push_back('"' + word + '"');
        }
        expect(english.empty(), Format("{0} {1} in Latin letters; a word that must stay so is listed in {2}.json",
                                       engine::Join(english, ", "), english.size() == 1 ? "is" : "are", kKeptLatin));
    }
    for (const std::string tag : {"color", "size"}) {
        // Only the numbers are compared: "<size=40>big" has one opening tag against no closing one
        // and is told.
        expect(Occurrences(text, "<" + tag + "=") == Occurrences(text, "</" + tag + ">"),
               Format("the <{0}> tags are not closed in pairs", tag));
    }
    if (!engine::Contains(text, "<quad")) return faults;
    const std::vector<std::string> pictures = Pictures(text);
    // Every "<quad" must have been matched as a picture. With two written and one matched, 1 is
    // not 2, and the line shows the form to follow.
    expect(pictures.size() == Occurrences(text, "<quad"),
           "a picture is written exactly like <quad emoji=NAME size=40 width=1.5 downOffset=0/>");
    for (const std::string& picture : pictures) expect(HasSprite(picture), NoSprite(picture));
    return faults;
}

// Tags go first, so "color" in a tag is no word, and letters that only a tag parts are read
// together, as the player sees them: "O<b>K" gives "OK".
std::vector<std::string> LatinWords(const std::string& text) {
    std::vector<std::string> words;
    const std::string readable = WithoutTags(text);
    for (auto at = readable.begin(); at != readable.end();) {
        const auto end = std::find_if_not(at, readable.end(), IsLatinLetter);
        // A single letter is passed over, so the "A" of "A区" is no word.
        if (end - at >= 2) words.emplace_back(at, end);
        // An empty run means that `at` is on some other character, which is stepped over; without
        // that the loop would never end.
        at = end == at ? end + 1 : end;
    }
    return words;
}

std::set<int> Placeholders(const std::string& text) {
    std::set<int> numbers;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // The number ends at "}", "," or ":", so "{0:F1}" gives length 2 - 0 - 1 = 1 and the
        // number 0. Without any of them the length is huge, and `substr` stops at the end of the
        // text. What is no number is left out.
        const size_t length = text.find_first_of("},:", open) - open - 1;
        if (const auto number = engine::ParseInt(text.substr(open + 1, length))) numbers.insert(*number);
    }
    return numbers;
}

void CheckTexts(Judge& judge) {
    // All four are worked out before the return below, so every rule is declared even when none is
    // tried.
    const Tried tried{
        // The words of every line that `ShownFaults` tells.
        Tries(judge, kLook,
              {"holds a NUL character", "holds bytes that are not UTF-8", "no font has", "Chinese in an English text",
               "the text is blank", "in Latin letters", "are not closed in pairs", "a picture is written exactly",
               "no sprite"}),
        Tries(judge, kEnglish, {"is missing, so the table's texts show in English", "is not a text", "no text for"}),
        Tries(judge, kUnseen, {"has no such row", "is no text column of", "the table has no text here"}),
        Tries(judge, kDiffers, {"the placeholders differ from", "the pictures differ from"}),
    };
    if (!tried.look && !tried.english && !tried.unseen && !tried.differs) return;
    // Each txt file here stands for a language, and each language but the tables' own is checked
    // against every table with text columns.
    const std::vector<std::string> codes = engine::Resources::List("Language", "txt");
    for (const std::string& table : UDataManager::TableNames()) {
        const std::vector<std::string_view> columns = UDataBase::TextColumns(table);
        if (columns.empty()) continue;
        for (const std::string_view column : columns) {
            if (!tried.look) break;
            for (const auto& [id, text] : UDataManager::TableTexts(table, column)) {
                // The table's own texts are English, hence judged as Latin whatever languages
                // there are.
                TellShown(judge, Format("{0}, {1}", RowPlace(table, id), column), text, Script::Latin);
            }
        }
        for (const std::string& code : codes) {
            if (code != kTablesLanguage) CheckTranslations(judge, tried, table, code);
        }
    }
}

}  // namespace rules

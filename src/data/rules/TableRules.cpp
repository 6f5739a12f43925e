#include "data/rules/TableRules.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "data/records/UDataFood.h"
#include "data/records/UDataLevel.h"
#include "data/records/UDataNPC.h"
#include "data/records/UDataStuff.h"
#include "data/rules/Columns.h"
#include "data/rules/Topics.h"
#include "engine/base/Strings.h"
#include "framework/UDataManager.h"
#include "framework/sound/UDataSound.h"

namespace {

using Part = TableRules::Part;
using Range = TableRules::Range;

constexpr double kScreen = 1280;  ///< A position anywhere on the canvas, or just beside it.

// Times are in seconds, and bounded to keep a level, a lesson or a story moving. A number outside its range still
// reads as a number, but breaks play: an award that takes coins away, a cost that gives stamina back, a bar that reads
// "0/0", or a count that the game loops over for ever.
constexpr Range kRanges[] = {
    {"UDataLevel", "level", 1, 999},
    {"UDataLevel", "chapter", 1, 901},
    {"UDataLevel", "sameFoodNum", 0, 20},
    {"UDataLevel", "foodScreenNum", 1, 20, Part::SecondOfPairs},
    {"UDataLevel", "countLib", 1, UDataLevel::MAX_ORDER_SIZE, Part::FirstOfPairs},
    {"UDataLevel", "countLib", 0, UDataLevel::MAX_ORDERS, Part::SecondOfPairs},
    {"UDataLevel", "waveTime", 0, 60},
    {"UDataLevel", "interValTime", 0, 60},
    {"UDataLevel", "levelType", 1, 2},
    {"UDataLevel", "NPCCount", 0, 100},
    {"UDataLevel", "LevelTime", 0, 600},
    {"UDataLevel", "winCondition", 1, 3},
    {"UDataLevel", "lostCondition", 0, 4},
    {"UDataLevel", "levelTarget", 1, 100000},
    {"UDataLevel", "goldAward", 0, 100000},
    {"UDataLevel", "guideStep", 0, 999},
    {"UDataLevel", "storyId", 0, 999},
    {"UDataLevel", "initWait", 0, 60},
    {"UDataLevel", "npcCnt", 0, 100},
    {"UDataLevel", "powerCost", 0, 30},
    {"UDataLevel", "cardNum", 0, 100},

    {"UDataChapter", "chapter", 1, 99},
    {"UDataChapter", "starOpen", 0, 2400},
    {"UDataChapter", "levelOpen", 0, 800},
    {"UDataChapter", "starAward", 1, 2400, Part::FirstOfPairs},
    {"UDataChapter", "starAward", 1, 10000, Part::SecondOfPairs},
    {"UDataChapter", "nextChapterAward", 1, 100000, Part::SecondOfPairs},

    {"UDataEndLessLevel", "chapter", 1, 99},
    {"UDataEndLessLevel", "openCondition", 1, 800},
    {"UDataEndLessLevel", "chanllengeCnt", 0, 10},
    {"UDataEndLessLevel", "minTime", 1, 300},
    {"UDataEndLessLevel", "reduceTime", 0, 60},
    {"UDataEndLessLevel", "startReduce", 0, 1000},
    {"UDataEndLessLevel", "invertCnt", 1, 1000},
    {"UDataEndLessLevel", "startProp", 0, 100, Part::SecondOfPairs},
    {"UDataEndLessLevel", "finialProp", 0, 100, Part::SecondOfPairs},
    {"UDataEndLessLevel", "propVal", 0, 100},
    {"UDataEndLessLevel", "invertProp", 1, 1000},

    {"UDataActivityLevel", "openLevel", 1, 800},
    {"UDataActivityLevel", "itemTotal", 1, 10000},
    {"UDataActivityLevel", "levelGap", 1, 20},
    {"UDataActivityLevel", "boxAward_*", 1, 100000, Part::SecondOfPairs},
    {"UDataGameConfig", "NoviceGiftDay", 1, 30},

    {"UDataStage", "itemType", 1, 5},
    {"UDataStage", "itemEffect", 0, 300},
    {"UDataStage", "watchVideo", 0, 20},

    {"UDataFood", "complex", 1, 10},
    {"UDataFood", "foodScale", 0.1, 2},

    {"UDataStuff", "chapter", 1, 901},
    {"UDataStuff", "StuffType", 1, 20, Part::FirstOfPairs},
    {"UDataStuff", "addNum", 0, 10},
    {"UDataStuff", "priority", 0, 100},
    {"UDataStuff", "levelMax", 1, UDataStuff::MAX_LEVELS},
    {"UDataStuff", "countMax", 1, UDataStuff::MAX_COUNT},
    {"UDataStuff", "modelType", 1, 8},
    {"UDataStuff", "makeTime", 0, 60},
    {"UDataStuff", "failTime", 0, 60},
    {"UDataStuff", "goldNum", 0, 10000},
    {"UDataStuff", "openLevel", 0, 800},

    {"UDataNPC", "waitTime", 0, 300},
    {"UDataNPC", "angerTime", 0, 300},

    {"UDataRole", "videoTime", 0, 20},
    {"UDataSkill", "maxLevel", 1, 20},
    {"UDataSkill", "effectVal", 0, 60},
    {"UDataSkill", "levelOpen", 0, 800},
    {"UDataSkill", "levelExp", 1, 100000},
    {"UDataSkill", "initTime", 0, 10},
    {"UDataSkill", "skillType", 1, 4},
    {"UDataShop", "goodsNum", 1, 100000},
    {"UDataCollect", "chapter", 1, 99},
    {"UDataCollect", "group", 1, 10},

    {"UDataGuide", "step", 1, 999},
    {"UDataGuide", "describPos", -kScreen, kScreen},
    {"UDataGuide", "modelPos", -kScreen, kScreen},
    {"UDataGuide", "recordStep", 0, 2},
    {"UDataGuide", "guideType", 0, 4},
    {"UDataGuide", "nextStep", 0, 999},
    {"UDataGuide", "fingerRotate", -kScreen, kScreen},
    {"UDataGuide", "dragPos", -kScreen, kScreen},
    {"UDataGuide", "flyTime", 0, 5, Part::Every, true},
    {"UDataGuide", "scaleVal", 0.1, 5},
    {"UDataGuide", "openCOndition", 0, 1},
    {"UDataGuide", "uiCondition", -1, 999},
    {"UDataGuide", "waitTime", 0, 10, Part::Every, true},
    {"UDataOptionalGuide", "step", 1, 9},
    {"UDataOptionalGuide", "stuffType", 1, 20},
    {"UDataOptionalGuide", "fingerPos", -kScreen, kScreen},
    {"UDataStory", "storyId", 1, 999},
    {"UDataStory", "recordId", 0, 999},
    {"UDataStory", "waitTime", 1, 60, Part::Every, true},
    {"UDataStory", "nextStoryId", 0, 999},
    {"UDataStory", "openCondition", 0, 3},
    {"UDataStory", "openNum", 0, 800},
    {"UDataStory", "guideId", 0, 999},
    {"UDataStory", "alpha", 0, 1},
    {"UDataStory", "guideWaitTime", 0, 10, Part::Every, true},

    {"UDataSoundGroup", "count", 1, UDataSoundGroup::MAX_COUNT},
    {"UDataSoundProp", "priority", 0, 100},
    {"UDataSoundProp", "volume", 0.01, 1},
    {"UDataSoundProp", "minDistance", 0, 10000},
    {"UDataSoundProp", "maxDistance", 0, 10000},
};

/// The tables of settings, whose rows are a key and a value.
struct Settings {
    const char* table;
    const char* key;
    const char* value;
};

constexpr Settings kSettings[] = {{"UDataActivityLevel", "activityKey", "activityValue"},
                                  {"UDataGameConfig", "key", "value"}};

/// A column that names rows of the table `target` by their column `key`. In an optional one, 0 names none.
struct Reference {
    const char* table;
    const char* column;
    bool optional;
    const char* target;
    const char* key = "id";
    /// Whether the start holds it: a lesson or a story that names a step or a line that is missing only leaves that
    /// out, so those are the check's alone.
    bool held = true;
};

// A lesson's dish that is none would be ordered, and the lesson would wait for ever for it to be served.
constexpr Reference kReferences[] = {
    {"UDataCollect", "chapter", false, "UDataChapter", "chapter"},
    {"UDataEndLessLevel", "chapter", false, "UDataChapter", "chapter"},
    {"UDataFood", "stuff", false, "UDataStuff"},
    {"UDataFood", "stuff_gold", true, "UDataStuff"},
    {"UDataGuide", "foodArr", true, "UDataFood"},
    {"UDataLevel", "npcLib", false, "UDataNPC"},
    {"UDataLevel", "foodLib", false, "UDataFood"},
    {"UDataOptionalGuide", "stuffId", false, "UDataStuff"},
    {"UDataRole", "skillBox", false, "UDataSkill"},
    {"UDataShop", "goodsId", false, "UDataItem"},
    {"UDataSoundProp", "group", false, "UDataSoundGroup", "name"},
    {"UDataStage", "itemId", false, "UDataItem"},
    {"UDataStuff", "nextStuff", true, "UDataStuff"},

    {"UDataGuide", "nextStep", true, "UDataGuide", "step", false},
    {"UDataLevel", "guideStep", true, "UDataGuide", "step", false},
    {"UDataLevel", "storyId", true, "UDataStory", "storyId", false},
    {"UDataStory", "nextStoryId", true, "UDataStory", "storyId", false},
    {"UDataStory", "guideId", true, "UDataGuide", "step", false},
};

const Settings* SettingsOf(std::string_view table) {
    const auto found = std::ranges::find(kSettings, table, &Settings::table);
    return found == std::end(kSettings) ? nullptr : found;
}

bool Names(std::string_view pattern, std::string_view key) {
    return pattern.ends_with('*') ? key.starts_with(pattern.substr(0, pattern.size() - 1)) : key == pattern;
}

std::string ValueOf(const UDataBase& row, const std::string& column) {
    const auto found = row.Values.find(column);
    return found == row.Values.end() ? std::string() : found->second;
}

/// The pieces of a cell of several numbers that a range holds for, as the game splits them. Throws for an empty entry.
std::vector<std::string> Pieces(std::string_view text, Part part) {
    if (part == Part::Every) return UDataBase::ListEntries(text, ";_,|");
    std::vector<std::string> pieces;
    for (const std::string& entry : UDataBase::ListEntries(text, ";")) {
        const std::vector<std::string> pair = engine::Split(entry, '_');
        if (pair.size() == 2) pieces.push_back(pair[part == Part::FirstOfPairs ? 0 : 1]);
    }
    return pieces;
}

/// The text cells whose numbers the game reads as 32-bit decimals, the chances of the endless levels. It reads those
/// of every other text cell as whole numbers.
constexpr std::pair<std::string_view, std::string_view> kDecimalCells[] = {{"UDataEndLessLevel", "startProp"},
                                                                           {"UDataEndLessLevel", "finialProp"}};

bool IsDecimalCell(const Range& range) {
    return std::ranges::find(kDecimalCells, std::pair<std::string_view, std::string_view>(range.table, range.column)) !=
           std::end(kDecimalCells);
}

/// A piece of a text cell as the game reads it; nothing where it could not.
std::optional<double> ReadPiece(std::string_view piece, bool decimal) {
    if (decimal) {
        const std::optional<float> number = engine::ParseFloat(piece);
        return number ? std::optional<double>(*number) : std::nullopt;
    }
    const std::optional<int> number = engine::ParseInt(piece);
    return number ? std::optional<double>(*number) : std::nullopt;
}

/// Whether a number that the game reads lies outside the range. A decimal is held to the ends as the game reads them,
/// in 32 bits: read so, the 0.01 of a cell lies just below the 0.01 of a double.
bool Outside(double number, const Range& range, bool decimal) {
    if (!decimal) return number < range.lowest || number > range.highest;
    const auto value = static_cast<float>(number);
    return value < static_cast<float>(range.lowest) || value > static_cast<float>(range.highest);
}

/// A decimal in the fewest digits that read back as it, so that one just outside a range is not quoted as its end.
std::string Quoted(float number) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, number + 0.0f).ptr);
}

/// The words for the first entry of a text cell of numbers that the game could not read, as the game's own reading
/// words it: a piece that is no number, or in a list of pairs an entry that is not two numbers joined by "_". Such a
/// cell throws where the game reads it, at a level's start or its win. An empty entry throws, as `Pieces` does.
std::optional<std::string> Unreadable(std::string_view text, Part part, bool decimal) {
    if (part == Part::Every) {
        for (const std::string& piece : Pieces(text, part)) {
            if (!ReadPiece(piece, decimal)) return engine::Format("\"{0}\" is not a valid number", piece);
        }
        return std::nullopt;
    }
    for (const std::string& entry : UDataBase::ListEntries(text, ";")) {
        const std::vector<std::string> pair = engine::Split(entry, '_');
        if (pair.size() != 2 || !ReadPiece(pair[0], decimal) || !ReadPiece(pair[1], decimal))
            return engine::Format("\"{0}\" is not a pair of numbers such as 1_2", entry);
    }
    return std::nullopt;
}

/// Holds each number of a cell to the range as the game reads it, and tells where one is not. A text cell of numbers
/// is read piece by piece; with `form`, a piece that the game could not read is told too. The words are made only for
/// a fault, since this runs at every start.
void HoldCell(const UDataBase& row, const UDataBase::Column& column, std::string_view place, const Range& range,
              bool form, std::vector<std::string>& faults) {
    const bool decimal = IsDecimalCell(range);
    const auto tell = [&](std::string_view text) {
        faults.push_back(row.Place(place) + ": " + TableRules::Outside(engine::Trim(text), range));
    };
    std::visit(
        [&]<class M>(M member) {
            if constexpr (std::is_same_v<M, int UDataBase::*>) {
                if (Outside(row.*member, range, false)) tell(engine::ToText(row.*member));
            } else if constexpr (std::is_same_v<M, float UDataBase::*>) {
                if (Outside(row.*member, range, true)) tell(Quoted(row.*member));
            } else if constexpr (std::is_same_v<M, std::string UDataBase::*>) {
                try {
                    if (const auto unreadable = form ? Unreadable(row.*member, range.part, decimal) : std::nullopt) {
                        faults.push_back(row.Place(place) + ": " + *unreadable);
                        return;
                    }
                    for (const std::string& piece : Pieces(row.*member, range.part)) {
                        const std::optional<double> number = ReadPiece(piece, decimal);
                        if (number && Outside(*number, range, decimal)) tell(piece);
                    }
                } catch (const std::invalid_argument&) {
                    // An empty entry, which the start tells for every table (`CheckEmptyEntries`).
                }
            }
        },
        column.member);
}

void CheckRange(const Range& range, std::vector<std::string>& faults) {
    const Settings* settings = SettingsOf(range.table);
    // A column with a range for each half of its pairs has its form told once.
    const bool form = &range == std::ranges::find_if(kRanges, [&](const Range& other) {
        return std::string_view(other.table) == range.table && std::string_view(other.column) == range.column;
    });
    for (const UDataBase* row : UDataManager::Rows(range.table)) {
        if (TableRules::IsPlaceholder(row->id)) continue;
        if (!settings) {
            const UDataBase::Column* column = row->FindColumn(range.column);
            if (!column) throw std::logic_error(std::string(range.table) + " has no column " + range.column);
            // A number that the row leaves out is told as missing, unless its default stands for it.
            if (column->given || column->defaulted) HoldCell(*row, *column, range.column, range, form, faults);
        } else if (const std::string key = ValueOf(*row, settings->key); Names(range.column, key)) {
            HoldCell(*row, *row->FindColumn(settings->value), key, range, form, faults);
        }
    }
}

/// The ranges that the start holds (those of the tables that the game needs, and those `held`), or all others.
void CheckRanges(bool atStart, std::vector<std::string>& faults) {
    const std::vector<std::string_view> tables = UDataBase::NeededTables();
    for (const Range& range : kRanges) {
        if ((range.held || std::ranges::find(tables, range.table) != tables.end()) == atStart)
            CheckRange(range, faults);
    }
}

/// The ids that a cell names, as texts in the form of the target's column: a list's entries, or the pieces of a text
/// joined by ";" or ",". Throws for an empty entry.
std::vector<std::string> NamesOf(const UDataBase& row, const UDataBase::Column& column) {
    std::vector<std::string> names;
    std::visit(
        [&]<class M>(M member) {
            if constexpr (std::is_same_v<M, UDataBase::ListMember>) {
                for (const int id : row.*member.list) names.push_back(engine::ToText(id));
            } else if constexpr (std::is_same_v<M, std::string UDataBase::*>) {
                for (const std::string& piece : UDataBase::ListEntries(row.*member, ";,")) {
                    const std::optional<int> id = engine::ParseInt(piece);
                    names.push_back(id ? engine::ToText(*id) : engine::Trim(piece));
                }
            } else {
                names.push_back(ValueOf(row, std::string(column.key)));
            }
        },
        column.member);
    return names;
}

void CheckReference(const Reference& reference, std::vector<std::string>& faults) {
    std::set<std::string> targets;
    for (const UDataBase* target : UDataManager::Rows(reference.target))
        targets.insert(ValueOf(*target, reference.key));
    for (const UDataBase* row : UDataManager::Rows(reference.table)) {
        if (TableRules::IsPlaceholder(row->id)) continue;
        const UDataBase::Column* column = row->FindColumn(reference.column);
        if (!column) throw std::logic_error(std::string(reference.table) + " has no column " + reference.column);
        if (!column->given && !column->defaulted) continue;  // Told as missing.
        std::vector<std::string> names;
        try {
            names = NamesOf(*row, *column);
        } catch (const std::invalid_argument&) {
            continue;  // An empty entry, told by `CheckEmptyEntries`.
        }
        if (reference.optional) std::erase(names, "0");
        if (!reference.optional && names.empty())
            faults.push_back(row->Place(reference.column) + ": must not be empty");
        for (const std::string& name : names) {
            if (targets.contains(name)) continue;
            faults.push_back(engine::Format("{0}: {1} has no {2} {3}", row->Place(reference.column), reference.target,
                                            reference.key, name));
        }
    }
}

/// A list's entries are ids: an empty one, as in "9002,,9003", would be read as 0 and name nothing.
void CheckLists(std::string_view table, std::vector<std::string>& faults) {
    for (const UDataBase* row : UDataManager::Rows(table)) {
        if (TableRules::IsPlaceholder(row->id)) continue;
        // The raw texts of the lists, which sort together.
        for (auto list = row->Values.lower_bound("_s_"); list != row->Values.end() && list->first.starts_with("_s_");
             ++list) {
            const std::string& raw = list->second;
            try {
                UDataBase::ParseList(raw, ",");
            } catch (const std::invalid_argument& unread) {
                faults.push_back(row->Place(list->first.substr(3)) + ": " + unread.what());
            }
        }
    }
}

/// The separators of the cells of numbers and ids: ";" and "," between entries, "_" within a pair or an order, "|"
/// between groups.
constexpr std::string_view kSeparators = ";_,|";

/// The cells of numbers or ids that no range or reference names.
struct ListCell {
    const char* table;
    const char* column;
};

constexpr ListCell kListCells[] = {
    {"UDataGuide", "levelCondition"},
    {"UDataGuide", "stuffArr"},
    {"UDataLevel", "fixFood"},
};

/// The value of a setting is a cell of numbers when it holds a digit and nothing but digits, signs, blanks and the
/// separators; other values are names, as "target_gold".
bool IsNumbers(std::string_view value) {
    return value.find_first_of("0123456789") != std::string_view::npos &&
           value.find_first_not_of("0123456789-+ .;_,|") == std::string_view::npos;
}

void TellEmptyEntry(const UDataBase& row, std::string_view place, std::string_view text,
                    std::vector<std::string>& faults) {
    try {
        UDataBase::ListEntries(text, kSeparators);
    } catch (const std::invalid_argument& empty) {
        faults.push_back(row.Place(place) + ": " + empty.what());
    }
}

void TellEmptyEntries(std::string_view table, std::string_view column, std::vector<std::string>& faults) {
    const Settings* settings = SettingsOf(table);
    for (const UDataBase* row : UDataManager::Rows(table)) {
        if (TableRules::IsPlaceholder(row->id)) continue;
        if (settings) {
            const std::string value = ValueOf(*row, settings->value);
            if (IsNumbers(value)) TellEmptyEntry(*row, ValueOf(*row, settings->key), value, faults);
            continue;
        }
        const UDataBase::Column* cell = row->FindColumn(column);
        if (!cell) throw std::logic_error(std::string(table) + " has no column " + std::string(column));
        if (const auto* text = std::get_if<std::string UDataBase::*>(&cell->member)) {
            TellEmptyEntry(*row, column, row->*(*text), faults);
        }
    }
}

/// An empty entry in any cell of numbers or ids, in every table that the game reads, lessons and stories too: one
/// place would read it as nothing and another as 0, or the game would throw where it reads it.
void CheckEmptyEntries(std::vector<std::string>& faults) {
    std::set<std::pair<std::string_view, std::string_view>> cells;
    for (const Range& range : kRanges) cells.emplace(range.table, SettingsOf(range.table) ? "" : range.column);
    // A reference by another key names rows by a name, whose "_" is no separator.
    for (const Reference& reference : kReferences) {
        if (std::string_view(reference.key) == "id") cells.emplace(reference.table, reference.column);
    }
    for (const ListCell& cell : kListCells) cells.emplace(cell.table, cell.column);
    for (const auto& [table, column] : cells) TellEmptyEntries(table, column, faults);
}

/// A level's fixed orders come first, and each must be one that its kitchen can make: a dish of another level waits
/// for ever, and one that is no dish throws.
void CheckFixedOrders(std::vector<std::string>& faults) {
    for (const UDataBase* row : UDataManager::Rows(UDataLevel::TableName)) {
        const auto& level = static_cast<const UDataLevel&>(*row);
        const std::string place = row->Place(UDataLevel::fixFood_固定订单);
        try {
            for (const std::string& order : UDataBase::ListEntries(level.fixFood, ";")) {
                const std::vector<int> dishes = UDataBase::ParseList(order, "_");
                const bool fits = dishes.size() <= 3 && std::ranges::all_of(dishes, [&](int dish) {
                                      return std::ranges::find(level.foodLib, dish) != level.foodLib.end();
                                  });
                if (fits) continue;
                faults.push_back(
                    engine::Format("{0}: the order \"{1}\" is not 1 to 3 dishes of foodLib", place, order));
                break;
            }
        } catch (const std::invalid_argument& unread) {
            faults.push_back(place + ": " + unread.what());
        }
    }
}

/// A table that holds only the row that stands for "none" has nothing to play with.
void CheckPlaceholders(std::string_view table, std::vector<std::string>& faults) {
    const std::vector<const UDataBase*> rows = UDataManager::Rows(table);
    if (rows.empty() ||
        !std::ranges::all_of(rows, [](const UDataBase* row) { return TableRules::IsPlaceholder(row->id); }))
        return;
    faults.push_back(UDataBase::TableFile(table) +
                     ": the table holds only its placeholder row, and the game cannot do without its rows");
}

/// A rule that is tried by a function of the kind above, which tells its lines into `faults`.
void Family(rules::Judge& judge, const rules::Effect& effect, std::string_view words,
            const std::function<void(std::vector<std::string>&)>& find) {
    if (!judge.Tries(effect, words)) return;
    std::vector<std::string> faults;
    find(faults);
    for (const std::string& fault : faults) judge.Tell(fault);
}

using rules::BreaksPlay;
using rules::CheckAlone;

/// The rules of single cells, which every topic's rules take for granted.
void CheckCells(rules::Judge& judge) {
    // Before anything that follows from it, such as a level's customers that name nothing.
    Family(judge, BreaksPlay, "a table of customers, dishes or stations with only its placeholder row",
           [](auto& faults) {
               for (const std::string_view table : {UDataNPC::TableName, UDataFood::TableName, UDataStuff::TableName})
                   CheckPlaceholders(table, faults);
           });
    Family(judge, BreaksPlay, "a column that the game reads and a row leaves out, without a default",
           [](auto& faults) { CheckMissingColumns(faults); });
    Family(judge, BreaksPlay, "an entry of a list of ids that is no whole number", [](auto& faults) {
        for (const std::string_view table : UDataBase::NeededTables()) CheckLists(table, faults);
    });
    Family(judge, BreaksPlay, "a number outside its range, or a cell of numbers that the game cannot read",
           [](auto& faults) { CheckRanges(true, faults); });
    Family(judge, CheckAlone("a lesson's or a story's number out of place only shows it amiss"),
           "a number of a lesson or a story outside its range, or unreadable",
           [](auto& faults) { CheckRanges(false, faults); });
    Family(judge, BreaksPlay, "a fixed order that is not 1 to 3 of the level's dishes",
           [](auto& faults) { CheckFixedOrders(faults); });
}

void CheckReferences(rules::Judge& judge) {
    Family(judge, BreaksPlay, "an id that names no row of the table that the game looks in", [](auto& faults) {
        for (const Reference& reference : kReferences) {
            if (reference.held) CheckReference(reference, faults);
        }
    });
    Family(judge, CheckAlone("a lesson's step or a story's line that names none is left out"),
           "a step or a line that names none", [](auto& faults) {
               for (const Reference& reference : kReferences) {
                   if (!reference.held) CheckReference(reference, faults);
               }
           });
    Family(judge, BreaksPlay, "an empty entry in a cell of numbers or ids",
           [](auto& faults) { CheckEmptyEntries(faults); });
}

struct Topic {
    const char* name;
    void (*check)(rules::Judge&);
};

// In the order in which their lines are told: the cells' own rules first, since the topics' rules take them for
// granted.
constexpr Topic kTopics[] = {
    {"ranges", CheckCells},
    {"references", CheckReferences},
    {"references", rules::CheckResources},
    {"tables", rules::CheckTables},
    {"levels", rules::CheckLevels},
    {"chapters", rules::CheckChapters},
    {"kitchens", rules::CheckKitchens},
    {"offers", rules::CheckOffers},
    {"guidance", rules::CheckGuidance},
    {"sounds", rules::CheckSounds},
    {"models", rules::CheckModels},
    {"screens", rules::CheckScreens},
    {"layouts", rules::CheckLayouts},
    {"maps", rules::CheckMaps},
    {"texts", rules::CheckTexts},
};

rules::Judge Run(rules::Judge::Scope scope, const std::vector<std::string>& topics) {
    rules::Judge judge(scope);
    for (const Topic& topic : kTopics) {
        if (!topics.empty() && std::ranges::find(topics, topic.name) == topics.end()) continue;
        judge.SetTopic(topic.name);
        topic.check(judge);
    }
    return judge;
}

}  // namespace

std::span<const Range> TableRules::Ranges() {
    return kRanges;
}

std::string TableRules::Outside(std::string_view text, const Range& range) {
    return engine::Format("{0} is not within {1} to {2}", std::string(text), engine::ToText(range.lowest),
                          engine::ToText(range.highest));
}

std::string TableRules::RangeLine(const Range& range) {
    const char* part = range.part == Part::FirstOfPairs    ? ", first of each pair"
                       : range.part == Part::SecondOfPairs ? ", second of each pair"
                                                           : "";
    return engine::Format("| {0} | {1}{2} | {3} | {4} |", range.table, range.column, part, engine::ToText(range.lowest),
                          engine::ToText(range.highest));
}

bool TableRules::IsPlaceholder(int id) {
    return id == UDataNPC::MIN_ID || id == UDataFood::MIN_ID || id == UDataStuff::MIN_ID;
}

std::vector<std::string> TableRules::Faults() {
    std::vector<std::string> faults = Run(rules::Judge::Scope::Start, {}).Lines();
    // A cell that more than one rule reads is told once.
    std::set<std::string> told;
    std::erase_if(faults, [&](const std::string& fault) { return !told.insert(fault).second; });
    return faults;
}

std::vector<std::string> TableRules::CheckAloneFaults(const std::vector<std::string>& topics) {
    return Run(rules::Judge::Scope::CheckAlone, topics).Lines();
}

std::vector<rules::Declaration> TableRules::Declarations() {
    return Run(rules::Judge::Scope::Declare, {}).Declarations();
}

std::vector<std::string> TableRules::Topics() {
    std::vector<std::string> names;
    for (const Topic& topic : kTopics) {
        if (std::ranges::find(names, topic.name) == names.end()) names.emplace_back(topic.name);
    }
    return names;
}

#pragma once

// The loaded rows as the rules see them, and the way a rule about them is declared. The game's own queries are avoided
// here: the rules run before the queries build their indexes, and they take sound tables for granted.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataChapter.h"
#include "data/records/UDataFood.h"
#include "data/records/UDataLevel.h"
#include "data/records/UDataStuff.h"
#include "data/rules/Judge.h"
#include "data/rules/TableRules.h"
#include "engine/base/Strings.h"
#include "framework/UDataManager.h"

namespace rules {

constexpr int kActivityChapter = DataManagerLevel::CHAPTER_ACTIVITY;

/// The first row of the customer, dish and station tables stands for "none".
inline bool IsPlaceholder(int id) {
    return TableRules::IsPlaceholder(id);
}

std::string TableFile(const std::string& table);
std::string RowPlace(const std::string& table, int id);

template <class T>
std::string Where(const T& row) {
    return RowPlace(T::TableName, row.id);
}

/// The rows that `keep` accepts, in table order and without the placeholder.
template <class T>
std::vector<const T*> Rows(const std::function<bool(const T&)>& keep = nullptr) {
    std::vector<const T*> rows = UDataManager::Find<T>();
    std::erase_if(rows, [&](const T* row) { return IsPlaceholder(row->id) || (keep && !keep(*row)); });
    return rows;
}

template <class T, class Value>
std::vector<const T*> RowsWith(Value T::*column, const std::type_identity_t<Value>& value) {
    return Rows<T>([&](const T& row) { return row.*column == value; });
}

/// The first row with that value. Throws `BrokenReference` when there is none.
template <class T, class Value>
const T& RowWith(Value T::*column, const std::type_identity_t<Value>& value) {
    const std::vector<const T*> rows = RowsWith(column, value);
    if (rows.empty()) throw BrokenReference();
    return *rows.front();
}

/// Throws `BrokenReference` when there is no such row.
template <class T>
const T& Row(int id) {
    const T* row = UDataManager::GetValueById<T>(id);
    if (!row) throw BrokenReference();
    return *row;
}

/// Among the rows of its table, from 0.
template <class T>
int Position(const T& row) {
    const std::vector<const T*> rows = Rows<T>();
    return static_cast<int>(std::ranges::find(rows, &row) - rows.begin());
}

/// A rule about each row: what breaking it does, its words, and the test.
template <class T>
struct Rule {
    Effect effect;
    const char* words;
    bool (*holds)(const T&);
};

/// Declares every rule, and tries those of the judge's kind on every row that `keep` accepts.
template <class T>
void CheckRows(Judge& judge, const std::function<bool(const T&)>& keep, std::initializer_list<Rule<T>> rules) {
    std::vector<const Rule<T>*> tried;
    for (const Rule<T>& rule : rules) {
        if (judge.Tries(rule.effect, rule.words)) tried.push_back(&rule);
    }
    if (tried.empty()) return;
    // The place is written only for a line, since the rules that break play run at every start.
    for (const T* row : Rows<T>(keep)) {
        for (const Rule<T>* rule : tried) {
            if (!Holds([&] { return rule->holds(*row); })) judge.Tell(Where(*row), rule->words);
        }
    }
}

template <class T>
void CheckRows(Judge& judge, std::initializer_list<Rule<T>> rules) {
    CheckRows<T>(judge, nullptr, rules);
}

/// A rule about a table as a whole.
template <class T>
void CheckTable(Judge& judge, const Effect& effect, const std::string& words, const std::function<bool()>& holds) {
    if (judge.Tries(effect, words)) judge.Expect(Holds(holds), TableFile(T::TableName), words);
}

// Cells

/// The pieces of a text between any of the separators, without the empty ones: names, not numbers.
std::vector<std::string> Pieces(const std::string& text, std::string_view separators);
/// Reads a cell of numbers or ids as the game does (`UDataBase::ParseList`): throws for an empty entry or one that is
/// no whole number.
std::vector<int> Numbers(const std::string& text, std::string_view separators = ";");
/// Reads "a_b;a_b;..." as the game does. Throws for any other form.
std::vector<std::pair<int, int>> Pairs(const std::string& text);

template <class List, class Value>
bool Has(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::end(list);
}

inline bool OneOf(int value, std::initializer_list<int> choices) {
    return Has(choices, value);
}

inline bool Within(int value, int least, int most) {
    return value >= least && value <= most;
}

template <class List, class Test>
bool All(const List& list, Test test) {
    return std::ranges::all_of(list, test);
}

template <class List, class Test>
bool Any(const List& list, Test test) {
    return std::ranges::any_of(list, test);
}

// Resources

/// What a sprite that is missing does: it shows as a blank.
inline constexpr Effect kMissingSprite = CheckAlone("a sprite that is missing only shows as a blank");
bool HasSprite(const std::string& name);
/// The words for a sprite that is missing: no sprite "name".
std::string NoSprite(const std::string& name);

/// Whether a text is an award of items, "id_count;id_count", read as the award screens read it.
bool IsAward(const std::string& text);
/// The counts of an award's entries, in text order; nothing when it is no award.
std::optional<std::vector<int>> AwardCounts(const std::string& text);

// Levels and kitchens

bool IsNormal(const UDataLevel& level);
bool IsEndless(const UDataLevel& level);
bool IsPlayable(const UDataChapter& chapter);
/// The levels of a chapter or of the activity, without the endless one.
std::vector<const UDataLevel*> LevelsOf(int chapter);

/// Whether dishes are put together on it.
bool IsBase(const UDataStuff& station);
bool IsTimed(const UDataStuff& station);
/// The dishes of a base, in table order.
std::vector<const UDataFood*> DishesOf(const UDataStuff& base);
/// The stations whose `nextStuff` it is.
std::vector<const UDataStuff*> FeedersOf(const UDataStuff& station);
/// The stations of a level's dishes, and all that feed them.
std::vector<const UDataStuff*> StationsOf(const UDataLevel& level);
/// The same for any dishes, such as those of all the levels that share a kitchen.
std::vector<const UDataStuff*> StationsOf(const std::vector<int>& dishes);

}  // namespace rules

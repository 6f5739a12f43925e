#pragma once

// The design tables as the rules see them. The game's own queries are avoided here: they take sound tables for granted.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "check/Report.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataChapter.h"
#include "data/records/UDataFood.h"
#include "data/records/UDataLevel.h"
#include "data/records/UDataStuff.h"
#include "data/rules/TableRules.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "framework/UDataManager.h"

namespace check {

constexpr int kActivityChapter = DataManagerLevel::CHAPTER_ACTIVITY;

/// Thrown where a rule follows an id that leads nowhere. The rule is then skipped, since the topic "references"
/// reports the id.
struct BrokenReference {};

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

/// Whether `holds` answers true. Throwing on a malformed number or a short list counts as false.
bool Holds(const std::function<bool()>& holds);

template <class T>
struct Rule {
    const char* message;
    bool (*holds)(const T&);
};

/// Tries every rule on every row that `keep` accepts.
template <class T>
void CheckRows(Report& report, const std::function<bool(const T&)>& keep, std::initializer_list<Rule<T>> rules) {
    for (const T* row : Rows<T>(keep)) {
        for (const Rule<T>& rule : rules) {
            report.Expect(Holds([&] { return rule.holds(*row); }), Where(*row), rule.message);
        }
    }
}

template <class T>
void CheckRows(Report& report, std::initializer_list<Rule<T>> rules) {
    CheckRows<T>(report, nullptr, rules);
}

/// A rule about a table as a whole.
template <class T>
void CheckTable(Report& report, const std::string& message, const std::function<bool()>& holds) {
    report.Expect(Holds(holds), TableFile(T::TableName), message);
}

// Cells

/// The tables in "CFG" that have a record class.
std::vector<std::string> TableNames();
/// The id of a table's row as it is written, read as the loader reads it: " 1001" is 1001. 0 for one that is none.
int IdOf(const engine::Json& row);
/// A JSON resource as it is written; null when it is missing or malformed.
engine::Json ReadJson(const std::string& path);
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

}  // namespace check

#pragma once

// The design tables as the check's own topics see them: through the game's rules' view of the loaded rows.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "check/Report.h"
#include "data/rules/Rows.h"
#include "engine/base/Json.h"

namespace check {

using rules::All;
using rules::Any;
using rules::BrokenReference;
using rules::DishesOf;
using rules::FeedersOf;
using rules::Has;
using rules::Holds;
using rules::IsBase;
using rules::IsEndless;
using rules::IsNormal;
using rules::IsPlaceholder;
using rules::IsPlayable;
using rules::IsTimed;
using rules::kActivityChapter;
using rules::LevelsOf;
using rules::Numbers;
using rules::OneOf;
using rules::Pairs;
using rules::Pieces;
using rules::Position;
using rules::Row;
using rules::RowPlace;
using rules::Rows;
using rules::RowsWith;
using rules::RowWith;
using rules::StationsOf;
using rules::TableFile;
using rules::Where;
using rules::Within;

/// A rule of the check's own about each row and what the templates make of it.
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

/// The tables in "CFG" that have a record class.
std::vector<std::string> TableNames();
/// A row of a table as it is written, for what the loader passes over: the columns that it does not know, and the
/// English texts. The id is the one that the loader has read, row for row: "11001.0" and " 11001" are 11001.
struct WrittenRow {
    int id;
    engine::Json cells;
};
std::vector<WrittenRow> WrittenRows(const std::string& table);
/// A JSON resource as it is written; null when it is missing or malformed.
engine::Json ReadJson(const std::string& path);

}  // namespace check

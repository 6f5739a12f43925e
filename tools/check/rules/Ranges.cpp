// The plausible range of every number in the tables that the game can do without. The game holds those of the tables
// that it needs (`TableRules`) and of the price records (`PriceRanges`) at its start; a rule that relates columns to
// each other belongs to its own topic.

#include "check/Rows.h"
#include "check/Topics.h"
#include "data/rules/PriceRecords.h"
#include "data/rules/TableRules.h"

namespace check {

using Range = TableRules::Range;

std::vector<std::string> RangeLines() {
    std::vector<std::string> lines;
    for (const Range& range : TableRules::Ranges()) lines.push_back(TableRules::RangeLine(range));
    for (const Range& range : PriceRanges()) lines.push_back(TableRules::RangeLine(range));
    return lines;
}

void CheckRanges(Report& report) {
    for (const std::string& fault : TableRules::LessonRangeFaults()) report.Add(fault);
}

}  // namespace check

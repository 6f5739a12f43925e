// The plausible range of every number, as the rows of the content guide's table. The ranges are the game's own, of
// the tables (`TableRules`) and of the price records (`PriceRanges`), which it holds at its start.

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

}  // namespace check

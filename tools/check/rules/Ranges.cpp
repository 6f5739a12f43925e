// The plausible range of every number in the price records. Those of the tables are the game's own (`TableRules`); a
// rule that relates columns to each other belongs to its own topic.

#include "check/Rows.h"
#include "check/Topics.h"
#include "data/pay/UPaymentConfigManager.h"
#include "data/rules/TableRules.h"

namespace check {
namespace {

using Part = TableRules::Part;
using Range = TableRules::Range;

// The tables' own ranges are the game's, which refuses to start on a number outside them.
constexpr Range kPriceRanges[] = {
    {"UDatapayConfig", "kind", 0, 2},
    {"UDatapayConfig", "count", 1, 100},
    {"UDatapayConfig", "coins", 0, 1000000},
    {"UDatapayConfig", "diamonds", 0, 100000},
    {"UDatapayConfig", "materials", 1, 10000, Part::SecondOfPairs},
};

/// The pieces of a cell that the range holds for. Pieces that are no number are left to the rules of the cell's form.
std::vector<std::string> Pieces(const std::string& text, Part part) {
    if (part == Part::Every) return check::Pieces(text, ";_,|");
    std::vector<std::string> pieces;
    for (const std::string& entry : check::Pieces(text, ";")) {
        const std::vector<std::string> pair = check::Pieces(entry, "_");
        const size_t at = part == Part::FirstOfPairs ? 0 : 1;
        if (pair.size() == 2) pieces.push_back(pair[at]);
    }
    return pieces;
}

/// A cell that a range holds for: where it is, and its text.
using Cell = std::pair<std::string, std::string>;

/// The price records, "kind_count_coins_diamonds_materials_...", whose first five fields the ranges name. The
/// materials, "id*count#id*count", read as pairs.
std::vector<Cell> PriceCells(const Range& range) {
    constexpr const char* kFields[] = {"kind", "count", "coins", "diamonds", "materials"};
    const auto field =
        std::ranges::find_if(kFields, [&](const char* name) { return name == std::string_view(range.column); });
    if (field == std::end(kFields)) throw std::logic_error(std::string("a price record has no field ") + range.column);
    std::vector<Cell> cells;
    const engine::Json table = ReadJson(std::string("CFG/") + range.table);
    for (const engine::Json& item : table["items"].Items()) {
        const std::string where =
            engine::Format("{0}, item {1}, {2}", TableFile(range.table), item["itemId"].ToString(), range.column);
        for (const std::string& record : engine::Split(item["content"].AsString(), '|')) {
            const std::vector<std::string> fields = engine::Split(record, '_');
            const size_t at = field - std::begin(kFields);
            if (at >= fields.size()) continue;
            const std::string& text = fields[at];
            const bool isMaterials = std::string_view(range.column) == "materials";
            cells.emplace_back(where, isMaterials ? engine::Replace(engine::Replace(text, "#", ";"), "*", "_") : text);
        }
    }
    return cells;
}

void CheckRange(Report& report, const Range& range) {
    for (const auto& [where, text] : PriceCells(range)) {
        for (const std::string& piece : Pieces(text, range.part)) {
            const std::optional<double> number = engine::ParseDouble(piece);
            if (!number) continue;
            report.Expect(*number >= range.lowest && *number <= range.highest, where,
                          engine::Format("{0} is not within {1} to {2}", piece, engine::ToText(range.lowest),
                                         engine::ToText(range.highest)));
        }
    }
}

}  // namespace

std::vector<std::string> RangeLines() {
    std::vector<std::string> lines;
    for (const Range& range : TableRules::Ranges()) lines.push_back(TableRules::RangeLine(range));
    for (const Range& range : kPriceRanges) lines.push_back(TableRules::RangeLine(range));
    return lines;
}

void CheckRanges(Report& report) {
    for (const Range& range : kPriceRanges) CheckRange(report, range);
}

}  // namespace check

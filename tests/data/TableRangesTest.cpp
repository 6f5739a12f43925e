// Every range of the tables and of the price records holds at both its ends, read as the game reads the cell, and
// refuses a number just beyond either end. A decimal column is read in 32 bits, so its documented lowest, such as a
// sound's volume of 0.01, lies just below the same number held in 64.

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "data/rules/PriceRecords.h"
#include "data/rules/TableRules.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "framework/UDataBase.h"
#include "support/EngineTest.h"

namespace {

using engine::Json;
using Part = TableRules::Part;
using Range = TableRules::Range;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

enum class End { Lowest, Highest, BelowLowest, AboveHighest };

/// The settings tables: the column of their keys, which a range names, and that of their values.
const std::map<std::string_view, std::pair<const char*, const char*>> kSettings = {
    {"UDataActivityLevel", {"activityKey", "activityValue"}}, {"UDataGameConfig", {"key", "value"}}};

/// A planted number: where the faults would name it, and as the file writes it.
struct Planted {
    const Range* range;
    std::string place, text;
};

/// The shortest text that reads back as the decimal, as an author would write it.
std::string Written(float number) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}

/// A number at or beyond an end of the range, written as the cell's type asks.
std::string NumberAt(const Range& range, End end, bool decimal) {
    const bool low = end == End::Lowest || end == End::BelowLowest;
    const double bound = low ? range.lowest : range.highest;
    if (end == End::Lowest || end == End::Highest) return engine::ToText(bound);
    if (!decimal) return engine::ToText(static_cast<int>(bound) + (low ? -1 : 1));
    const auto edge = static_cast<float>(bound);
    const float away = low ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    // Beside 0 the next decimal is a denormal, which no author writes: the least normal one stands for it.
    return Written(edge == 0.0f ? std::copysign(std::numeric_limits<float>::min(), away) : std::nextafter(edge, away));
}

class TableRangesTest : public ContentTest {
protected:
    /// Writes every range's number into a row of the bundled table, a row of its own for each range of a column, and
    /// starts anew over them.
    std::vector<Planted> Plant(End end) {
        std::map<std::string, Json> tables;
        std::map<std::pair<std::string, std::string>, int> used;
        std::vector<Planted> planted;
        for (const Range& range : TableRules::Ranges()) {
            const std::string table = range.table;
            if (!tables.contains(table)) {
                tables[table] = *Json::Parse(*engine::Files::Read(DINER_SOURCE_DIR "/content/CFG/" + table + ".json"));
            }
            const auto settings = kSettings.find(table);
            const std::string pattern = range.column;
            const auto fits = [&](const Json& row) {
                if (TableRules::IsPlaceholder(row["id"].AsInt())) return false;
                if (settings == kSettings.end()) return true;
                const std::string key = row[settings->second.first].AsString();
                return pattern.ends_with('*') ? key.starts_with(pattern.substr(0, pattern.size() - 1)) : key == pattern;
            };
            int skip = used[{table, pattern}]++;
            Json* row = nullptr;
            for (Json& candidate : tables[table].Items()) {
                if (fits(candidate) && skip-- == 0) row = &candidate;
            }
            if (!row) {
                ADD_FAILURE() << "no row of " << table << " for " << pattern;
                continue;
            }

            const std::string column = settings == kSettings.end() ? pattern : settings->second.second;
            const UDataBase::Member member = UDataBase::FindClass(table)()->FindColumn(column)->member;
            const bool isText = std::holds_alternative<std::string UDataBase::*>(member);
            const std::string number = NumberAt(range, end, std::holds_alternative<float UDataBase::*>(member));
            const std::string cell = range.part == Part::FirstOfPairs    ? number + "_1"
                                     : range.part == Part::SecondOfPairs ? "1_" + number
                                                                         : number;
            row->Set(column, isText ? Json(cell) : *Json::Parse(cell));
            const std::string name = settings == kSettings.end() ? pattern : (*row)[settings->second.first].AsString();
            planted.push_back({&range, UDataBase::RowPlace(table, (*row)["id"].AsInt()) + ", " + name, number});
        }
        PlantPrices(end, planted);
        for (const auto& [table, rows] : tables) WriteContent("CFG/" + table + ".json", rows.Dump());
        Restart();
        return planted;
    }

    /// Writes each price range's number into a record of an item of its own in the bundled price table, a record
    /// "kind_count_coins_diamonds_materials__0_0_rewards" whose materials are "id*count".
    void PlantPrices(End end, std::vector<Planted>& planted) {
        const std::string file = "CFG/UDatapayConfig.json";
        const Json bundled = *Json::Parse(*engine::Files::Read(DINER_SOURCE_DIR "/content/" + file));
        std::vector<Json> items = bundled["items"].Items();
        constexpr const char* kFields[] = {"kind", "count", "coins", "diamonds", "materials"};
        const std::span<const Range> ranges = PriceRanges();
        ASSERT_LE(ranges.size(), items.size());
        for (size_t i = 0; i < ranges.size(); ++i) {
            const Range& range = ranges[i];
            const std::string number = NumberAt(range, end, false);
            std::vector<std::string> fields = engine::Split(items[i]["content"].AsString(), '_');
            const auto field = std::ranges::find(kFields, std::string_view(range.column));
            ASSERT_NE(field, std::end(kFields)) << range.column;
            fields[field - std::begin(kFields)] = range.part == Part::SecondOfPairs ? "7*" + number : number;
            items[i].Set("content", engine::Join(fields, "_"));
            planted.push_back(
                {&range, engine::Format("{0}, item {1}, {2}", file, items[i]["itemId"].AsInt(), range.column), number});
        }
        WriteContent(file, Json::Object({{"items", Json::Array(std::move(items))}}).Dump());
    }

    /// Every range's fault, the start's and the check's alone.
    static std::vector<std::string> Faults() {
        std::vector<std::string> faults = TableRules::Faults();
        for (const std::string& fault : TableRules::CheckAloneFaults({"ranges"})) faults.push_back(fault);
        return faults;
    }
};

TEST_F(TableRangesTest, EveryRangeHoldsAtBothEndsAndRefusesJustBeyondThem) {
    for (const End end : {End::Lowest, End::Highest}) {
        const std::vector<Planted> planted = Plant(end);
        const std::vector<std::string> faults = Faults();
        for (const Planted& cell : planted) {
            EXPECT_THAT(faults, Not(Contains(AllOf(StartsWith(cell.place + ": "),
                                                   AnyOf(HasSubstr(" is not within "), HasSubstr("not a valid number"),
                                                         HasSubstr("not a pair of numbers"))))))
                << cell.text;
        }
    }
    for (const End end : {End::BelowLowest, End::AboveHighest}) {
        const std::vector<Planted> planted = Plant(end);
        const std::vector<std::string> faults = Faults();
        for (const Planted& cell : planted) {
            EXPECT_THAT(faults, Contains(engine::Format("{0}: {1} is not within {2} to {3}", cell.place, cell.text,
                                                        engine::ToText(cell.range->lowest),
                                                        engine::ToText(cell.range->highest))));
        }
    }
}

}  // namespace

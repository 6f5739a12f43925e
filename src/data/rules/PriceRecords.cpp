/*
 * Judges the price tables record by record and gathers what is wrong as lines of text in the
 * caller's vector, so one pass can tell many faults. Each table is read as JSON text, parsed by
 * the payment manager and its items initialised. For checking, an item's raw content is split at
 * "|", and each record is tested for its shape first, then its number ranges and its rewards. The
 * same loaded tables also answer which record a purchase would use.
 */
#include "data/rules/PriceRecords.h"

#include "data/pay/UPaymentConfigManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Resources.h"
#include "framework/UDataBase.h"
#include "framework/UDataManager.h"

namespace {

using Part = TableRules::Part;
using Range = TableRules::Range;

// Both ends of a range are allowed: a count of 1 or 100 passes, 101 is told. A column added here
// must also stand in `kFields`, or `Pieces` throws.
constexpr Range kPriceRanges[] = {
    {"UDatapayConfig", "kind", 0, 2},
    {"UDatapayConfig", "count", 1, 100},
    {"UDatapayConfig", "coins", 0, 1000000},
    {"UDatapayConfig", "diamonds", 0, 100000},
    {"UDatapayConfig", "materials", 1, 10000, Part::SecondOfPairs},
};

/// The fields that the ranges name, by their place in a record.
constexpr const char* kFields[] = {"kind", "count", "coins", "diamonds", "materials"};

/// The numbers that a range holds for in a record's fields, as they are written: a field, or the count of each
/// material.
std::vector<std::string> Pieces(const std::vector<std::string>& fields, const Range& range) {
    // Compares the names as text, not as pointers. The place found is also the index into the
    // split record, so "coins" reads `fields[2]`.
    const auto field = std::ranges::find(kFields, std::string_view(range.column),
                                         [](const char* name) { return std::string_view(name); });
    if (field == std::end(kFields)) throw std::logic_error(std::string("a price record has no field ") + range.column);
    const std::string& text = fields[field - std::begin(kFields)];
    if (range.part == Part::Every) return {text};
    std::vector<std::string> counts;
    // "7*5#8*3" gives "5" and "3". A piece that is not exactly one pair adds no count, so empty
    // materials meet no range.
    for (const std::string& material : engine::Split(text, '#')) {
        const std::vector<std::string> pair = engine::Split(material, '*');
        if (pair.size() == 2) counts.push_back(pair[1]);
    }
    return counts;
}

void CheckRecord(const std::string& where, const std::string& record, std::vector<std::string>& faults) {
    bool whole = false;
    const UPayItem item = UPayItem::Parse(record, &whole);
    // The later steps rely on the record's shape, so a malformed one gets this single line and no
    // more.
    if (!whole) {
        faults.push_back(
            engine::Format("{0}: \"{1}\" is not kind_count_coins_diamonds_materials__0_0_rewards", where, record));
        return;
    }
    // Split again from the text because a fault quotes the number as it was written, which the
    // parsed item no longer shows.
    const std::vector<std::string> fields = engine::Split(record, '_');
    for (const Range& range : kPriceRanges) {
        for (const std::string& piece : Pieces(fields, range)) {
            const std::optional<int> number = engine::ParseInt(piece);
            // A piece that is no number is passed over here; only a number that was read can be
            // out of range.
            if (number && (*number < range.lowest || *number > range.highest))
                faults.push_back(engine::Format("{0}, {1}: {2}", where, range.column,
                                                TableRules::Outside(engine::Trim(piece), range)));
        }
    }
    for (const UPayRewardInfo& reward : item.GetRewards()) {
        const int type = static_cast<int>(reward.type);
        // The type is compared as a number, since a record can hold one that the enum does not
        // name. The last type is then exempt from the row and count test below.
        if (type < static_cast<int>(UPayRewardType::添加物品) || type > static_cast<int>(UPayRewardType::保存键值)) {
            faults.push_back(
                engine::Format("{0}: a reward of type {1} gives nothing; a type is 1, 2 or 3", where, type));
        } else if (reward.type != UPayRewardType::保存键值 &&
                   (!UDataManager::GetValueById(reward.itemId) || reward.count <= 0)) {
            faults.push_back(where + ": a reward needs the id of a row and a count above 0");
        }
    }
}

}  // namespace

std::span<const TableRules::Range> PriceRanges() {
    return kPriceRanges;
}

const UPayItem* PriceTable::Record(int itemId, int count, UDealPayReason reason) const {
    const auto priced = std::ranges::find(items.rbegin(), items.rend(), itemId, &UPayConfigItem::itemId);
    return priced == items.rend() ? nullptr : UPaymentConfigManager::FindRecord(*priced, count, reason);
}

std::vector<PriceTable> PriceTables() {
    std::vector<PriceTable> tables;
    for (const std::string& name : UPaymentConfigManager::TableNames()) {
        // A file that cannot be read goes to `Parse` as empty text, so one test below covers both
        // cases.
        std::optional<UPayConfigs> table =
            UPaymentConfigManager::Parse(engine::Resources::ReadText("CFG/" + name, "json").value_or(""));
        if (!table) continue;  // Told with the file's faults, or an empty channel's table that gives way.
        for (UPayConfigItem& item : table->items) item.Init();
        // A table that parsed but has faults is still listed, only marked as not sound.
        tables.push_back(
            {UDataBase::TableFile(name), std::move(table->items), UPaymentConfigManager::Faults(name).empty()});
    }
    return tables;
}

void CheckPriceRecords(std::vector<std::string>& faults) {
    for (const PriceTable& table : PriceTables()) {
        for (const UPayConfigItem& item : table.items) {
            const std::string where = engine::Format("{0}, item {1}", table.file, item.itemId);
            // Goes through the raw content rather than the initialised records, so that a
            // malformed record is still seen and quoted.
            for (const std::string& record : engine::Split(item.content, '|')) CheckRecord(where, record, faults);
        }
    }
}

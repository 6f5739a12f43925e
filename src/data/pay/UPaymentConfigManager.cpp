/*
 * Turns a JSON text into price records grouped by item id and picks the record that fits a
 * purchase. Loading takes the first candidate text that is not empty, parses it, splits and sorts
 * the records of each item, and stores the items in one shared slot. Lookups read that slot and
 * return pointers into it, so before a successful load they find nothing. The fault check uses the
 * same parser on texts it reads itself and leaves the slot untouched.
 */
#include "data/pay/UPaymentConfigManager.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Resources.h"
#include "framework/UConstants.h"
#include "platform/USDKUtils.h"
#include "platform/channels/USDKManager.h"

namespace {

constexpr const char* kFolder = "CFG/";

struct PriceTable {
    std::map<int, UPayConfigItem> configs;
};

std::string ReadTable() {
    const std::string plain = engine::Format("{0}{1}", kFolder, UPaymentConfigManager::CFG_NAME);
    // From the most specific name to the plain one. A text that is not empty wins even if it does
    // not parse, and the later paths are then not tried.
    for (const std::string& path : {plain + "-v" + engine::ToLower(USDKUtils::UChannelID::Current()),
                                    plain + "-v" + USDKManager::Instance()->scriptDefineSymbol, plain}) {
        if (std::string text = engine::Resources::ReadText(path, "json").value_or(""); !text.empty()) return text;
    }
    return {};
}

}  // namespace

void UPayConfigItem::Init() {
    // Lets `Init` run again without doubling the records.
    datas.clear();
    for (const std::string& record : engine::Split(content, '|')) datas.push_back(UPayItem::Parse(record));
    // `FindRecord` takes the first match, so this order decides which record is chosen. Records
    // that compare equal keep their order from the text.
    std::ranges::stable_sort(datas, [](const UPayItem& a, const UPayItem& b) { return a.CompareTo(b) < 0; });
}

void UPaymentConfigManager::Initialize() {
    std::optional<UPayConfigs> table = Parse(ReadTable());
    if (!table) {
        engine::Log::Error(
            engine::Format("计费表加载失败，请检查配置文件({0}/{1})是否存在或者是否有效", kFolder, CFG_NAME));
        return;
    }
    for (UPayConfigItem& item : table->items) {
        // Must come before the next line, which stores a copy: records parsed later would not
        // reach the slot.
        item.Init();
        engine::Slot<PriceTable>().configs[item.itemId] = item;
    }
}

std::optional<UPayConfigs> UPaymentConfigManager::Parse(const std::string& content) {
    const std::optional<engine::Json> json = engine::Json::Parse(content);
    if (!json || !json->IsObject()) return std::nullopt;
    UPayConfigs table;
    for (const engine::Json& entry : (*json)["items"].Items()) {
        if (!entry.IsObject()) continue;
        UPayConfigItem& item = table.items.emplace_back();
        const engine::Json& itemId = entry["itemId"];
        // The id may be written as a number or as text: both 1001 and "1001" give 1001, while text
        // that does not parse gives 0.
        item.itemId = itemId.IsString() ? engine::ParseInt(itemId.AsString()).value_or(0) : itemId.AsInt();
        item.content = entry["content"].AsString();
    }
    return table;
}

std::vector<std::string> UPaymentConfigManager::Faults() {
    std::vector<std::string> faults;
    for (const std::string& name : TableNames()) std::ranges::move(Faults(name), std::back_inserter(faults));
    return faults;
}

std::vector<std::string> UPaymentConfigManager::Faults(const std::string& name) {
    const std::string file = kFolder + name + ".json";
    // The loader passes over an empty channel's table to the plain one, but not over one of spaces.
    const std::string text = engine::Resources::ReadText(kFolder + name, "json").value_or("");
    if (text.empty()) {
        if (name == CFG_NAME) return {file + ": the price table is empty, and nothing can be bought"};
        return {};
    }
    std::string error;
    const std::optional<engine::Json> json = engine::Json::Parse(text, &error);
    if (!json || !(*json)["items"].IsArray()) {
        const std::string why = json ? "it must be a JSON object with the list \"items\"" : error;
        return {file + ": the price table does not load: " + why};
    }
    std::vector<std::string> faults;
    // The check above makes the dereference valid: a text with an "items" list is a JSON object,
    // so `Parse` returns a table.
    const std::vector<UPayConfigItem> items = Parse(text)->items;
    if (items.empty()) faults.push_back(file + ": the price table is empty, and nothing can be bought");
    std::set<int> priced;
    for (const UPayConfigItem& item : items) {
        // The later entry would replace the earlier one whole.
        if (!priced.insert(item.itemId).second) {
            faults.push_back(engine::Format("{0}, item {1}: is priced twice", file, item.itemId));
        }
    }
    return faults;
}

std::vector<std::string> UPaymentConfigManager::TableNames() {
    std::vector<std::string> names = engine::Resources::List(kFolder, "json");
    const std::string variant = std::string(CFG_NAME) + "-v";
    // Keeps "UDatapayConfig" and, for example, "UDatapayConfig-vabc", but drops
    // "UDatapayConfigOld", which the loader would never ask for.
    std::erase_if(names, [&](const std::string& name) { return name != CFG_NAME && !name.starts_with(variant); });
    return names;
}

const UPayConfigItem* UPaymentConfigManager::GetPayConfig(int itemId) {
    const auto& configs = engine::Slot<PriceTable>().configs;
    const auto found = configs.find(itemId);
    return found == configs.end() ? nullptr : &found->second;
}

// The record lives in the stored item's `datas`, which another `Initialize` replaces, so don't
// hold the pointer across one.
const UPayItem* UPaymentConfigManager::GetPayConfigItem(int itemId, int count, UDealPayReason reason, bool forceMath) {
    const UPayConfigItem* config = GetPayConfig(itemId);
    return config ? FindRecord(*config, count, reason, forceMath) : nullptr;
}

// With records of 10, 50 and 100 of the wanted kind in rising order, a count of 30 gives the 50
// record. A count of 200 gives null, or the 100 record for coins and diamonds. With `forceMath`,
// 30 gives null for every item.
const UPayItem* UPaymentConfigManager::FindRecord(const UPayConfigItem& config, int count, UDealPayReason reason,
                                                  bool forceMath) {
    const UPayItem* largest = nullptr;
    for (const UPayItem& record : config.datas) {
        if (record.isBuy != static_cast<int>(reason)) continue;
        if (forceMath ? record.count == count : record.count >= count) return &record;
        // The last record of this kind so far, which is the largest only while `datas` is sorted
        // by rising count.
        largest = &record;
    }
    const bool isCurrency = config.itemId == UConstants::COIN_ID || config.itemId == UConstants::DIAMOND_ID;
    return isCurrency && !forceMath ? largest : nullptr;
}

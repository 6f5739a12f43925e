#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/pay/UPayItem.h"

/// One priced item.
struct UPayConfigItem {
    /// Parses `content` into `datas` and sorts them.
    void Init();

    int itemId = 0;
    std::string content;  ///< Price records joined by "|".
    std::vector<UPayItem> datas;
};

struct UPayConfigs {
    std::vector<UPayConfigItem> items;
};

/// The price table. It is empty until `Initialize` has run, and read-only afterwards.
class UPaymentConfigManager {
public:
    static constexpr const char* CFG_NAME = "UDatapayConfig";

    /// Loads the channel's table, else the build's, else the plain one. Without a valid table it logs an error.
    static void Initialize();
    /// Nothing when the text is not a JSON object.
    static std::optional<UPayConfigs> Parse(const std::string& content);
    /// What keeps a price table from pricing anything, or prices an item twice, each a line "file: what is wrong".
    /// Every channel's table is judged, and the plain one, which serves every channel without its own, must not be
    /// empty.
    static std::vector<std::string> Faults();
    /// The faults of one price table, by its name.
    static std::vector<std::string> Faults(const std::string& name);
    /// The price tables that the content holds, by name: the plain one and those of channels ("UDatapayConfig-v...").
    static std::vector<std::string> TableNames();

    static const UPayConfigItem* GetPayConfig(int itemId);
    /// The first record of that kind with at least `count` (exactly `count` with `forceMath`), or null. Coins and
    /// diamonds fall back on their largest record.
    static const UPayItem* GetPayConfigItem(int itemId, int count, UDealPayReason reason, bool forceMath = false);
    /// The record of one item's records that `GetPayConfigItem` would choose.
    static const UPayItem* FindRecord(const UPayConfigItem& config, int count, UDealPayReason reason,
                                      bool forceMath = false);
};

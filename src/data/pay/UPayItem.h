#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The kind of a purchase: to a level, a quantity, or to the top level at once.
enum class UDealPayReason { 升级 = 0, 购买 = 1, 一键满级 = 2 };

/// The member's name, as messages show it.
const char* ToString(UDealPayReason reason);

/// What a reward does: add to a count, raise a level, or save a text under a key.
enum class UPayRewardType { 添加物品 = 1, 升级物品 = 2, 保存键值 = 3 };

/// One material of a price.
struct UInternalItem {
    int itemId = 0;
    int Count = 0;
};

/// One reward of a price record.
struct UPayRewardInfo {
    /// Reads "type$item$count$key$value"; missing fields keep their defaults. Nothing for the empty text.
    static std::optional<UPayRewardInfo> Parse(std::string_view data);

    UPayRewardType type{};
    int itemId = -1;
    int count = -1;
    std::string key;
    std::string value;
};

/// One price record: what a quantity or a level costs, and what the player receives. A price of 0 or less is none.
struct UPayItem {
    /// Reads "kind_count_coins_diamonds_materials__less_0_rewards[_id]". At a missing or malformed field the record
    /// keeps what it has read so far; `whole` tells whether it read on to its rewards.
    static UPayItem Parse(std::string_view record, bool* whole = nullptr);

    /// Asks for neither money nor materials.
    bool IsFree() const {
        return priceInCoin <= 0 && priceInDiamond <= 0 && priceInLess <= 0 && priceInFragments.empty();
    }
    std::vector<UPayRewardInfo> GetRewards() const;
    void GiveReward() const;
    /// Kind, count and prices on one line.
    std::string ToString() const;
    /// Orders by kind, then by count.
    int CompareTo(const UPayItem& other) const;

    int id = -2;
    int isBuy = 0;  ///< A `UDealPayReason`.
    int count = 0;  ///< The quantity sold, or the level reached.
    int priceInCoin = 0;
    int priceInDiamond = 0;
    std::vector<UInternalItem> priceInFragments;  ///< Materials that pay in place of money.
    int priceInLess = 0;
    std::string giveReward;
};

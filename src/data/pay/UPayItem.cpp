/*
 * Reads price records from text, hands out their rewards and describes them for messages.
 * UPayItem::Parse splits a record into fields and keeps the rewards as raw text; GetRewards parses
 * that text on each call, and GiveReward carries the results out through UInnerDataManager and
 * UPlayerUtils. The separators are nested: "_" between fields, "*" between rewards and "$" inside
 * a reward, so a saved key or value cannot contain any of them.
 */
#include "data/pay/UPayItem.h"

#include <tuple>

#include "data/UDataSupport.h"
#include "engine/base/Strings.h"
#include "framework/UPlayerUtils.h"

namespace {

// False, and `target` stays, when the field is missing or no whole number.
bool ReadNumber(const std::vector<std::string>& fields, size_t position, int& target) {
    const std::optional<int> number = position < fields.size() ? engine::ParseInt(fields[position]) : std::nullopt;
    if (number) target = *number;
    return number.has_value();
}

// "id*count#id*count"; a part without "*" is passed over.
bool ReadMaterials(const std::vector<std::string>& fields, size_t position, std::vector<UInternalItem>& materials) {
    // A missing field fails, while an empty one gives no materials and lets the record read on.
    // For "5*2#x#7*1" the middle part is skipped and two materials remain; "5*a" fails, and
    // materials read before it stay in the list.
    if (position >= fields.size()) return false;
    for (const std::string& part : engine::Split(fields[position], '#')) {
        const std::vector<std::string> pair = engine::Split(part, '*');
        if (pair.size() < 2) continue;
        UInternalItem material;
        if (!ReadNumber(pair, 0, material.itemId) || !ReadNumber(pair, 1, material.Count)) return false;
        materials.push_back(material);
    }
    return true;
}

}  // namespace

const char* ToString(UDealPayReason reason) {
    switch (reason) {
        case UDealPayReason::升级:
            return "升级";
        case UDealPayReason::购买:
            return "购买";
        case UDealPayReason::一键满级:
            return "一键满级";
    }
    return "";
}

std::optional<UPayRewardInfo> UPayRewardInfo::Parse(std::string_view data) {
    if (data.empty()) return std::nullopt;
    const std::vector<std::string> fields = engine::Split(data, '$');
    UPayRewardInfo reward;
    // The number is cast without a range check. A missing or unknown type matches no case in
    // GiveReward, so such a reward does nothing.
    if (int type = 0; ReadNumber(fields, 0, type)) reward.type = static_cast<UPayRewardType>(type);
    ReadNumber(fields, 1, reward.itemId);
    ReadNumber(fields, 2, reward.count);
    if (fields.size() > 3) reward.key = fields[3];
    if (fields.size() > 4) reward.value = fields[4];
    return reward;
}

UPayItem UPayItem::Parse(std::string_view record, bool* whole) {
    const std::vector<std::string> fields = engine::Split(record, '_');
    UPayItem item;
    int unused = 0;
    // The chain stops at the first bad field, so later ones keep their defaults.
    // "1_10_200_0_7*3__0_0_1$5$10_42" sells ten for 200 coins or three of item 7, gives ten of
    // item 5 and has id 42. Field 5 is not looked at; field 7 must be a number, though its value
    // is dropped.
    const bool pricesRead = ReadNumber(fields, 0, item.isBuy) && ReadNumber(fields, 1, item.count) &&
                            ReadNumber(fields, 2, item.priceInCoin) && ReadNumber(fields, 3, item.priceInDiamond) &&
                            ReadMaterials(fields, 4, item.priceInFragments) &&
                            ReadNumber(fields, 6, item.priceInLess) && ReadNumber(fields, 7, unused);
    // The id is optional and does not count towards being whole.
    if (whole) *whole = pricesRead && fields.size() > 8;
    if (pricesRead && fields.size() > 8) item.giveReward = fields[8];
    // A record without this field keeps the id -2, while one whose id is no number gets 0.
    if (pricesRead && fields.size() > 9) item.id = engine::ParseInt(fields[9]).value_or(0);
    return item;
}

std::vector<UPayRewardInfo> UPayItem::GetRewards() const {
    std::vector<UPayRewardInfo> rewards;
    for (const std::string& part : engine::Split(giveReward, '*')) {
        if (std::optional<UPayRewardInfo> reward = UPayRewardInfo::Parse(part)) rewards.push_back(std::move(*reward));
    }
    return rewards;
}

void UPayItem::GiveReward() const {
    // Rewards are given in the order written. The answer of ChangeItemCount is not looked at here,
    // so callers ask RewardPastTheTop beforehand, as dealPay does.
    for (const UPayRewardInfo& reward : GetRewards()) {
        switch (reward.type) {
            case UPayRewardType::添加物品:
                UInnerDataManager::ChangeItemCount(reward.itemId, reward.count);
                break;
            case UPayRewardType::升级物品:
                UInnerDataManager::UpgradeItemLevel(reward.itemId, reward.count);
                break;
            case UPayRewardType::保存键值:
                UPlayerUtils::Save(reward.key, reward.value);
                break;
        }
    }
}

std::string UPayItem::ToString() const {
    const auto reason = static_cast<UDealPayReason>(isBuy);
    // The leading "::" is needed because the member ToString hides the free function of that name.
    // Kinds other than 购买 read the count as a level.
    const std::string what =
        engine::Format(reason == UDealPayReason::购买 ? "{0} {1}个" : "{0} 到{1}级", ::ToString(reason), count);

    const std::string reduced = priceInLess > 0 ? engine::Format("(优惠{0})", priceInLess) : "";
    std::string prices;
    if (priceInCoin > 0) prices += engine::Format("{0}金币{1};   ", priceInCoin, reduced);
    if (priceInDiamond > 0) prices += engine::Format("{0}钻石{1};   ", priceInDiamond, reduced);
    if (!priceInFragments.empty()) prices += "材料：";
    for (const UInternalItem& material : priceInFragments) {
        prices += engine::Format("{0} * {1}；", UInnerDataManager::GetItemName(material.itemId), material.Count);
    }
    return what + (prices.empty() ? "免费" : "需要" + prices);
}

int UPayItem::CompareTo(const UPayItem& other) const {
    // Kind decides first, so kind 0 with count 99 sorts before kind 1 with count 1. The
    // subtraction turns the ordering into -1, 0 or 1.
    const auto order = std::tie(isBuy, count) <=> std::tie(other.isBuy, other.count);
    return (order > 0) - (order < 0);
}

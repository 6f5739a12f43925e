/*
 * Settles purchases in coins, diamonds or materials within one call. Buy, Upgrade and QuickUpgrade
 * go through Begin, which turns the request away while UPayment cannot pay and looks up a price
 * record that was not given; dealPay does the rest. A Payment is first worked out as a plan that
 * changes nothing, then tested against the item-count limit, and only a plan that still succeeds
 * is taken and rewarded. Keep that order: a refusal costs nothing only because nothing is taken
 * before the last check. Calling dealPay directly skips Begin's test.
 */
#include "data/pay/UPay.h"

#include <algorithm>

#include "data/UDataSupport.h"
#include "data/pay/UPayment.h"
#include "data/pay/UPaymentConfigManager.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "framework/UConstants.h"
#include "platform/analytics/ULogData.h"
#include "platform/analytics/ULogManager.h"
#include "platform/bridge/UQuellan.h"

namespace USDKUtils {
namespace {

using engine::Format;

// The amount and pay kind of an answer given before any payment was tried.
constexpr int kNotTried = -1;

// What the callback will be told. The amount is the price asked, so it is filled in even when the
// player was short of money; it stays 0 for materials and free items.
struct Outcome {
    UPayResult result;
    int amount = 0;
    UPayType type = UPayType::无;
};

// Ties a currency's item id to its pay type, its own shortage code and the word used in messages,
// so that InMoney serves both currencies.
struct Currency {
    int itemId;
    UPayType type;
    UPayResultCode whenShort;
    const char* word;
};

constexpr Currency kCoins{UConstants::COIN_ID, UPayType::金币, UPayResultCode::金币不足, "金币"};
constexpr Currency kDiamonds{UConstants::DIAMOND_ID, UPayType::钻石, UPayResultCode::钻石不足, "钻石"};

// The count means a level for an upgrade and a quantity for a purchase. For 一键满级 neither line
// applies, and the message names no number.
std::string NoPriceMessage(int itemId, int count, UDealPayReason reason) {
    std::string wanted;
    if (reason == UDealPayReason::升级) wanted = Format("到{0}级", count);
    if (reason == UDealPayReason::购买) wanted = Format("x{0}个", count);
    return Format("未找到{0}{1}{2}的价格配置信息", ToString(reason), UInnerDataManager::GetItemName(itemId), wanted);
}

std::string MaterialList(const UPayItem& payItem) {
    std::vector<std::string> entries;
    for (const UInternalItem& material : payItem.priceInFragments) {
        entries.push_back(Format("{0} * {1}", UInnerDataManager::GetItemName(material.itemId), material.Count));
    }
    return "[" + engine::Join(entries, ",") + "]";
}

/// A price as it will be paid, before anything is taken: the answer, and what it takes away.
struct Payment {
    Outcome outcome;
    std::vector<UInternalItem> taken;
    /// The currency paid, for the consume log; null for materials or for nothing.
    const Currency* currency = nullptr;

    bool Goes() const { return outcome.result.code == UPayResultCode::计费成功; }
};

bool HoldsAll(const std::vector<UInternalItem>& materials) {
    const auto isHeld = [](const UInternalItem& material) {
        return UInnerDataManager::GetItemCount(material.itemId) >= material.Count;
    };
    // The empty test is needed because all_of is true for an empty list: without it, a record with
    // no materials would count as paid in materials and its money price would be ignored.
    return !materials.empty() && std::ranges::all_of(materials, isHeld);
}

// Plans a payment in one currency. With 30 coins held and a price of 50, the answer is 金币不足 with
// amount 50, type 无 and nothing to take; with 50 or more held, it succeeds and lists 50 coins to
// take.
Payment InMoney(const Currency& currency, int price, int itemId, UDealPayReason reason) {
    if (UInnerDataManager::GetItemCount(currency.itemId) < price) {
        const std::string name = UInnerDataManager::GetItemName(currency.itemId);
        const std::string message =
            Format("当前{0}数量={1},{2}{3}需要{4}个{5}", name, UInnerDataManager::GetItemCount(currency.itemId),
                   ToString(reason), UInnerDataManager::GetItemName(itemId), price, name);
        return {{{currency.whenShort, message}, price, UPayType::无}, {}};
    }
    return {{{UPayResultCode::计费成功, Format("消耗{0} * {1}", currency.word, price)}, price, currency.type},
            {{currency.itemId, price}},
            &currency};
}

// Materials win when they are all held. Otherwise the first positive money price decides alone: a
// record asking 100 coins and 5 diamonds answers 金币不足 to a player with 99 coins, and the diamonds
// are not tried.
Payment ChoosePayment(const UPayItem& payItem, int itemId, UDealPayReason reason) {
    if (HoldsAll(payItem.priceInFragments)) {
        return {{{UPayResultCode::计费成功, "成功使用材料:" + MaterialList(payItem)}, 0, UPayType::材料},
                payItem.priceInFragments};
    }
    if (payItem.priceInCoin > 0) return InMoney(kCoins, payItem.priceInCoin, itemId, reason);
    if (payItem.priceInDiamond > 0) return InMoney(kDiamonds, payItem.priceInDiamond, itemId, reason);
    // Reached only without a money price, so missing materials are a failure here, while a record
    // that also has a money price has already moved on to it.
    if (!payItem.priceInFragments.empty()) {
        return {{{UPayResultCode::计费失败, "材料不足:" + MaterialList(payItem)}, 0, UPayType::材料}, {}};
    }
    // No price of any kind: the purchase succeeds with nothing to take, and its rewards are still
    // checked and given.
    return {{{UPayResultCode::计费成功, Format("免费{0}", ToString(reason))}, 0, UPayType::无}, {}};
}

/// The rewards that add to a count.
std::vector<UInternalItem> Added(const UPayItem& payItem) {
    // Level and key rewards are left out, since the limit that RewardPastTheTop tests concerns
    // item counts only.
    std::vector<UInternalItem> added;
    for (const UPayRewardInfo& reward : payItem.GetRewards()) {
        if (reward.type == UPayRewardType::添加物品) added.push_back({reward.itemId, reward.count});
    }
    return added;
}

// Keeps the amount that was about to be paid but reports type 无, because nothing was taken.
Outcome Refusal(const UInternalItem& reward, const Outcome& payment) {
    const std::string message = Format("{0}数量={1},再得{2}个将超出上限", UInnerDataManager::GetItemName(reward.itemId),
                                       UInnerDataManager::GetItemCount(reward.itemId), reward.Count);
    return {{UPayResultCode::数量已满, message}, payment.amount, UPayType::无};
}

void Take(const Payment& payment, const ULogData& logData) {
    // Negation is done in 64 bits and then clamped, since negating the smallest int directly would
    // overflow.
    for (const UInternalItem& price : payment.taken)
        UInnerDataManager::ChangeItemCount(price.itemId, engine::ClampToInt(-int64_t{price.Count}));
    // The price is gone by now, so a failing log must not cost the player the rewards.
    const auto bridge = UQuellan::Instance();
    if (payment.currency && bridge && bridge->logSender) {
        engine::Log::Guard(
            [&] { bridge->logSender->sendConsumeLog(payment.outcome.amount, payment.currency->itemId, &logData); });
    }
}

void Begin(const UPayItem* payItem, int itemId, int count, UDealPayReason reason, int pageId,
           const UPay::Callback& callback) {
    // Answers at once with -1 for both numbers, before the price lookup, so the callback can tell
    // this from a payment that was tried.
    if (const auto payment = UPayment::Instance(); payment && !payment->IsCanPay()) {
        const std::string message =
            Format("当前有其他计费点正在调用中，调用的计费点为：{0}", *payment->purchaseInProgress);
        if (callback) callback({UPayResultCode::计费中, message}, kNotTried, kNotTried);
        return;
    }
    // The lookup may find nothing; dealPay handles the null and answers 配置未找到.
    if (!payItem) payItem = UPay::GetPayConfigItem(itemId, count, reason);
    // 一键满级 is logged as an upgrade too, since only 购买 has a kind of its own here.
    const UPayReason logType = reason == UDealPayReason::购买 ? UPayReason::购买物品 : UPayReason::升级物品;
    UPay::dealPay(payItem, itemId, count, reason, ULogData::Get(static_cast<int>(logType), itemId, count, pageId),
                  callback);
}

}  // namespace

const UPayItem* UPay::GetPayConfigItem(int itemId, int count, UDealPayReason reason, bool forceMath) {
    return UPaymentConfigManager::GetPayConfigItem(itemId, count, reason, forceMath);
}

void UPay::Buy(const UPayItem* payItem, int itemId, int buyCount, int pageId, const Callback& callback) {
    Begin(payItem, itemId, buyCount, UDealPayReason::购买, pageId, callback);
}

void UPay::Upgrade(const UPayItem* payItem, int itemId, int toLevel, int pageId, const Callback& callback) {
    Begin(payItem, itemId, toLevel, UDealPayReason::升级, pageId, callback);
}

void UPay::QuickUpgrade(const UPayItem* payItem, int itemId, int maxLevel, int pageId, const Callback& callback) {
    Begin(payItem, itemId, maxLevel, UDealPayReason::一键满级, pageId, callback);
}

void UPay::dealPay(const UPayItem* payItem, int itemId, int count, UDealPayReason reason, const ULogData& logData,
                   const Callback& callback) {
    if (!payItem) {
        if (callback)
            callback({UPayResultCode::配置未找到, NoPriceMessage(itemId, count, reason)}, kNotTried, kNotTried);
        return;
    }
    Payment payment = ChoosePayment(*payItem, itemId, reason);
    if (payment.Goes()) {
        // The planned price is passed along because paying can make room: an item that is both
        // price and reward is judged by its count after the payment.
        if (const auto reward = UInnerDataManager::RewardPastTheTop(Added(*payItem), payment.taken)) {
            payment.outcome = Refusal(*reward, payment.outcome);
        }
    }
    // Tested again because a refusal above has replaced the outcome, which makes Goes false.
    // Taking comes before giving, so the rewards land on counts already lowered by the price, just
    // as the check assumed.
    if (payment.Goes()) {
        Take(payment, logData);
        payItem->GiveReward();
    }
    const Outcome& outcome = payment.outcome;
    // Called last, so a callback that reads counts sees the purchase finished.
    if (callback) callback(outcome.result, outcome.amount, static_cast<int>(outcome.type));
}

}  // namespace USDKUtils

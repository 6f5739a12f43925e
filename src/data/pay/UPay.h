#pragma once

#include <functional>
#include <string>

#include "data/pay/UPayItem.h"

class ULogData;

/// 数量已满: refused, since a reward would carry a count past the largest that the item store holds.
enum class UPayResultCode {
    计费成功 = 1,
    计费中 = 2,
    配置未找到 = 3,
    计费失败 = 4,
    金币不足 = 5,
    钻石不足 = 6,
    数量已满 = 7
};

struct UPayResult {
    UPayResultCode code = UPayResultCode::计费成功;
    std::string message;
};

/// How a purchase was paid: free, in coins, in diamonds or in materials.
enum class UPayType { 无 = 0, 金币 = 1, 钻石 = 2, 材料 = 3 };

/// The kind of a purchase's analytics record.
enum class UPayReason { 购买物品 = 1, 升级物品 = 4 };

namespace USDKUtils {

/// Purchases with in-game currencies. Each runs to its answer inside the call, rewards first. A refusal takes
/// nothing: neither a price that is short nor one whose rewards could not all be added whole is paid. A null
/// `payItem` is looked up in the price table.
class UPay {
public:
    /// The result, the amount of money and the `UPayType`; the last two are -1 when no payment was tried.
    using Callback = std::function<void(const UPayResult& result, int amount, int payType)>;

    static const UPayItem* GetPayConfigItem(int itemId, int count, UDealPayReason reason, bool forceMath = false);

    static void Buy(const UPayItem* payItem, int itemId, int buyCount, int pageId, const Callback& callback);
    static void Upgrade(const UPayItem* payItem, int itemId, int toLevel, int pageId, const Callback& callback);
    static void QuickUpgrade(const UPayItem* payItem, int itemId, int maxLevel, int pageId, const Callback& callback);

    /// The payment itself: in materials when all are held, else in coins, else in diamonds.
    static void dealPay(const UPayItem* payItem, int itemId, int count, UDealPayReason reason, const ULogData& logData,
                        const Callback& callback);
};

}  // namespace USDKUtils

// The half of DataManager that faces the platform services: the kind of build, and the purchase facade.

#include <stdexcept>

#include "data/DataManager.h"
#include "data/pay/UPay.h"
#include "engine/core/Math.h"
#include "engine/host/Platform.h"
#include "framework/UPlayerUtils.h"
#include "framework/screen/UPanelManager.h"
#include "platform/USDKUtils.h"
#include "platform/channels/USDKManager.h"
#include "toolkit/KelvoLog.h"

using USDKUtils::UPay;

bool DataManager::IsAndroid() {
    return engine::Platform::IsAndroid();
}

// Either source is enough, so this can be true on a host that is no iPhone when the symbol says
// "ios".
bool DataManager::isIOS() {
    return USDKManager::Instance()->scriptDefineSymbol == "ios" || engine::Platform::IsIPhone();
}

bool DataManager::isQJ() {
    return USDKManager::Instance()->scriptDefineSymbol == "qj";
}

// A skill with no saved level reads as 1, so its upgrade asks for the price of level 2. The sum is
// made in 64 bits and clamped, so the highest int does not wrap. For 一键满级 the caller must choose
// the level and use the custom variants.
int DataManager::getPayParam(RecordId data, UDealPayReason reason, int buyCount) {
    if (reason == UDealPayReason::购买) return buyCount;
    if (reason == UDealPayReason::升级) return engine::ClampToInt(int64_t{getLevel(data)} + 1);
    throw std::invalid_argument("only a purchase or an upgrade has a price look-up of its own");
}

const UPayItem* DataManager::getPayItem(RecordId data, UDealPayReason reason, int buyCount) {
    return getPayItemCustom(data, reason, getPayParam(data, reason, buyCount));
}

const UPayItem* DataManager::getPayItemCustom(RecordId data, UDealPayReason reason, int countOrLevel) {
    return UPay::GetPayConfigItem(data.value, countOrLevel, reason);
}

void DataManager::dealPay(RecordId data, UDealPayReason reason, std::function<void(bool paid)> action, BuyPageId pageID,
                          int buyCount) {
    // An unsuitable reason throws while the arguments are worked out, before anything is paid and
    // without a call to `action`.
    dealPayCustom(data, reason, getPayParam(data, reason, buyCount), std::move(action), pageID);
}

// `answer` refers to the local `action`, so it is valid only until this function returns: the
// purchase calls must answer before then and not keep it.
void DataManager::dealPayCustom(RecordId data, UDealPayReason reason, int countOrLevel,
                                std::function<void(bool paid)> action, BuyPageId pageID) {
    // Settled before the purchase, because `action` may open or close pages and so change which
    // one is on top.
    const int page = pageID == BuyPageId::OnTop ? USDKUtils::UCommon::TopChargePageId() : static_cast<int>(pageID);
    const UPayItem* payItem = getPayItemCustom(data, reason, countOrLevel);
    // The answer travels with its purchase, so one that a listener starts meanwhile cannot take its place.
    const UPay::Callback answer = [&action](const UPayResult& result, int, int) { callback_dealPay(result, action); };
    switch (reason) {
        case UDealPayReason::升级:
            UPay::Upgrade(payItem, data.value, countOrLevel, page, answer);
            break;
        case UDealPayReason::一键满级:
            // Saved before the purchase, so `action` already finds the id, and it stays saved when
            // the purchase is refused. There is one key, so a later id replaces it.
            SaveQickUpgradeId(data.value);
            UPay::QuickUpgrade(payItem, data.value, countOrLevel, page, answer);
            break;
        case UDealPayReason::购买:
            // Only the log needs a record to read. A null one still goes on to the purchase call,
            // which has to deal with it.
            if (payItem) KelvoLog::Log("点击计费_2获取计费信息", *payItem);
            UPay::Buy(payItem, data.value, countOrLevel, page, answer);
            break;
    }
}

void DataManager::SaveQickUpgradeId(int id) {
    UPlayerUtils::Save("SaveQickUpgradeId", id);
}

void DataManager::callback_dealPay(const UPayResult& result, const std::function<void(bool paid)>& action) {
    // The player sees each price and what is held, but not that a count can grow no further.
    if (result.code == UPayResultCode::数量已满 && UPanelManager::Instance()) {
        UPanelManager::Instance()->ShowTips("PurseFull");
    }
    // Tested after the tip, so the player is told of a full purse even when the caller passed no
    // action.
    if (!action) return;
    KelvoLog::Log("点击计费3_计费成功回调");
    // A single result code counts as paid; all others, the full purse among them, reach the caller
    // as false.
    action(result.code == UPayResultCode::计费成功);
}

/*
 * Words the price from the first positive amount, coins before diamonds, and appends the
 * translated currency name directly, adding no space of its own.
 */
#include "screens/dialogs/PriceText.h"

#include "data/pay/UPayItem.h"
#include "engine/base/Strings.h"
#include "framework/language/ULanguageManager.h"

std::string MoneyPriceText(const UPayItem& payItem) {
    if (payItem.priceInCoin > 0) return engine::ToText(payItem.priceInCoin) + ULanguageManager::GetString("coin");
    if (payItem.priceInDiamond > 0)
        return engine::ToText(payItem.priceInDiamond) + ULanguageManager::GetString("diamond");
    return {};
}

#pragma once

#include "framework/UDataBase.h"

/// One card of the shop. Its price and what it grants stand in the price table under the row's id.
class UDataShop : public UDataBase {
public:
    UDATA_TABLE(UDataShop, 5000, 5999);
    UDATA_NEEDED;
    UDATA_TEXTS("name");

    UDATA_COLUMN(int, tag, 标签, 0);
    UDATA_COLUMN(int, costType, 消耗类型, 0);
    UDATA_COLUMN(int, price, 价格, 0);
    UDATA_COLUMN(int, goodsId, 商品ID);     ///< The item whose icon and description the card shows.
    UDATA_COLUMN(int, goodsNum, 商品数量);  ///< The quantity the card shows.
    UDATA_COLUMN(bool, isCharge, 是否充值, false);
};

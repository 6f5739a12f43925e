#pragma once

#include "framework/UDataBase.h"

/// An item or a currency. Ids form two runs without gaps: from 1, and from the first id above 100.
class UDataItem : public UDataBase {
public:
    UDATA_TABLE(UDataItem, -100, 999);
    UDATA_NEEDED;
    UDATA_TEXTS("name", "describe");

    UDATA_COLUMN(std::string, describe, 描述);
    UDATA_COLUMN(std::string, icon, 图标);
    UDATA_COLUMN(bool, canBeUsed, 可否使用, false);
    UDATA_COLUMN(float, sellPrice, 出售价格, 0);
    UDATA_COLUMN(int, pileAmount, 堆叠数量, 0);
    UDATA_COLUMN(int, value, 数值, 0);
    UDATA_COLUMN(int, shopId, 商店ID, 0);
};

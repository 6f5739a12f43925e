#pragma once

#include "framework/UDataBase.h"

/// An item offered when something runs short: time, customers, stamina or tickets.
class UDataStage : public UDataBase {
public:
    UDATA_TABLE(UDataStage, 16001, 16999);
    UDATA_NEEDED;
    UDATA_TEXTS("name", "itemDes");

    UDATA_COLUMN(std::string, itemDes, 道具描述);
    UDATA_COLUMN(int, itemType, 道具类型);    ///< An EndItemType: what ran short.
    UDATA_COLUMN(int, itemEffect, 道具效果);  ///< Seconds (type 1) or customers (type 2) that a continue adds.
    UDATA_COLUMN(int, itemId, 道具ID);        ///< The item that is used or bought.
    UDATA_COLUMN(std::string, Icon, 图标);
    UDATA_COLUMN(int, watchVideo, 视频次数);  ///< Videos that earn one; 0 or less means a single video.
};

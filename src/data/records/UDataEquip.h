#pragma once

#include "data/records/StatColumns.h"
#include "framework/UDataBase.h"

/// A piece of equipment. The table loads, and nothing in play reads it.
class UDataEquip : public UDataBase {
public:
    UDATA_TABLE(UDataEquip, 4000, 4999);

    UDATA_COLUMN(std::string, icon, 装备图标, "");
    UDATA_COLUMN(int, parts, 部位, 0);
    UDATA_COLUMN(int, quality, 装备品质, 0);
    UDATA_COLUMN(int, level, 装备等级, 0);
    UDATA_COLUMN(std::string, describe, 描述, "");
    UDATA_STAT_COLUMNS();
};

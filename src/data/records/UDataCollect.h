#pragma once

#include "framework/UDataBase.h"

/// One picture of the album.
class UDataCollect : public UDataBase {
public:
    UDATA_TABLE(UDataCollect, 20001, 20999);
    UDATA_NEEDED;
    UDATA_TEXTS("name", "info");

    UDATA_COLUMN(std::string, imgName, 图片名称);  ///< Stem of its six sprites.
    UDATA_COLUMN(int, chapter, 章节);
    UDATA_COLUMN(int, group, 分组);  ///< The map building it belongs to, from 1.
    UDATA_COLUMN(int, count, 数量, 0);
    UDATA_COLUMN(std::string, info, 说明);
};

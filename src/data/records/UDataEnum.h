#pragma once

#include "framework/UDataBase.h"

/// The name of a station kind, for designers. The table loads, and nothing in play reads it.
class UDataEnum : public UDataBase {
public:
    UDATA_TABLE(UDataEnum, 12000, 12999);

    UDATA_COLUMN(int, enumID, 枚举值, 0);
    UDATA_COLUMN(std::string, stuffModelType, 原料模型类型, "");
};

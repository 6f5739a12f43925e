#pragma once

#include "framework/UDataBase.h"

/// A dish and the chain of stations that makes it. Row 9000 is a placeholder.
class UDataFood : public UDataBase {
public:
    UDATA_TABLE(UDataFood, 9000, 9999);
    UDATA_NEEDED;
    UDATA_TEXTS("name", "foodDescribe");

    UDATA_COLUMN(std::string, name, 名称);  ///< Takes the column, so the base's `name` stays empty.
    UDATA_COLUMN(std::string, foodDescribe, 食物描述);
    UDATA_LIST_COLUMN(stuff, 食材);                       ///< The chain of stations; the first is the dish's plate.
    UDATA_COLUMN(std::string, stuff_gold, 计价食材, "");  ///< More stations that add to the price, joined by ",".
    UDATA_COLUMN(int, complex, 复杂度);
    UDATA_COLUMN(std::string, foodIcon, 食物图标);      ///< The recipe book's sprites, joined by ";".
    UDATA_COLUMN(bool, desplay, 是否展示, false);       ///< Listed in the recipe book.
    UDATA_COLUMN(float, foodScale, 食物缩放);           ///< Scale of its picture at a customer.
    UDATA_COLUMN(bool, isFirstGuide, 首次引导, false);  ///< The soft guide shows how to make it, once.
};

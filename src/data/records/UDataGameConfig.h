/*
 * Pairs a text key with a text value, neither column having a default.
 */
#pragma once

#include "framework/UDataBase.h"

/// One global setting.
class UDataGameConfig : public UDataBase {
public:
    UDATA_TABLE(UDataGameConfig, 21001, 21999);
    UDATA_NEEDED;

    UDATA_COLUMN(std::string, key, 键);
    UDATA_COLUMN(std::string, value, 值);
};

#pragma once

#include "framework/UDataBase.h"

/// One free setting of an activity chapter.
class UDataActivityLevel : public UDataBase {
public:
    UDATA_TABLE(UDataActivityLevel, 19001, 19999);
    UDATA_NEEDED;

    UDATA_COLUMN(int, chapter, 章节);
    UDATA_COLUMN(std::string, activityKey, 活动键);
    UDATA_COLUMN(std::string, activityValue, 活动值);
};

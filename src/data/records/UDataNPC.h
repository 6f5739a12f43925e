#pragma once

#include "framework/UDataBase.h"

/// A type of customer. Row 8000 is a placeholder.
class UDataNPC : public UDataBase {
public:
    UDATA_TABLE(UDataNPC, 8000, 8999);
    UDATA_NEEDED;

    UDATA_COLUMN(std::string, prefab, 预制体);  ///< The model under "NPC/".
    UDATA_COLUMN(float, waitTime, 等待时间);    ///< Patience in seconds, before the level adds to it.
    UDATA_COLUMN(float, angerTime, 愤怒时间);   ///< The angry end of `waitTime`.
    UDATA_COLUMN(bool, ignoreAnger, 忽略愤怒, false);
    UDATA_COLUMN(std::string, waitAudio, 等待音效);
    UDATA_COLUMN(std::string, enterAudio, 进场音效);
    UDATA_COLUMN(std::string, eatAudio, 用餐音效);
};

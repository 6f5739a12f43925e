#pragma once

#include "data/records/StatColumns.h"
#include "framework/UDataBase.h"

/// A cook. The player owns one while the item store counts its id. Nothing in play reads the combat figures.
class UDataRole : public UDataBase {
public:
    UDATA_TABLE(UDataRole, 1000, 1999);
    UDATA_NEEDED;
    UDATA_TEXTS("name", "describe");

    UDATA_COLUMN(std::string, icon, 图标);
    UDATA_COLUMN(std::string, roleModel, 角色模型);  ///< The model under "Players/" and "Players/Game/".
    UDATA_COLUMN(int, videoTime, 视频次数, 0);       ///< Videos that unlock it; 0 for no such offer.
    UDATA_COLUMN(int, skillBox, 技能);               ///< The id of its skill.
    UDATA_COLUMN(std::string, describe, 描述);
    UDATA_STAT_COLUMNS();
    UDATA_COLUMN(std::string, skillAudio, 技能音效);
    UDATA_COLUMN(std::string, enterAudio, 出场音效);
    UDATA_COLUMN(std::string, idleAudio, 待机音效);  ///< Voices joined by ";".
    UDATA_COLUMN(std::string, levelAudio, 升级音效);
    UDATA_COLUMN(std::string, welcomeAudio, 欢迎音效);
    UDATA_COLUMN(std::string, nextComeAudio, 送客音效);
};

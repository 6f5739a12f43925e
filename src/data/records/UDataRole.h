#pragma once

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
    UDATA_COLUMN(float, attack, 攻击, 0);
    UDATA_COLUMN(float, attackInc, 攻击成长, 0);
    UDATA_COLUMN(int, hp, 生命, 0);
    UDATA_COLUMN(int, hpInc, 生命成长, 0);
    UDATA_COLUMN(float, defence, 防御, 0);
    UDATA_COLUMN(float, defenceInc, 防御成长, 0);
    UDATA_COLUMN(float, dodge, 闪避, 0);
    UDATA_COLUMN(float, dodgeInc, 闪避成长, 0);
    UDATA_COLUMN(float, critChance, 暴击率, 0);
    UDATA_COLUMN(float, critChanceInc, 暴击率成长, 0);
    UDATA_COLUMN(std::string, skillAudio, 技能音效);
    UDATA_COLUMN(std::string, enterAudio, 出场音效);
    UDATA_COLUMN(std::string, idleAudio, 待机音效);  ///< Voices joined by ";".
    UDATA_COLUMN(std::string, levelAudio, 升级音效);
    UDATA_COLUMN(std::string, welcomeAudio, 欢迎音效);
    UDATA_COLUMN(std::string, nextComeAudio, 送客音效);
};

#pragma once

#include "framework/UDataBase.h"

/// A cook's skill. Its level is the item store's level of its id.
class UDataSkill : public UDataBase {
public:
    UDATA_TABLE(UDataSkill, 2000, 2999);
    UDATA_NEEDED;
    UDATA_TEXTS("name", "describe");

    UDATA_COLUMN(int, maxLevel, 最大等级);
    UDATA_COLUMN(std::string, namePic, 名称图片);
    UDATA_COLUMN(std::string, describe, 描述);      ///< "@" breaks the line and {0} stands for `levelOpen`.
    UDATA_COLUMN(float, effectVal, 效果值);         ///< Its strength, as its `skillType` reads it.
    UDATA_COLUMN(int, levelOpen, 开启关卡);         ///< Level to pass before it works.
    UDATA_COLUMN(std::string, levelExp, 升级经验);  ///< Experience from each level to the next, joined by ";".
    UDATA_COLUMN(int, initTime, 初始次数);          ///< Uses a day are this plus the skill's level.
    UDATA_COLUMN(int, hurtRate, 伤害倍率, 0);
    UDATA_COLUMN(int, addHp, 回复生命, 0);
    UDATA_COLUMN(int, buffId, 状态ID, 0);
    UDATA_COLUMN(int, buffTarget, 状态目标, 0);
    UDATA_COLUMN(int, bufferRound, 状态回合, 0);
    UDATA_COLUMN(int, buffRatio, 状态概率, 0);
    UDATA_COLUMN(float, icon, 图标, 0);  ///< A number: a text here fails the table.
    UDATA_COLUMN(std::string, cd, 冷却, "");
    UDATA_COLUMN(int, skillType, 技能类型);  ///< A SkillType.
};

#pragma once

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
};

#pragma once

#include "framework/UDataBase.h"

/// The fighting stats that a cook and a piece of equipment share, each with its growth by level. Nothing in play reads
/// them, so a row may leave any out. `UDATA_STAT_COLUMNS();` in the record's body.
#define UDATA_STAT_COLUMNS()                      \
    UDATA_COLUMN(float, attack, 攻击, 0);         \
    UDATA_COLUMN(float, attackInc, 攻击成长, 0);  \
    UDATA_COLUMN(int, hp, 生命, 0);               \
    UDATA_COLUMN(int, hpInc, 生命成长, 0);        \
    UDATA_COLUMN(float, defence, 防御, 0);        \
    UDATA_COLUMN(float, defenceInc, 防御成长, 0); \
    UDATA_COLUMN(float, dodge, 闪避, 0);          \
    UDATA_COLUMN(float, dodgeInc, 闪避成长, 0);   \
    UDATA_COLUMN(float, critChance, 暴击率, 0);   \
    UDATA_COLUMN(float, critChanceInc, 暴击率成长, 0)

#pragma once

#include "framework/UDataBase.h"

/// A timed effect. The table loads, and nothing in play reads it.
class UDataBuff : public UDataBase {
public:
    UDATA_TABLE(UDataBuff, 3000, 3999);

    UDATA_COLUMN(int, memo, 备注, 0);
    UDATA_COLUMN(int, ani, 动画, 0);
    UDATA_COLUMN(int, status, 状态, 0);
    UDATA_COLUMN(int, triggerRate, 触发概率, 0);
    UDATA_COLUMN(int, attackAdd, 攻击加成, 0);
    UDATA_COLUMN(int, defenceAdd, 防御加成, 0);
    UDATA_COLUMN(int, speedAdd, 速度加成, 0);
    UDATA_COLUMN(int, dodgeAdd, 闪避加成, 0);
    UDATA_COLUMN(int, critRate, 暴击率, 0);
    UDATA_COLUMN(bool, isRemove, 可否移除, false);
    UDATA_COLUMN(int, cdTime, 冷却时间, 0);
};

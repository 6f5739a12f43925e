#pragma once

#include "framework/UDataBase.h"

/// The tuning of a chapter's endless level.
class UDataEndLessLevel : public UDataBase {
public:
    UDATA_TABLE(UDataEndLessLevel, 15001, 15999);
    UDATA_NEEDED;
    UDATA_TEXTS("name");

    UDATA_COLUMN(int, chapter, 章节);
    UDATA_COLUMN(int, openCondition, 开启条件);       ///< Level to pass before it opens.
    UDATA_COLUMN(int, chanllengeCnt, 挑战次数);       ///< Tries a day without a ticket.
    UDATA_COLUMN(float, minTime, 最短等待时间);       ///< The least patience, in seconds.
    UDATA_COLUMN(float, reduceTime, 递减时间);        ///< Seconds of patience lost per step.
    UDATA_COLUMN(int, startReduce, 开始递减人数);     ///< Customers before the first patience step.
    UDATA_COLUMN(int, invertCnt, 递减间隔人数);       ///< Customers per patience step.
    UDATA_COLUMN(std::string, startProp, 初始概率);   ///< size_percent;...: the opening chance of each order size.
    UDATA_COLUMN(std::string, finialProp, 最终概率);  ///< The chances that those move towards.
    UDATA_COLUMN(float, propVal, 概率变化值);         ///< Change of each chance per step.
    UDATA_COLUMN(int, invertProp, 概率间隔人数);      ///< Customers per chance step.
    UDATA_COLUMN(std::string, Icon, 图标, "");
};

#pragma once

#include "framework/UDataBase.h"

/// One level: its customers, dishes, pace, goals, awards and art. Numbers below 801 are normal levels, 801 to 900 the
/// endless level of a chapter, 901 and up the activity.
class UDataLevel : public UDataBase {
public:
    UDATA_TABLE(UDataLevel, 11000, 12899);
    UDATA_NEEDED;
    UDATA_TEXTS("name");

    /// The most orders of one size that `countLib` may draw. The game will not start with more.
    static constexpr int MAX_ORDERS = 50;
    /// The most dishes of one order: the order bubble has three places.
    static constexpr int MAX_ORDER_SIZE = 3;

    UDATA_COLUMN(int, level, 关卡编号);                ///< The level number, unique across the table.
    UDATA_LIST_COLUMN(npcLib, 顾客库);                 ///< Customer types that may come.
    UDATA_LIST_COLUMN(foodLib, 食物库);                ///< Dishes served here.
    UDATA_COLUMN(std::string, fixFood, 固定订单, "");  ///< Fixed orders: dish ids joined by "_", orders by ";".
    UDATA_COLUMN(int, sameFoodNum, 相同食物间隔, 0);   ///< Window of recent dishes that are not repeated.
    UDATA_COLUMN(std::string, foodScreenNum, 食物同屏数量,
                 "");                                 ///< dish_cap;...: how often a dish may be drawn in a window.
    UDATA_COLUMN(std::string, countLib, 订单数量库);  ///< size_weight;... for the order sizes 1, 2 and 3.
    UDATA_COLUMN(float, waveTime, 出场间隔);          ///< Seconds between arrivals; also added to patience.
    UDATA_COLUMN(float, interValTime, 间隔浮动, 0);   ///< Spread of that interval, either way.
    UDATA_COLUMN(int, levelType, 关卡类型);           ///< An EndLevelType: 1 by customers, 2 by the clock.
    // Each is read by its kind of level alone, which the level rules hold to a number above 0.
    UDATA_COLUMN(int, NPCCount, 顾客数量, 0);            ///< Customers of a customer-count level.
    UDATA_COLUMN(float, LevelTime, 关卡时间, 0);         ///< Seconds of a time level.
    UDATA_COLUMN(int, winCondition, 胜利条件);           ///< A LevelWinCondition.
    UDATA_COLUMN(int, lostCondition, 失败条件, 0);       ///< A LevelLostCondition.
    UDATA_COLUMN(std::string, levelTarget, 关卡目标);    ///< Thresholds of one, two and three stars, joined by ";".
    UDATA_COLUMN(std::string, goldAward, 金币奖励);      ///< Gold by stars, joined by ";".
    UDATA_COLUMN(int, guideStep, 引导步骤, 0);           ///< The tutorial step this level starts; 0 for none.
    UDATA_COLUMN(int, storyId, 剧情ID, 0);               ///< The story shown before it; 0 for none.
    UDATA_COLUMN(std::string, levelPrefab, 关卡预制体);  ///< The kitchen layout under "UIPrefabs/GameLevel/".
    UDATA_COLUMN(int, chapter, 章节);
    UDATA_COLUMN(float, initWait, 初始等待, 0);  ///< Least gap between the first `npcCnt` arrivals.
    UDATA_COLUMN(int, npcCnt, 初始顾客数, 0);
    UDATA_COLUMN(int, powerCost, 体力消耗);            ///< Stamina spent to enter.
    UDATA_COLUMN(bool, NpcAddSpeed, 顾客加速, false);  ///< Customers hurry.
    UDATA_COLUMN(std::string, levelBg, 关卡背景);      ///< Names the background's material and sprite.
    UDATA_COLUMN(std::string, desk, 桌面);             ///< The kitchen desk's sprite.
    UDATA_COLUMN(std::string, Decorate, 装饰);         ///< The decoration under "UIPrefabs/GameLevel/".
    UDATA_COLUMN(int, cardNum, 卡片数量, 0);           ///< Album cards for the first win.
};

#pragma once

#include <algorithm>

#include "framework/UDataBase.h"

/// A kitchen station: an appliance, an ingredient source or a plate. Row 10000 is a placeholder. A per-level list is
/// joined by ";" and indexed by the station's level minus one.
class UDataStuff : public UDataBase {
public:
    UDATA_TABLE(UDataStuff, 10000, 10999);
    UDATA_NEEDED;
    UDATA_TEXTS("name");

    /// The most levels and the most units that a station may have. The game will not start with more, and what loops
    /// over them goes no further.
    static constexpr int MAX_LEVELS = 10, MAX_COUNT = 20;

    UDATA_COLUMN(std::string, name, 名称);           ///< Takes the column, so the base's `name` stays empty.
    UDATA_COLUMN(int, chapter, 章节);                ///< The chapter whose upgrade screen lists it.
    UDATA_COLUMN(std::string, StuffType, 食材类型);  ///< category_iconFlag; the category is the upgrade screen's tab.
    UDATA_COLUMN(int, addNum, 增加数量);             ///< Units added per level.
    UDATA_COLUMN(std::string, foodIcon, 食物图标, "");  ///< The picture of its category's tab.
    UDATA_COLUMN(int, priority, 优先级, 0);             ///< Tie-break of the upgrade advice.
    UDATA_COLUMN(int, levelMax, 最大等级);
    UDATA_COLUMN(int, countMax, 最大数量);
    UDATA_COLUMN(int, modelType, 模型类型);         ///< A StuffModelType.
    UDATA_COLUMN(int, nextStuff, 下一食材, 0);      ///< Where the product goes; 10000 or less ends the chain.
    UDATA_COLUMN(std::string, makeTime, 制作时间);  ///< Whole seconds per level; "0" for none.
    UDATA_COLUMN(float, failTime, 烧焦时间, 0);     ///< Seconds until a finished product burns; 0 for never.
    UDATA_COLUMN(std::string, goldNum, 金币数量);   ///< Per level: what it adds to a dish's price.
    UDATA_COLUMN(int, openLevel, 开启关卡, 0);      ///< Level to pass before it opens.
    UDATA_COLUMN(std::string, cookAudio, 制作音效, "");
    UDATA_COLUMN(std::string, countDownAudio, 倒计时音效, "");
    UDATA_COLUMN(std::string, lvSprite, 等级图片);          ///< Per level: the station.
    UDATA_COLUMN(std::string, StuffIcon, 食材图标, "");     ///< Per level: the ingredient.
    UDATA_COLUMN(std::string, ripeFoodIcon, 熟食图标, "");  ///< Per level: the finished product.
    UDATA_COLUMN(std::string, bgIcon, 背景图标, "");        ///< Per level: the background.
    UDATA_COLUMN(bool, guideThree, 三级引导, false);        ///< Marks the last topping of dishes 9040 and 9042.

    /// `levelMax` and `countMax`, to loop over: no more than the most.
    int Levels() const { return std::clamp(levelMax, 0, MAX_LEVELS); }
    int Counts() const { return std::clamp(countMax, 0, MAX_COUNT); }

    /// The number at a level, from 1, of a per-level list (`goldNum`, `makeTime`), read as every list cell is. A level
    /// below 1 reads the first, a list that is too short repeats its last, and the empty list reads 0.
    static int AtLevel(std::string_view list, int level) {
        const std::vector<int> numbers = ParseList(list, ";");
        if (numbers.empty()) return 0;
        return numbers[std::clamp(level, 1, static_cast<int>(numbers.size())) - 1];
    }
};

#pragma once

#include "framework/UDataBase.h"

/// One chapter of the map. Its gates are measured on the chapter before it.
class UDataChapter : public UDataBase {
public:
    UDATA_TABLE(UDataChapter, 14001, 14999);
    UDATA_NEEDED;
    UDATA_TEXTS("name");

    UDATA_COLUMN(int, chapter, 章节);
    UDATA_COLUMN(bool, chapterOpen, 是否开放);  ///< False for a chapter that is only announced.
    UDATA_COLUMN(std::string, Icon, 图标);
    UDATA_COLUMN(int, starOpen, 开启星数);   ///< Stars needed in the previous chapter.
    UDATA_COLUMN(int, levelOpen, 开启关卡);  ///< Level to pass in the previous chapter.
    UDATA_COLUMN(int, diamondOpen, 开启钻石, 0);
    UDATA_COLUMN(std::string, starAward, 星级奖励);           ///< The growth fund's stages: stars_diamonds;...
    UDATA_COLUMN(std::string, nextChapterAward, 下一章奖励);  ///< Award text paid when the next chapter opens.
    UDATA_COLUMN(int, chapterMoney, 章节货币, 0);
};

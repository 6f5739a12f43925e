#pragma once

#include "framework/UDataBase.h"

/// One line of a story. A story goes by the number of its first line.
class UDataStory : public UDataBase {
public:
    UDATA_TABLE(UDataStory, 17001, 17999);
    UDATA_TEXTS("describe");

    UDATA_COLUMN(std::string, name, 名称, "");  ///< Takes the column, so the base's `name` stays empty.
    UDATA_COLUMN(int, storyId, 剧情ID);
    UDATA_COLUMN(std::string, iconName, 头像名称);  ///< The portrait under "Players/Guide/"; empty keeps the last.
    UDATA_COLUMN(std::string, describe, 描述);      ///< Rich text.
    UDATA_COLUMN(bool, IconPos, 头像位置);          ///< True puts the portrait on the right.
    UDATA_COLUMN(bool, record, 是否记录, false);    ///< Passing this line finishes the story `recordId`.
    UDATA_COLUMN(int, recordId, 记录ID, 0);
    UDATA_COLUMN(float, waitTime, 等待时间);        ///< Seconds until the line moves on by itself.
    UDATA_COLUMN(int, nextStoryId, 下一剧情);       ///< 0 ends the story.
    UDATA_COLUMN(int, openCondition, 开启条件, 0);  ///< A StoryOpenCondition, on first lines.
    UDATA_COLUMN(int, openNum, 开启数值, 0);        ///< The chapter or level progress that the trigger waits for.
    UDATA_COLUMN(int, guideId, 引导ID, 0);          ///< The tutorial step that follows the story; 0 for none.
    UDATA_COLUMN(std::string, audio, 音效);
    UDATA_COLUMN(float, alpha, 透明度);                   ///< Opacity of the dark background.
    UDATA_COLUMN(float, guideWaitTime, 引导等待时间, 0);  ///< Seconds before that tutorial step.
};

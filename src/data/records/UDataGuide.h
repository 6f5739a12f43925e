#pragma once

#include "framework/UDataBase.h"

/// One step of the tutorial. Paths start below the normal screen root; positions are "x;y;z" in whole numbers.
class UDataGuide : public UDataBase {
public:
    UDATA_TABLE(UDataGuide, 13001, 13999);
    UDATA_TEXTS("describe");

    UDATA_COLUMN(int, step, 步骤);
    UDATA_COLUMN(std::string, describe, 描述);  ///< The bubble's text; empty hides bubble and guide.
    UDATA_COLUMN(std::string, describPos, 描述位置);
    UDATA_COLUMN(std::string, selectTran, 选中节点);    ///< The element lifted into the light; empty for a silent step.
    UDATA_COLUMN(std::string, clickBtn, 点击按钮, "");  ///< The button to tap, below that element.
    UDATA_COLUMN(std::string, targetPath, 目标路径, "");  ///< A second element, lifted for show.
    UDATA_COLUMN(std::string, modelName, 模型名称);       ///< The guide under "Players/Guide/"; empty keeps the last.
    UDATA_COLUMN(std::string, modelPos, 模型位置, "");
    UDATA_COLUMN(int, recordStep, 记录步骤, 0);               ///< A GuideRecordType.
    UDATA_COLUMN(int, guideType, 引导类型);                   ///< A GuideType.
    UDATA_COLUMN(int, nextStep, 下一步);                      ///< 0 ends the chain.
    UDATA_COLUMN(std::string, fingerRotate, 手指位置, "");    ///< The finger's offset; empty for no finger.
    UDATA_COLUMN(std::string, dragPos, 拖动位置, "");         ///< An offset that the lifted element flies back from.
    UDATA_COLUMN(float, flyTime, 飞行时间, 0);                ///< Seconds of that flight.
    UDATA_COLUMN(float, scaleVal, 缩放);                      ///< Factor on the lifted element's scale.
    UDATA_COLUMN(bool, closeUI, 关闭界面, false);             ///< The tap pauses the chain until the level reopens it.
    UDATA_COLUMN(int, openCOndition, 开启条件, 0);            ///< A GuideOpenCondition.
    UDATA_COLUMN(std::string, guideUI, 引导界面, "");         ///< The screen whose opening starts this step.
    UDATA_COLUMN(int, uiCondition, 界面条件, 0);              ///< The saved step at which it does; -1 for never.
    UDATA_COLUMN(std::string, levelCondition, 关卡条件, "");  ///< "chapter;level", a station id, or a soft-guide step.
    UDATA_COLUMN(float, waitTime, 等待时间, 0);               ///< Seconds before the step shows.
    UDATA_COLUMN(std::string, guideAudio, 引导语音);
    UDATA_COLUMN(bool, showModel, 显示模型, false);      ///< Customers show through the dark overlay.
    UDATA_COLUMN(std::string, foodStuff, 食材图片, "");  ///< A picture under "UIPrefabs/GuideIcon/".
    UDATA_COLUMN(bool, enterGame, 直接入场, false);      ///< The first customer is seated at once.
    UDATA_COLUMN(std::string, foodArr, 食物列表, "");    ///< The first customer's dishes, joined by ";".
    UDATA_COLUMN(std::string, stuffArr, 食材列表, "");   ///< Slots filled in advance: station;count;recipe|...
    UDATA_COLUMN(bool, foodStick, 可否烧焦, false);      ///< Food may burn during this step.
};

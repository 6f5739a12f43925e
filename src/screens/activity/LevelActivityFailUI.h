#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

class LevelActivityProgress;
class PayButtonConfig;
class UDataItem;
class UDataLevel;
struct UPayItem;

/// The end of a lost activity level. It moves the progress back to the last checkpoint as it opens, and offers the
/// same level again for a video or for diamonds.
class LevelActivityFailUI : public UPanelBase<LevelActivityFailUI> {
public:
    static constexpr const char* C_NAME = "LevelActivityFailUI";
    static void Describe(engine::Type<LevelActivityFailUI>& type);

    static void Show(const UDataLevel& levelData);

private:
    void Fill(const UDataLevel& level);
    void InitReplayButtons();
    void EnterLevel();

    void OnClickBack();
    void OnClickAgainAd();
    void OnClickAgainDiamond();

    engine::Ref<LevelActivityProgress> activityPro;
    engine::Ref<engine::Text> titleTxt, adBtnTxt, closeTipTxt;
    engine::Ref<PayButtonConfig> diamondPay;
    const UDataItem* diamondAgainItem = nullptr;
    const UPayItem* diamondPayItem = nullptr;
    const UDataLevel* levelData = nullptr;
    int levelInd = 0;
};

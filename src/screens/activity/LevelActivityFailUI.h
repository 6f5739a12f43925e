#pragma once

#include "screens/activity/ActivityEndDialog.h"

namespace engine {
class Text;
}

class PayButtonConfig;
class UDataItem;
struct UPayItem;

/// The end of a lost activity level. It moves the progress back to the last checkpoint as it opens, and offers the
/// same level again for a video or for diamonds.
class LevelActivityFailUI : public ActivityEndDialog<LevelActivityFailUI> {
public:
    static constexpr const char* C_NAME = "LevelActivityFailUI";
    static void Describe(engine::Type<LevelActivityFailUI>& type);

    static void Show(const UDataLevel& levelData);

private:
    void Fill(const UDataLevel& level);
    void InitReplayButtons();
    void EnterLevel();

    void OnClickBack() override;
    void OnClickAgainAd();
    void OnClickAgainDiamond();

    engine::Ref<engine::Text> titleTxt, adBtnTxt, closeTipTxt;
    engine::Ref<PayButtonConfig> diamondPay;
    const UDataItem* diamondAgainItem = nullptr;
    const UPayItem* diamondPayItem = nullptr;
};

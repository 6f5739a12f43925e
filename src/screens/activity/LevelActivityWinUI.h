#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

class LevelActivityProgress;
class UDataLevel;

/// The end of a won activity level. It saves the new progress as it opens.
class LevelActivityWinUI : public UPanelBase<LevelActivityWinUI> {
public:
    static constexpr const char* C_NAME = "LevelActivityWinUI";
    static void Describe(engine::Type<LevelActivityWinUI>& type);

    static void Show(const UDataLevel& levelData);

private:
    void Fill(const UDataLevel& level);
    void OnClickBack();

    engine::Ref<LevelActivityProgress> activityPro;
    engine::Ref<engine::Text> titleTxt;
    const UDataLevel* levelData = nullptr;
    int levelInd = 0;
};

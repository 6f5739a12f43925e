#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

class LevelActivityProgress;
class UDataLevel;

/// Asks before the player leaves an activity level, and shows what it would cost. Only confirming saves anything.
class LevelActivityQuitUI : public UPanelBase<LevelActivityQuitUI> {
public:
    static constexpr const char* C_NAME = "LevelActivityQuitUI";
    static void Describe(engine::Type<LevelActivityQuitUI>& type);

    static void Show(const UDataLevel& levelData);

private:
    void Fill(const UDataLevel& level);
    void OnClickBack();
    void OnClickConfirm();

    engine::Ref<LevelActivityProgress> activityPro;
    engine::Ref<engine::Text> tipTxt;
    const UDataLevel* levelData = nullptr;
    int levelInd = 0;
    int startInd = 0;      ///< The checkpoint.
    bool hasBack = false;  ///< Confirming moves the progress back to it.
};

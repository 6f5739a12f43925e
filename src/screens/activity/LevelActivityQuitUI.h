#pragma once

#include "screens/activity/ActivityEndDialog.h"

namespace engine {
class Text;
}

/// Asks before the player leaves an activity level, and shows what it would cost. Only confirming saves anything.
class LevelActivityQuitUI : public ActivityEndDialog<LevelActivityQuitUI> {
public:
    static constexpr const char* C_NAME = "LevelActivityQuitUI";
    static void Describe(engine::Type<LevelActivityQuitUI>& type);

    static void Show(const UDataLevel& levelData);

private:
    void Fill(const UDataLevel& level);
    void OnClickBack() override;
    void OnClickConfirm();

    engine::Ref<engine::Text> tipTxt;
    int startInd = 0;      ///< The checkpoint.
    bool hasBack = false;  ///< Confirming moves the progress back to it.
};

#pragma once

#include "screens/activity/ActivityEndDialog.h"

namespace engine {
class Text;
}

/// The end of a won activity level. It saves the new progress as it opens.
class LevelActivityWinUI : public ActivityEndDialog<LevelActivityWinUI> {
public:
    static constexpr const char* C_NAME = "LevelActivityWinUI";
    static void Describe(engine::Type<LevelActivityWinUI>& type);

    static void Show(const UDataLevel& levelData);

private:
    void Fill(const UDataLevel& level);
    void OnClickBack() override;

    engine::Ref<engine::Text> titleTxt;
};

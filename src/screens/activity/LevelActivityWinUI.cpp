/*
 * Saves the progress after a won activity level and shows the step forward on the strip. Fill
 * takes the old and new values from one standing, so the strip can still start from the old
 * progress after the new one is stored. Leaving the dialog loads the activity again.
 */
#include "screens/activity/LevelActivityWinUI.h"

#include "data/progress/PlayerDataManager.h"
#include "data/records/UDataLevel.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "screens/activity/LevelActivityProgress.h"
#include "screens/boot/LoadingUI.h"
#include "uikit/LocalizationManager.h"

void LevelActivityWinUI::Describe(engine::Type<LevelActivityWinUI>& type) {
    type.Base<UScreen>()
        .Field("activityPro", &LevelActivityWinUI::activityPro)
        .Field("titleTxt", &LevelActivityWinUI::titleTxt)
        .Handler("OnClickBack", &LevelActivityWinUI::OnClickBack);
}

void LevelActivityWinUI::Show(const UDataLevel& level) {
    OpenSelf()->Fill(level);
}

void LevelActivityWinUI::Fill(const UDataLevel& level) {
    const ActivityStanding standing = Begin(level);
    // The index is zero-based, so index 4 is titled as level 5.
    LocalizationManager::SetTextLocalization(titleTxt, "levelName", levelInd + 1);

    // When the win does not change the progress, nothing is written and the pointer stays where it
    // is.
    if (standing.afterWin != standing.progress)
        PlayerDataManager::SetLevelActivityLevel(level.chapter, standing.afterWin);
    activityPro->Init(level, standing.progress, standing.afterWin);
}

void LevelActivityWinUI::OnClickBack() {
    HidePanelSelf(true);
    LoadingUI::LoadActivity();
}

ENGINE_REGISTER(LevelActivityWinUI);

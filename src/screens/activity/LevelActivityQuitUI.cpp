/*
 * Shows what leaving an activity level would do to the progress, and carries it out on
 * confirmation. Fill works out the standing once and keeps the checkpoint and whether it lies
 * behind, and OnClickConfirm later acts on these two values. Backing out returns to the paused
 * game without touching the progress.
 */
#include "screens/activity/LevelActivityQuitUI.h"

#include "data/progress/PlayerDataManager.h"
#include "data/records/UDataLevel.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "level/GameUI.h"
#include "screens/activity/LevelActivityProgress.h"
#include "screens/boot/LoadingUI.h"
#include "uikit/LocalizationManager.h"

void LevelActivityQuitUI::Describe(engine::Type<LevelActivityQuitUI>& type) {
    type.Base<UScreen>()
        .Field("activityPro", &LevelActivityQuitUI::activityPro)
        .Field("tipTxt", &LevelActivityQuitUI::tipTxt)
        .Handler("OnClickBack", &LevelActivityQuitUI::OnClickBack)
        .Handler("OnClickConfirm", &LevelActivityQuitUI::OnClickConfirm);
}

void LevelActivityQuitUI::Show(const UDataLevel& level) {
    OpenSelf()->Fill(level);
}

void LevelActivityQuitUI::Fill(const UDataLevel& level) {
    const ActivityStanding standing = Begin(level);
    startInd = standing.afterLoss;
    hasBack = standing.FallsBack();

    // The pointer previews the loss by moving from the present progress to the checkpoint,
    // although nothing has been saved yet.
    activityPro->Init(level, standing.progress, startInd);
    if (hasBack) {
        // The checkpoint is a zero-based index, so 5 is shown to the player as level 6.
        LocalizationManager::SetTextLocalization(tipTxt, "ActivityLevelQuitBackTip", startInd + 1);
    } else {
        LocalizationManager::SetTextLocalization(tipTxt, "ActivityLevelQuitFixedTip");
    }
}

void LevelActivityQuitUI::OnClickBack() {
    HidePanelSelf(true);
    GameUI::Instance()->OnPauseClose();
}

void LevelActivityQuitUI::OnClickConfirm() {
    // Saved before the activity loads, because its map reads the progress when it opens.
    if (hasBack) PlayerDataManager::SetLevelActivityLevel(levelData->chapter, startInd);
    HidePanelSelf(true);
    GameUI::Instance()->ClickClose();
    LoadingUI::LoadActivity();
}

ENGINE_REGISTER(LevelActivityQuitUI);

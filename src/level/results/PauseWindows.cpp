/*
 * Lets the player resume a paused level or leave it after a confirmation suited to the level's
 * kind. Resuming goes through the closing animation and then Resume, while quitting drops the
 * window at once and opens another dialog. For normal and endless levels the answer comes back to
 * OnQuitAnswered. GameUI must exist throughout, as it is used without a test.
 */
#include "level/results/PauseWindows.h"

#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "screens/activity/LevelActivityQuitUI.h"
#include "screens/boot/LoadingUI.h"
#include "screens/dialogs/ConfirmUI.h"
#include "uikit/Popup.h"

using engine::Ref;

namespace {

void Resume() {
    GameUI::Instance()->OnPauseClose();
}

void OnQuitAnswered(ConfirmCallType answer) {
    // Only Close returns to the level; any other answer leaves it.
    if (answer == ConfirmCallType::Close) return Resume();
    GameUI::Instance()->ClickClose();
    LoadingUI::LoadMenu();
}

/// The warning that the level's stamina is lost. Its label holds a format, or the language key of one.
Ref<engine::Node> MakeStaminaWarning(const UDataLevel& level) {
    const Ref<engine::Node> warning = engine::Instantiate("ConfirmUIItem/LoseNormal");
    const Ref<engine::Text> label = warning->At<engine::Text>("Txt");
    // A label "Lose {0}" with a powerCost of 5 becomes "Lose 5".
    label->SetText(engine::Format(ULanguageManager::Translate(label->GetText()), level.powerCost));
    return warning;
}

}  // namespace

void PauseWindows::Describe(engine::Type<PauseWindows>& type) {
    type.Base<UScreen>()
        .Field("popAnim", &PauseWindows::popAnim)
        .Handler("ClickResume", &PauseWindows::ClickResume)
        .Handler("ClickQuit", &PauseWindows::ClickQuit);
}

void PauseWindows::_Awake() {
    specialBackFunction = [this] { ClickResume(); };
}

void PauseWindows::ClickResume() {
    CloseDialog(popAnim, Resume);
}

void PauseWindows::ClickQuit() {
    // Once the window is closing, a late click must not open a confirmation over a level that is
    // about to resume.
    if (IsClosing() || IsDoomed()) return;
    HidePanelSelf(true);

    const UDataLevel& level = *GameUI::Instance()->levelMgr->UData();
    const std::string ok = ULanguageManager::GetString("OK");
    switch (DataManagerLevel::GetLevelType(level.level)) {
        case LevelType::NORMAL:
            return ConfirmUI::ShowTrans(MakeStaminaWarning(level), OnQuitAnswered, ok);
        case LevelType::ENDLESS:
            return ConfirmUI::Show(ULanguageManager::GetString("pauseUIConfirmEndLess"), OnQuitAnswered, ok);
        case LevelType::ACTIVITY:
            // The activity dialog gets only the level, not OnQuitAnswered.
            return LevelActivityQuitUI::Show(level);
    }
}

ENGINE_REGISTER(PauseWindows);

#pragma once

#include <memory>
#include <string>

#include "framework/screen/UPanelBase.h"

namespace engine {
class SceneLoad;
class Slider;
class Text;
}  // namespace engine

/// The first screen, placed in the boot scene. It applies the build settings, loads the menu scene behind a progress
/// bar, settles the time spent away, opens the title screen and then removes itself.
class LoadingGameUI : public UPanelBase<LoadingGameUI> {
public:
    static constexpr const char* C_NAME = "LoadingGameUI";
    static void Describe(engine::Type<LoadingGameUI>& type);

    /// Pays the stamina earned while the game was closed, clears the daily counters on a new calendar day and
    /// resumes the refill countdown.
    static void CalculatePlayerPower();

    void _Awake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void SetProgress(float p);
    engine::Routine loadScene();
    void OnGameLoaded();
    void InitGameSetData();

    /// A test build: writes the log and shows the level's test-win button.
    bool isTest = false;
    /// From 1 up: progress is unlocked to this level at every start.
    int levelOpen = 0;
    /// A review build, which skips ahead as `LevelCopyrighOpen` says.
    bool isCopyrightAPK = false;
    std::string LevelCopyrighOpen;
    /// Unless 0: the activity's progress is set to this at every start.
    int opneBirthLevel = 0;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> m_textProgress;
    std::shared_ptr<engine::SceneLoad> async;
    float uptime = 0.0f;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/screen/UPanelBase.h"

namespace engine {
class SceneLoad;
class Slider;
class Text;
}  // namespace engine

/// The only way between the menu scene and the level scene. Every switch destroys the other screens under the
/// loader's root, stops the interface and effect sounds and releases the assets that are no longer in use.
class LoadingUI : public UPanelBase<LoadingUI> {
public:
    static constexpr const char* C_NAME = "LoadingUI";
    static constexpr int MenuScene = 1;
    static constexpr int LevelScene = 2;
    static void Describe(engine::Type<LoadingUI>& type);

    /// Loads the level scene behind the progress bar, then starts the level that `LevelInfoManager` holds.
    static void LoadGame();
    /// Goes to the menu scene at once and opens nothing there.
    static void LoadMenuCom();
    /// Back to where the level was entered from: the chapter list or the map.
    static void LoadMenu();
    static void EndlessAccountLoadUI();
    static void LoadActivity();
    static void LoadLvUp();

    /// The label of a progress bar. It rounds down, so "100%" means done.
    static std::string PercentText(float progress);

    void _Awake() override;
    void OnFrame() override;

private:
    static engine::Ref<LoadingUI> OpenAlone();
    void HideOtherUI();
    void OpenLoadScene();
    void ClearAudio();
    engine::Routine AsyncLoading();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> m_textProgress;
    std::shared_ptr<engine::SceneLoad> operation;
    float targetValue = 0.0f;
    /// The screens that a switch leaves alive.
    std::vector<std::string> nameList = {C_NAME};
};

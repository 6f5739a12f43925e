/*
 * Moves the game between the menu scene and the level scene with a loader covering the switch. The
 * level scene loads in the background through a routine, while the menu scene is loaded on the
 * spot and the loader closes before a next screen opens. In a background load the routine and
 * OnFrame share `operation`: the routine holds activation back, and OnFrame releases it once the
 * bar is full.
 */
#include "screens/boot/LoadingUI.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "framework/sound/USoundManager.h"
#include "level/GameUI.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/upgrade/LevelUp.h"
#include "screens/activity/LevelActivityUI.h"
#include "screens/chapters/ChapterUI.h"
#include "screens/map/MenuUI.h"
#include "uikit/ResourcesUtil.h"

namespace {

/// As far as a load gets while its activation is held.
constexpr float HeldProgress = 0.9f;
/// The share of the remaining way that the bar covers in a second.
constexpr float BarSpeed = 15.0f;
// The bar only closes in on its target and may never equal it, so from 0.99 up it counts as full.
constexpr float BarTolerance = 0.01f;

}  // namespace

void LoadingUI::Describe(engine::Type<LoadingUI>& type) {
    type.Base<UScreen>()
        .Field("slider", &LoadingUI::slider)
        .Field("m_textProgress", &LoadingUI::m_textProgress)
        .Field("nameList", &LoadingUI::nameList);
}

void LoadingUI::LoadGame() {
    const engine::Ref<LoadingUI> loader = OpenAlone();
    loader->OpenLoadScene();
    loader->ClearAudio();
}

void LoadingUI::LoadMenuCom() {
    const engine::Ref<LoadingUI> loader = OpenAlone();
    engine::Scenes::Load(MenuScene);
    loader->ClearAudio();
    ResourcesUtil::ClearAll();
    loader->HidePanelSelf(true);
}

void LoadingUI::LoadMenu() {
    LoadMenuCom();
    if (LevelInfoManager::Instance().GetEnterPath()) {
        ChapterUI::Show();
    } else {
        MenuUI::Show();
    }
}

void LoadingUI::EndlessAccountLoadUI() {
    LoadMenu();
}

void LoadingUI::LoadActivity() {
    LoadMenuCom();
    LevelActivityUI::Show();
}

void LoadingUI::LoadLvUp() {
    LoadMenuCom();
    LevelUp::Show(nullptr, GameStateType::Enter);
}

std::string LoadingUI::PercentText(float progress) {
    return engine::ToText(static_cast<int>(progress * 100.0f)) + "%";
}

void LoadingUI::_Awake() {
    // The default back step would hide the loader, and with every other screen gone nothing could follow it.
    specialBackFunction = [] {};
}

void LoadingUI::OnFrame() {
    // `operation` stays null on the way to the menu, so the bar is left alone there.
    if (!operation) return;
    // A held load stops at 0.9, which has to count as 1, or the bar would stay at 90% and
    // activation would never be released.
    targetValue = operation->Progress() >= HeldProgress ? 1.0f : operation->Progress();
    // At 60 frames a second the factor is about 0.25, a quarter of the remaining way per frame.
    // The clamp keeps a frame longer than 1/15 s from overshooting the target.
    slider->SetValue(engine::Lerp(slider->Value(), targetValue, engine::Clamp01(engine::Time::Delta() * BarSpeed)));
    m_textProgress->SetText(PercentText(slider->Value()));
    if (1.0f - slider->Value() <= BarTolerance) operation->allowActivation = true;
}

engine::Ref<LoadingUI> LoadingUI::OpenAlone() {
    const engine::Ref<LoadingUI> loader = OpenSelf();
    loader->HideOtherUI();
    return loader;
}

void LoadingUI::HideOtherUI() {
    // The list is a copy, so it stays intact while the screens in it are destroyed.
    const std::vector<engine::Ref<engine::Node>> screens = node->Parent()->Children();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (!*screen) continue;
        const std::string name = (*screen)->Name();
        if (std::ranges::count(nameList, name) == 0) UPanelManager::Instance()->HidePanel(name, true);
    }
}

void LoadingUI::OpenLoadScene() {
    slider->SetValue(0.0f);
    StartRoutine(AsyncLoading());
}

void LoadingUI::ClearAudio() {
    USoundManager::StopGroup("UI");
    USoundManager::StopGroup("FX");
}

engine::Routine LoadingUI::AsyncLoading() {
    operation = engine::Scenes::LoadInBackground(LevelScene);
    // Held from the start, so that the level cannot appear before the bar has filled.
    operation->allowActivation = false;
    while (!operation->IsDone()) co_await engine::NextFrame();
    HidePanelSelf(true);
    ResourcesUtil::ClearAll();
    GameUI::Show();
}

ENGINE_REGISTER(LoadingUI);

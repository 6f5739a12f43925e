/*
 * Declares the settings that templates carry and passes a screen's back action on to the manager,
 * which stores it under the screen's name.
 */
#include "framework/screen/UVisualPanel.h"

#include "engine/scene/Type.h"
#include "framework/screen/UPanelManager.h"

ENGINE_REGISTER(UVisualPanel);
ENGINE_REGISTER(URootsLayer);
ENGINE_REGISTER(UResetPanelChilrenLayer);

void UVisualPanel::BackFunction::operator=(engine::Action action) {
    // The manager keeps the action after the screen object is gone.
    if (action) action = engine::Owned(&panel, std::move(action));
    // An empty action goes through unwrapped, so the manager sees it as unset and takes the
    // default step. `panelName` must be filled by now, as it is from `_Awake` on.
    UPanelManager::Instance()->SetPanelSpecialFunction(panel.panelName, std::move(action));
}

void UVisualPanel::Describe(engine::Type<UVisualPanel>& type) {
    type.Field("panelName", &UVisualPanel::panelName)
        .Field("panelType", &UVisualPanel::panelType)
        .Field("canReturn", &UVisualPanel::canReturn)
        .Field("needPraticleIgnoreTimeScale", &UVisualPanel::needPraticleIgnoreTimeScale)
        .Field("destoryOnLoad", &UVisualPanel::destoryOnLoad);
}

void URootsLayer::Describe(engine::Type<URootsLayer>& type) {
    type.MainField("rootsLayer", &URootsLayer::rootsLayer);
}

void UResetPanelChilrenLayer::Describe(engine::Type<UResetPanelChilrenLayer>& type) {
    type.MainField("thisLayer", &UResetPanelChilrenLayer::thisLayer);
}

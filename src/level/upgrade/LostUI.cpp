/*
 * Show sets the time scale to 0, and both ways out go through Close, which must set it back to 1
 * before the next screen loads.
 */
#include "level/upgrade/LostUI.h"

#include "engine/scene/Type.h"
#include "level/upgrade/LevelUp.h"
#include "screens/boot/LoadingUI.h"

namespace {

constexpr float kDepth = -500;

}  // namespace

ENGINE_REGISTER(LostUI);

void LostUI::Describe(engine::Type<LostUI>& type) {
    type.Base<UScreen>().Handler("OnBgClick", &LostUI::OnBgClick).Handler("OnLvUpClick", &LostUI::OnLvUpClick);
}

void LostUI::Show() {
    OpenSelf();
    engine::Time::SetScale(0);
}

void LostUI::_Awake() {
    SetDepth(kDepth);
    specialBackFunction = [this] { OnBgClick(); };
}

void LostUI::OnBgClick() {
    Close();
    LoadingUI::LoadMenu();
}

void LostUI::OnLvUpClick() {
    Close();
    LoadingUI::LoadMenuCom();
    // Without an action to return to, the upgrade screen picks the current chapter and closes to
    // the map.
    LevelUp::Show();
}

void LostUI::Close() {
    engine::Time::SetScale(1);
    HidePanelSelf(true);
}

/*
 * Fills both texts anew whenever the dialog is enabled, with what the platform layer returns at
 * that moment, and sends the back action through the same `OnClose` that the scene's handler
 * calls.
 */
#include "screens/dialogs/AboutUI.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/sound/USoundManager.h"
#include "platform/USDKUtils.h"
#include "uikit/Popup.h"

void AboutUI::Describe(engine::Type<AboutUI>& type) {
    type.Base<UScreen>()
        .Field("other", &AboutUI::other)
        .Field("uidText", &AboutUI::uidText)
        .Field("popAnim", &AboutUI::popAnim)
        .Handler("OnClose", &AboutUI::OnClose);
}
ENGINE_REGISTER(AboutUI);

void AboutUI::_OnEnable() {
    USoundManager::Play(USoundManager::kPopupSound);
    specialBackFunction = [this] { OnClose(); };
    other->SetText(USDKUtils::UCommon::AboutText());
    uidText->SetText(USDKUtils::UUser::UID());
}

/*
 * Wires the help dialog to its text, popup and close handler. The back action is routed through
 * the same `OnClose` as the button, and the text is fetched on the first frame.
 */
#include "screens/dialogs/UIHelp.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/sound/USoundManager.h"
#include "platform/USDKUtils.h"
#include "uikit/Popup.h"

void UIHelp::Describe(engine::Type<UIHelp>& type) {
    type.Base<UScreen>()
        .Field("helpTxt", &UIHelp::helpTxt)
        .Field("popAnim", &UIHelp::popAnim)
        .Handler("OnClose", &UIHelp::OnClose);
}
ENGINE_REGISTER(UIHelp);

void UIHelp::_Awake() {
    specialBackFunction = [this] { OnClose(); };
}

void UIHelp::OnFirstFrame() {
    USoundManager::Play(USoundManager::kPopupSound);
    helpTxt->SetText(USDKUtils::UCommon::HelpText());
}

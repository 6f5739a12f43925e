/*
 * Runs the gift code dialog. Each `Show` goes through `init`, which empties the field, and
 * `OnClickGet` then sends what was typed and closes without waiting for the reply.
 */
#include "screens/dialogs/UIInputCode.h"

#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"
#include "framework/screen/UPanelManager.h"
#include "framework/sound/USoundManager.h"
#include "platform/USDKUtils.h"
#include "toolkit/KelvoLog.h"
#include "uikit/Popup.h"

void UIInputCode::Describe(engine::Type<UIInputCode>& type) {
    type.Base<UScreen>()
        .Field("m_fieldInputCode", &UIInputCode::m_fieldInputCode)
        .Field("popAnim", &UIInputCode::popAnim)
        .Handler("OnClickGet", &UIInputCode::OnClickGet)
        .Handler("OnClose", &UIInputCode::OnClose);
}
ENGINE_REGISTER(UIInputCode);

void UIInputCode::_Awake() {
    specialBackFunction = [this] { OnClose(); };
}

void UIInputCode::init() {
    m_fieldInputCode->SetText("");
    USoundManager::Play(USoundManager::kPopupSound);
}

void UIInputCode::OnClickGet() {
    // A second tap during the close animation must not send the code again.
    if (IsClosing()) return;
    const std::string& code = m_fieldInputCode->GetText();
    // An empty field only brings up a tip; the dialog stays open for another try.
    if (code.empty()) {
        UPanelManager::Instance()->ShowTips("请输入兑换码！");
        return;
    }
    // The callback captures nothing from the dialog, so a reply that comes after closing touches
    // no member of it.
    USDKUtils::UCommon::GetCDKeyData(
        code, [](bool success, const std::string& text) { KelvoLog::Log("兑换码回调", success, text); });
    OnClose();
}

/*
 * Asks a question and returns one answer of type `ConfirmCallType`. `Show` and `ShowTrans` both
 * store the callback first and then share `InitSelf` for the title, captions and depth, differing
 * only in what fills the body. Both buttons, the close handler and the back action all end in
 * `CallCallback`, which gives the callback up as it uses it.
 */
#include "screens/dialogs/ConfirmUI.h"

#include <utility>

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "framework/sound/USoundManager.h"
#include "toolkit/KelvoMonoUtil.h"
#include "uikit/Popup.h"

namespace {

// An empty caption is how a caller asks for fewer buttons: with the default `hightStr` only the
// normal button remains.
void SetCaption(engine::Node& button, engine::Text& label, const std::string& caption) {
    if (caption.empty()) {
        button.SetActive(false);
    } else {
        label.SetText(caption);
    }
}

}  // namespace

void ConfirmUI::Describe(engine::Type<ConfirmUI>& type) {
    type.Base<UScreen>()
        .Field("m_labelTitle", &ConfirmUI::m_labelTitle)
        .Field("m_spriteItem", &ConfirmUI::m_spriteItem)
        .Field("normalBtn", &ConfirmUI::normalBtn)
        .Field("hightBtn", &ConfirmUI::hightBtn)
        .Field("normalTxt", &ConfirmUI::normalTxt)
        .Field("hightTxt", &ConfirmUI::hightTxt)
        .Field("m_labelInfo", &ConfirmUI::m_labelInfo)
        .Field("infoGroup", &ConfirmUI::infoGroup)
        .Field("popAnim", &ConfirmUI::popAnim)
        .Handler("OnClickNormal", &ConfirmUI::OnClickNormal)
        .Handler("OnClickHight", &ConfirmUI::OnClickHight)
        .Handler("OnClose", &ConfirmUI::OnClose);
}
ENGINE_REGISTER(ConfirmUI);

void ConfirmUI::Show(const std::string& info, Callback callback, const std::string& normalStr,
                     const std::string& hightStr) {
    const engine::Ref<ConfirmUI> dialog = OpenSelf();
    dialog->callback = std::move(callback);
    dialog->Init(info, normalStr, hightStr);
}

void ConfirmUI::ShowTrans(engine::Ref<engine::Node> infoTrans, Callback callback, const std::string& normalStr,
                          const std::string& hightStr) {
    const engine::Ref<ConfirmUI> dialog = OpenSelf();
    dialog->callback = std::move(callback);
    dialog->InitTrans(infoTrans, normalStr, hightStr);
}

void ConfirmUI::_Awake() {
    // Going back answers `Close`, so the caller hears of it as of any other choice.
    specialBackFunction = [this] { OnClose(); };
}

void ConfirmUI::Init(const std::string& info, const std::string& normalStr, const std::string& hightStr) {
    InitSelf(normalStr, hightStr);
    m_labelInfo->SetText(info);
}

void ConfirmUI::InitTrans(engine::Ref<engine::Node> infoTrans, const std::string& normalStr,
                          const std::string& hightStr) {
    InitSelf(normalStr, hightStr);
    // The caller's object takes the place of the text, so the label is switched off before the
    // object is put under `infoGroup`.
    m_labelInfo->node->SetActive(false);
    KelvoMonoUtil::ResetLocal(infoTrans, infoGroup);
}

void ConfirmUI::InitSelf(const std::string& normalStr, const std::string& hightStr) {
    const engine::Vec3 position = node->LocalPosition();
    // Only the depth changes: a dialog at (12, 30, 0) goes to (12, 30, -5500).
    node->SetLocalPosition({position.x, position.y, -5500.0f});
    m_labelTitle->SetText(ULanguageManager::GetString("Hint"));
    SetCaption(*normalBtn, *normalTxt, normalStr);
    SetCaption(*hightBtn, *hightTxt, hightStr);
    USoundManager::Play(USoundManager::kPopupSound);
}

void ConfirmUI::OnClickNormal() {
    // The panel is told to hide before the caller is answered, so an answer that opens another
    // screen does so after this one.
    HidePanelSelf(true);
    CallCallback(ConfirmCallType::Normal);
}

void ConfirmUI::OnClickHight() {
    HidePanelSelf(true);
    CallCallback(ConfirmCallType::Hight);
}

void ConfirmUI::OnClose() {
    // Here the answer is handed to `CloseDialog` instead of being given directly, unlike the two
    // buttons.
    CloseDialog(popAnim, [this] { CallCallback(ConfirmCallType::Close); });
}

void ConfirmUI::CallCallback(ConfirmCallType t) {
    // The field is emptied before the call, so a second tap, or a close during the answer, finds
    // null and does nothing. The local copy keeps the function alive even if the answer stores a
    // new callback in this dialog.
    if (const Callback answer = std::exchange(callback, nullptr)) answer(t);
}

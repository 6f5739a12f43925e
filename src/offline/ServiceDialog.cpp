/*
 * Carries a dialog from its opening to its delayed destruction. Confirming, closing and the back
 * key all lead to `Close`, which sets `closing`, closes the popup and destroys the node a moment
 * later. The flag keeps further taps in that interval from having an effect.
 */
#include "offline/ServiceDialog.h"

#include "engine/scene/Type.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "uikit/Popup.h"

ENGINE_REGISTER(ServiceDialog);

namespace {

// How long the node outlives the start of its closing.
constexpr float kCloseSeconds = 0.3f;

}  // namespace

void ServiceDialog::Describe(engine::Type<ServiceDialog>& type) {
    type.Field("title", &ServiceDialog::title).Field("body", &ServiceDialog::body);
    type.Handler("Confirm", &ServiceDialog::Confirm).Handler("Close", &ServiceDialog::Close);
}

engine::Ref<ServiceDialog> ServiceDialog::Open(const std::string& templatePath, engine::Ref<engine::Node> root) {
    const auto dialog = engine::Instantiate(templatePath, root)->At<ServiceDialog>(".");
    // Held, like its taps, while it opens.
    engine::Input::CaptureBackKey(dialog, [dialog] {
        if (!engine::IsInputHeld(dialog->node)) dialog->Close();
    });
    return dialog;
}

void ServiceDialog::SetTexts(const std::string& titleText, const std::string& bodyText) {
    title->SetText(titleText);
    body->SetText(bodyText);
}

void ServiceDialog::Confirm() {
    if (closing) return;
    // Closing comes first, so `onClose` runs before `onConfirm`, and `closing` is already set when
    // either runs.
    Close();
    if (onConfirm) onConfirm();
}

void ServiceDialog::Close() {
    if (std::exchange(closing, true)) return;
    node->At<Popup>(".")->Close();
    engine::Tween::DelayedCall(this, kCloseSeconds, [this] { node->Destroy(); });
    // Emptied before the call, which also lets go of whatever the action had captured.
    if (onClose) std::exchange(onClose, nullptr)();
}

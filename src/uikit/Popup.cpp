/*
 * Drives a dialog's animation; without an animator, Close does nothing and input is not held.
 */
#include "uikit/Popup.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Type.h"

ENGINE_REGISTER(Popup);

void Popup::Describe(engine::Type<Popup>& type) {
    type.Handler("OnAnimPlayEnd", &Popup::OnAnimPlayEnd);
}

void Popup::OnCreate() {
    animator = node->Get<engine::Animator>();
}

void Popup::OnAnimPlayEnd() {
    // Emptied before the call, so a callback that calls Open again keeps the new one.
    if (const engine::Action callback = std::exchange(AnimPlayEnd, nullptr)) callback();
}

void Popup::Close(bool immdiate) {
    if (animator && !immdiate && animator->IsIn("PopupOpen")) animator->Play("PopupClose");
}

bool Popup::IsOpening() const {
    return animator && animator->IsIn("PopupOpen") && animator->NormalizedTime() < 1.0f;
}

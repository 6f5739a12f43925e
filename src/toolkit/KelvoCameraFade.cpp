/*
 * Runs screen fades as steps of time. KelvoCameraFade holds the action, starts it and switches
 * itself on; OnFrame then advances the action, which turns elapsed time into the opacity of the
 * cover, and OnLateFrame draws it. The component switches itself off after a fade-out, while a
 * finished fade-in goes on being drawn.
 */
#include "toolkit/KelvoCameraFade.h"

#include "engine/host/Platform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Gui.h"

ENGINE_REGISTER(KelvoCameraFade);

void KelvoCameraFadeAction::Fade(KelvoCameraFadeType fadeTypeVal, float durationVal, engine::Action callbackVal) {
    fadeType = fadeTypeVal;
    duration = durationVal;
    callback = std::move(callbackVal);
    progress = timeCurr = 0.0f;
    enabled = true;
    OnFade();
}

bool KelvoCameraFadeAction::Advance(float deltaTime) {
    if (timeCurr >= duration) return fadeType == KelvoCameraFadeType::Out;
    timeCurr += deltaTime;
    OnUpdateProgress();
    if (timeCurr < duration) return false;

    OnEnd();
    // Cleared before the callback, which may call Fade and set it again.
    enabled = false;
    // Taken first, because it may start the next fade with a callback of its own.
    if (const engine::Action ended = std::exchange(callback, nullptr)) ended();
    // False even when a fade-out has just ended: the callback may have begun another fade, which
    // true would switch off. The next frame answers true if none began.
    return false;
}

void KelvoCameraFadeAction::OnUpdateProgress() {
    progress = engine::Clamp01(timeCurr / duration);
    if (fadeType == KelvoCameraFadeType::In) OnUpdate(progress);
    // A fade-out at 0.4 of 0.5 seconds has progress 0.8 and so passes 0.2.
    if (fadeType == KelvoCameraFadeType::Out) OnUpdate(1.0f - progress);
}

void KelvoCameraFadeAlpha::SetTexture(engine::Color textureColorVal) {
    texture = {};
    textureColor = textureColorVal;
}

void KelvoCameraFadeAlpha::SetTexture(engine::Sprite textureVal) {
    texture = std::move(textureVal);
    // White, so that a colour set earlier does not tint the picture.
    textureColor = engine::Color::White();
}

void KelvoCameraFadeAlpha::OnFade() {
    from = 0.0f;
    to = 1.0f;
}

void KelvoCameraFadeAlpha::OnGUI(const engine::Rect& guiRect) {
    engine::Gui::Box(guiRect, guiColor.WithAlpha(alpha) * textureColor, texture);
}

void KelvoCameraFade::Describe(engine::Type<KelvoCameraFade>& type) {
    type.Field("defDuration", &KelvoCameraFade::defDuration);
}

void KelvoCameraFade::OnInstance() {
    node->KeepAcrossScenes();
    SetGUIRect();
    SetEnabled(false);
}

void KelvoCameraFade::SetGUIRect() {
    SetGUIRect({0.0f, 0.0f, engine::Platform::ScreenWidth(), engine::Platform::ScreenHeight()});
}

std::shared_ptr<KelvoCameraFadeAction> KelvoCameraFade::FadeAction() {
    if (!mfadeAction) mfadeAction = std::make_shared<KelvoCameraFadeAlpha>();
    return mfadeAction;
}

void KelvoCameraFade::Fade(KelvoCameraFadeType fadeTypeVal, float durationVal, engine::Action callback) {
    FadeAction()->Fade(fadeTypeVal, durationVal, std::move(callback));
    SetEnabled(true);
}

void KelvoCameraFade::FadeInOut(float durationVal, engine::Action inCallback, engine::Action outCallback) {
    // The callbacks are copied because the lambda runs after this call has returned. A fade begun
    // by inCallback is replaced at once by the fade-out.
    FadeIn(durationVal, [=, this] {
        if (inCallback) inCallback();
        FadeOut(durationVal, outCallback);
    });
}

void KelvoCameraFade::OnFrame() {
    if (FadeAction()->Advance(engine::Time::Delta())) SetEnabled(false);
}

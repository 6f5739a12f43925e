/*
 * Wraps the engine button's handlers with scale tweens, a click guard and a page log. Enabling
 * starts the optional idle pulse; with the press animation on, a press replaces the pulse, and the
 * release scales back and then restarts it. Every scale derives from `startScale`, which
 * `OnCreate` must have taken first. The last accepted click lies in one slot shared by the
 * buttons.
 */
#include "framework/UButton.h"

#include "engine/base/Log.h"
#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "framework/TweenHelper.h"
#include "platform/USDKUtils.h"

ENGINE_REGISTER(UButton);

namespace {

struct LastClick {
    float lastTime = 0.0f;
    engine::Ref<UButton> current;
};

}  // namespace

void UButton::Describe(engine::Type<UButton>& type) {
    type.Base<engine::Button>()
        .Field("needChangeScaleOnClick", &UButton::needChangeScaleOnClick)
        .Field("scaleMultipleOnClick", &UButton::scaleMultipleOnClick)
        .Field("scaleTimeOnClick", &UButton::scaleTimeOnClick)
        .Field("animationCurveOnClick", &UButton::animationCurveOnClick)
        .Field("needChangeScale", &UButton::needChangeScale)
        .Field("scaleMultiple", &UButton::scaleMultiple)
        .Field("scaleTime", &UButton::scaleTime)
        .Field("animationCurve", &UButton::animationCurve)
        .Field("canDoubleClick", &UButton::canDoubleClick)
        .Field("needSendPageLog", &UButton::needSendPageLog)
        .Field("isPage", &UButton::isPage)
        .Field("pagePage", &UButton::pagePage)
        .Field("toName", &UButton::toName)
        .Field("mark", &UButton::mark)
        .Field("needSound", &UButton::needSound)
        .Field("logEnd", &UButton::logEnd);
}

engine::Ref<UButton> UButton::current() {
    return engine::Slot<LastClick>().current;
}

void UButton::StartPulse() {
    if (!needChangeScale) return;
    // This loop never ends by itself; `OnDisable` or an animated press has to kill it.
    TweenHelper::DOScale(node, startScale * scaleMultiple, scaleTime)
        .Ease(animationCurve)
        .Loops(engine::Tween::Forever);
}

void UButton::OnDisable() {
    Button::OnDisable();
    // Killed before the reset, or a running tween would go on changing the scale.
    TweenHelper::DOKill(node);
    node->SetLocalScale(startScale);
}

void UButton::OnPointerDown(const engine::PointerEvent& event) {
    if (needChangeScaleOnClick) {
        TweenHelper::DOKill(node);
        node->SetLocalScale(startScale);
        TweenHelper::DOScale(node, startScale * scaleMultipleOnClick, scaleTimeOnClick).Ease(animationCurveOnClick);
    }
    Button::OnPointerDown(event);
}

void UButton::OnPointerUp(const engine::PointerEvent& event) {
    // Keeps a release on a button that is not running from starting the tweens that `OnDisable`
    // stopped.
    if (needChangeScaleOnClick && IsRunning()) {
        TweenHelper::DOScale(node, startScale, scaleTimeOnClick).Ease(animationCurveOnClick).OnComplete(this, [this] {
            StartPulse();
        });
    }
    Button::OnPointerUp(event);
}

void UButton::OnPointerClick(const engine::PointerEvent& event) {
    LastClick& last = engine::Slot<LastClick>();
    // Unguarded buttons record their clicks too: one at 10.0 s makes a guarded button ignore
    // clicks until about 10.3 s. An ignored click sends no log and does not renew the wait.
    if (canDoubleClick && engine::Time::Real() - last.lastTime < MIN_TIME_BETWEEN_CLICK) return;
    // Stored before the base handler runs, so `current()` already answers this button during it.
    last = {engine::Time::Real(), this};

    if (needSendPageLog) SendPageLog();
    Button::OnPointerClick(event);
}

void UButton::SendPageLog() const {
    // A missing name only logs an error; the click itself still goes through.
    if (pagePage.empty()) {
        engine::Log::Error(node->Name() + " 需要发送界面跳转日志，但是没有设置界面名称,发送失败！");
    } else if (toName.empty()) {
        engine::Log::Error(node->Name() + " 需要发送界面跳转日志，但是没有按钮/跳往的界面名称,发送失败！");
    } else {
        USDKUtils::ULogSender::SendPageLog(isPage, pagePage, toName, mark);
    }
}

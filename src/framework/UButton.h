#pragma once

#include <string>

#include "engine/ui/Button.h"

/// The framework's button: the engine's, with a guard against rapid clicks, a press animation, an idle pulse and an
/// optional page-jump log.
class UButton : public engine::Button {
public:
    /// Real seconds.
    static constexpr float MIN_TIME_BETWEEN_CLICK = 0.3f;

    static void Describe(engine::Type<UButton>& type);
    /// The button whose click was accepted last.
    static engine::Ref<UButton> current();

    void OnCreate() override { startScale = node->LocalScale(); }
    void OnEnable() override { StartPulse(); }
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    bool needChangeScaleOnClick = false;
    float scaleMultipleOnClick = 1.2f;
    float scaleTimeOnClick = 0.3f;
    engine::Curve animationCurveOnClick;

    bool needChangeScale = false;
    float scaleMultiple = 1.2f;
    float scaleTime = 1.0f;
    engine::Curve animationCurve;

    /// Despite the name, true turns the guard on: a click too soon after the last one of any button is ignored.
    bool canDoubleClick = false;

    bool needSendPageLog = false;
    bool isPage = false;
    std::string pagePage;
    std::string toName;
    std::string mark;

    /// Templates may carry these two; nothing reads them.
    bool needSound = false;
    std::string logEnd;

private:
    void StartPulse();
    void SendPageLog() const;

    engine::Vec3 startScale = engine::Vec3::One();
};

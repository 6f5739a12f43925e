#pragma once

#include "framework/screen/UPanelBase.h"

class UDataOptionalGuide;

/// The soft guide outside a level: a finger that suggests a station's upgrade, without darkening or blocking
/// anything. The upgrade screen hides it on other tabs and ends it.
class OptionalGuideUI : public UPanelBase<OptionalGuideUI> {
public:
    static constexpr const char* C_NAME = "OptionalGuideUI";

    static void Describe(engine::Type<OptionalGuideUI>& type);

    /// Shows nothing when the step has no row or its station is at its top level.
    static void Show(int step);
    /// The row on screen; null while the finger is not up.
    static const UDataOptionalGuide* guideData();

    void HideUI();
    void SetFingerTranActive(bool active);

private:
    void InitOptionalGuide(int step);
    void _OnDisable() override;

    engine::Ref<engine::Node> fingerTran;
};

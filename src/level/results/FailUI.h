#pragma once

#include "framework/screen/UPanelBase.h"
#include "level/LevelEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Rings what lost the level and says what it was. It closes by itself, or at once with the back key.
class FailUI : public UPanelBase<FailUI> {
public:
    static constexpr const char* C_NAME = "FailUI";

    static void Describe(engine::Type<FailUI>& type);
    static void Show(LevelLostCondition failType, engine::Ref<engine::Node> tranParent, engine::Action OnUIClose);
    void CLoseUI();

private:
    void _Awake() override;
    void InitUI(engine::Ref<engine::Node> trans, LevelLostCondition failType);

    engine::Ref<engine::Node> failTran;
    engine::Ref<engine::Text> failDesTxt;
    /// The ring, and the lose condition's icon.
    engine::Ref<engine::Image> selectTran, failImg;
    /// Nothing reads it; templates may still set it.
    float failFlyTime = 1.0f;
    float UICLoseTime = 3.0f;
    engine::Action OnCloseUI;
};

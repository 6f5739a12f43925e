#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

/// Welcomes a cook who has just been granted.
class RoleDisPlayUI : public UPanelBase<RoleDisPlayUI> {
public:
    static constexpr const char* C_NAME = "RoleDisPlayUI";
    static void Describe(engine::Type<RoleDisPlayUI>& type);

    /// `BackFunc` runs after the display has closed.
    static void Show(int heroId, engine::Action BackFunc = nullptr);
    /// Shows the cook and logs the jump from the page that granted it.
    static void ShowFrom(const std::string& logPage, int heroId);

    void OnConfirmClick();

private:
    void _Awake() override;
    void InitRoleModel(int heroId);

    engine::Ref<engine::Node> modelParent;
    engine::Ref<engine::Text> modelName;
    engine::Action OnConfirm;
    engine::Ref<engine::Node> levelModelObj;
    engine::Ref<engine::Node> effectObj;
    /// Real seconds before the celebration starts.
    float effectIvertTime = 1.0f;
};

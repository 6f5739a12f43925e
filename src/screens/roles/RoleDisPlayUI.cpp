/*
 * Shows a newly granted role with its model and localized name, and turns an effect on after a
 * delay. Show opens the panel, stores the callback and only then fills in the role. The confirm
 * handler and the back action both end in OnConfirmClick, which hides the panel before it runs the
 * callback.
 */
#include "screens/roles/RoleDisPlayUI.h"

#include "data/queries/DataManagerRole.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "platform/USDKUtils.h"
#include "screens/roles/RoleModel.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LocalizationManager.h"

void RoleDisPlayUI::Describe(engine::Type<RoleDisPlayUI>& type) {
    type.Base<UScreen>()
        .Field("modelParent", &RoleDisPlayUI::modelParent)
        .Field("modelName", &RoleDisPlayUI::modelName)
        .Field("effectObj", &RoleDisPlayUI::effectObj)
        .Field("effectIvertTime", &RoleDisPlayUI::effectIvertTime)
        .Handler("OnConfirmClick", &RoleDisPlayUI::OnConfirmClick);
}
ENGINE_REGISTER(RoleDisPlayUI);

void RoleDisPlayUI::Show(int heroId, engine::Action BackFunc) {
    const engine::Ref<RoleDisPlayUI> display = OpenSelf();
    display->OnConfirm = std::move(BackFunc);
    display->InitRoleModel(heroId);
}

void RoleDisPlayUI::ShowFrom(const std::string& logPage, int heroId) {
    Show(heroId);
    USDKUtils::ULogSender::SendPageLog(false, logPage, "角色展示界面", "展示：" + engine::ToText(heroId));
}

void RoleDisPlayUI::_Awake() {
    specialBackFunction = [this] { OnConfirmClick(); };
}

void RoleDisPlayUI::InitRoleModel(int heroId) {
    effectObj->SetActive(false);
    SetDepth(-2100);
    const UDataRole* role = DataManagerRole::FindRoleData(heroId);
    // For an unknown id the panel stays open with the effect off, and confirming still closes it
    // and runs the callback.
    if (!role) {
        KelvoLog::Error("角色数据为空");
        return;
    }
    ReplaceRoleModel(levelModelObj, *role, modelParent);
    LocalizationManager::SetTextLocalization(modelName, "congratulationrole", role->name);
    // The effect was switched off at the top, so it starts afresh for each role shown.
    engine::Tween::DelayedCall(this, effectIvertTime, [this] { effectObj->SetActive(true); });
}

void RoleDisPlayUI::OnConfirmClick() {
    HidePanelSelf(true);
    if (OnConfirm) OnConfirm();
}

/*
 * Offers a role in return for watching videos and grants it when the saved count reaches the
 * role's `videoTime`. Show refuses before opening anything, then sets the video position and the
 * role ahead of Init, because RefreshUI reads the role without a check. Each watched video goes
 * through OnClickAd, which saves the count, redraws it and, at the target, calls AccountRole.
 */
#include "screens/roles/RolePushUI.h"

#include "data/DataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerRole.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "platform/SDKManager.h"
#include "platform/ServerDataManager.h"
#include "screens/roles/RoleDisPlayUI.h"

void RolePushUI::Describe(engine::Type<RolePushUI>& type) {
    type.Base<UScreen>()
        .Field("zDepth", &RolePushUI::zDepth)
        .Field("adInfo", &RolePushUI::adInfo)
        .Handler("OnClickAd", &RolePushUI::OnClickAd)
        .Handler("OnClickBack", &RolePushUI::OnClickBack);
}
ENGINE_REGISTER(RolePushUI);

bool RolePushUI::Show(VideoType videoType, int roleId) {
    const UDataRole* role = DataManagerRole::FindRoleData(roleId);
    if (!role || DataManager::isGet(roleId) || !ServerDataManager::HasAdType(videoType)) return false;
    const engine::Ref<RolePushUI> push = OpenSelf();
    push->videoType = videoType;
    push->roleData = role;
    push->Init();
    return true;
}

void RolePushUI::_OnEnable() {
    specialBackFunction = [this] { OnClickBack(); };
}

void RolePushUI::Init() {
    SetDepth(zDepth);
    adCount = PlayerPrefManager::Instance().GetPlayerprefCount(PlayerPrefKey::RoleWatchTimes);
    RefreshUI();
}

void RolePushUI::RefreshUI() {
    // Shows the videos still to watch: 5 required and 3 seen give 2. At the target the text is
    // left alone, as the panel is about to close.
    if (adCount < roleData->videoTime) {
        // At most 20 videos less a count of none or more: no end of an int is near.
        adInfo->SetText(engine::ToText(engine::ClampToInt(int64_t{roleData->videoTime} - adCount)));
    }
}

void RolePushUI::OnClickAd() {
    const auto onWatched = [this] {
        adCount = engine::ClampToInt(int64_t{adCount} + 1);
        PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::RoleWatchTimes, adCount);
        RefreshUI();
        if (adCount >= roleData->videoTime) AccountRole();
    };
    SDKManager::Instance().PlayVideo(videoType, engine::Owned(this, onWatched));
}

void RolePushUI::AccountRole() {
    // This panel is hidden first, so the welcome display does not open over it.
    OnClickBack();
    DataManager::addCount(*roleData, 1);
    RoleDisPlayUI::ShowFrom("人物推送", roleData->id);
}

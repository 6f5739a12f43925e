#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

class UDataRole;
enum class VideoType;

/// Offers a cook for a number of rewarded videos. The count is shared with the roles screen and saved after each.
class RolePushUI : public UPanelBase<RolePushUI> {
public:
    static constexpr const char* C_NAME = "RolePushUI";
    static void Describe(engine::Type<RolePushUI>& type);

    /// False, and nothing opens, when the role is owned or videos are not on offer at that position.
    static bool Show(VideoType videoType, int roleId);

    void OnClickAd();
    void OnClickBack() { HidePanelSelf(true); }

private:
    void _OnEnable() override;
    void Init();
    void RefreshUI();
    void AccountRole();

    int zDepth = -1200;
    engine::Ref<engine::Text> adInfo;
    const UDataRole* roleData = nullptr;
    int adCount = 0;
    VideoType videoType{};
};

#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

/// The title screen: the start button behind the user agreement, the sound switch and the side dialogs. It hands out
/// the daily gifts that are due each time it opens.
class LoginUI : public UPanelBase<LoginUI> {
public:
    static constexpr const char* C_NAME = "LoginUI";
    static void Describe(engine::Type<LoginUI>& type);

    static void Show();

    void _Awake() override;

private:
    engine::Routine PopUI();
    void ApplySound(int volume);

    void OnStartGameClick();
    void OnSetMusicClick();
    void OpenHelpUI();
    void OpenAblouUI();
    void OnUIInputCode();
    void OnKeFuClick();
    void OnActivityClick();
    void ClickUserAgree();
    void ClickPrivacy();
    void OnESCClick();

    engine::Ref<engine::Image> soundImg;
    engine::Ref<engine::Node> closeObj;
    engine::Ref<engine::Node> kefuObj;  ///< Customer service.
    engine::Ref<engine::Node> moreGameObj;
    engine::Ref<engine::Node> codeObj;
    engine::Ref<engine::Text> uidText;
    engine::Ref<engine::Toggle> agreeUserTo;
};

#pragma once

#include "framework/screen/UPanelBase.h"

/// Asks the player to accept the user agreement and the privacy policy. Refusing leaves the game.
class UserProPriWindows : public UPanelBase<UserProPriWindows> {
public:
    static void Describe(engine::Type<UserProPriWindows>& type);

    static void Show(engine::Action agreeCall) { OpenSelf()->agreePrivacyCall = std::move(agreeCall); }

    void ClickAgree();
    void ClickRefuse();
    void ClickUserAgree();
    void ClickPrivacy();

private:
    engine::Action agreePrivacyCall;
};

#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

/// Shows the store's about text and the player's user id.
class AboutUI : public UPanelBase<AboutUI> {
public:
    static constexpr const char* c_name = "AboutUI";
    static void Describe(engine::Type<AboutUI>& type);

    static void Show() { OpenSelf(); }
    void OnClose() { CloseDialog(popAnim); }

private:
    void _OnEnable() override;

    engine::Ref<engine::Text> other, uidText;
    engine::Ref<Popup> popAnim;
};

/*
 * Declares the help dialog: `Show` opens it, and `OnClose`, used by button and back action alike,
 * closes it with the popup's animation.
 */
#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

/// Shows the store's help text.
class UIHelp : public UPanelBase<UIHelp> {
public:
    static constexpr const char* c_name = "UIHelp";
    static void Describe(engine::Type<UIHelp>& type);

    static void Show() { OpenSelf(); }
    void OnClose() { CloseDialog(popAnim); }

    void OnFirstFrame() override;

private:
    void _Awake() override;

    engine::Ref<engine::Text> helpTxt;
    engine::Ref<Popup> popAnim;
};

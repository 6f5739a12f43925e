#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class InputField;
}

/// Takes a gift code and hands it to the account service, whose reply grants whatever it is worth.
class UIInputCode : public UPanelBase<UIInputCode> {
public:
    static constexpr const char* c_name = "UIInputCode";
    static void Describe(engine::Type<UIInputCode>& type);

    static engine::Ref<UIInputCode> instance() { return Instance(); }
    static void Show() { OpenSelf()->init(); }

    void OnClickGet();
    void OnClose() { CloseDialog(popAnim); }

private:
    void _Awake() override;
    void init();

    engine::Ref<engine::InputField> m_fieldInputCode;
    engine::Ref<Popup> popAnim;
};

#pragma once

#include "framework/screen/UPanelBase.h"

/// A bare announcement, whose content is all in its template.
class PushIDUI : public UPanelBase<PushIDUI> {
public:
    static constexpr const char* C_NAME = "PushIDUI";
    static void Describe(engine::Type<PushIDUI>& type);

    static void Show() { OpenSelf(); }
    void OnClose() { HidePanelSelf(true); }

private:
    void _OnEnable() override { SetDepth(-1000); }
};

#pragma once

#include "framework/screen/UPanelBase.h"

/// The pause window of a level: play on, or leave after a confirmation that says what leaving costs.
class PauseWindows : public UPanelBase<PauseWindows> {
public:
    static void Describe(engine::Type<PauseWindows>& type);

    void ClickResume();
    void ClickQuit();

private:
    void _Awake() override;

    engine::Ref<Popup> popAnim;
};

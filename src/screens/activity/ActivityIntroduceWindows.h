#pragma once

#include "framework/screen/UPanelBase.h"

/// The activity's rules. They are all in the template; the screen only closes.
class ActivityIntroduceWindows : public UPanelBase<ActivityIntroduceWindows> {
public:
    static void Describe(engine::Type<ActivityIntroduceWindows>& type);

private:
    void ClickClose();
};

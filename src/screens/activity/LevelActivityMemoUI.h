#pragma once

#include "framework/screen/UPanelBase.h"

/// The invitation that introduces the activity.
class LevelActivityMemoUI : public UPanelBase<LevelActivityMemoUI> {
public:
    static constexpr const char* C_NAME = "LevelActivityMemoUI";
    static void Describe(engine::Type<LevelActivityMemoUI>& type);

    static void Show();

    void _Awake() override;
    /// While the memo grows in, and while it shrinks away: it takes no tap and no back key then.
    bool IsOpening() const override { return isAnim; }

private:
    void OnBackClick();

    engine::Ref<engine::Node> animTr;
    bool isAnim = true;  ///< The memo is growing or shrinking and cannot be closed.
};

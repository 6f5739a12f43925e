/*
 * Opens an animated memo, scaling it up from nothing, and closes it through the same animation in
 * reverse. One flag, isAnim, blocks closing while either animation runs: it starts true and is
 * cleared as the growth completes, and OnBackClick sets it again for the shrink.
 */
#include "screens/activity/LevelActivityMemoUI.h"

#include "engine/scene/Type.h"

namespace {

constexpr float AnimSeconds = 0.4f;

}  // namespace

void LevelActivityMemoUI::Describe(engine::Type<LevelActivityMemoUI>& type) {
    type.Base<UScreen>()
        .Field("animTr", &LevelActivityMemoUI::animTr)
        .Handler("OnBackClick", &LevelActivityMemoUI::OnBackClick);
}

void LevelActivityMemoUI::Show() {
    const engine::Ref<LevelActivityMemoUI> memo = OpenSelf();
    memo->animTr->SetLocalScale(0.0f);
    memo->animTr->TweenScale(1.0f, AnimSeconds).Ease(engine::Ease::OutBack).OnComplete(memo, [memo] {
        memo->isAnim = false;
    });
}

void LevelActivityMemoUI::_Awake() {
    // The back key takes the same path as a tap, so it too respects isAnim and plays the shrink.
    specialBackFunction = [this] { OnBackClick(); };
}

void LevelActivityMemoUI::OnBackClick() {
    if (isAnim) return;
    isAnim = true;
    animTr->TweenScale(0.0f, AnimSeconds).Ease(engine::Ease::InBack).OnComplete(this, [this] {
        isAnim = false;
        // The panel is hidden once the shrink has completed, since hiding it earlier would cut the
        // animation off.
        HidePanelSelf(true);
    });
}

ENGINE_REGISTER(LevelActivityMemoUI);

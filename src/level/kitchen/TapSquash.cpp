/*
 * Flattens and widens the node on a tap, then lets it spring back to normal size.
 */
#include "level/kitchen/TapSquash.h"

#include "engine/scene/Type.h"

void TapSquash::Describe(engine::Type<TapSquash>& type) {
    type.MainField("strength", &TapSquash::strength).Handler("OnTap", &TapSquash::OnTap);
}

void TapSquash::OnTap() {
    // Without this, a quick second tap would leave two tweens driving the scale. At strength 0.12
    // the node starts 1.12 wide and 0.88 high.
    tween.Kill();
    node->SetLocalScale({1.0f + strength, 1.0f - strength, 1.0f});
    tween = node->TweenScale(1.0f, 0.3f).Ease(engine::Ease::OutBack);
}

ENGINE_REGISTER(TapSquash);

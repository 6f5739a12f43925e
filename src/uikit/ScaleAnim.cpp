/*
 * Chains two scale tweens: the way back starts when the way out completes.
 */
#include "uikit/ScaleAnim.h"

#include "engine/scene/Type.h"

ENGINE_REGISTER(ScaleAnim);

void ScaleAnim::SetTranScaleAnim(engine::Vec3 invertScale, float time) {
    node->TweenScale(invertScale, time).OnComplete(this, [this, time] { node->TweenScale(initScale, time); });
}

#pragma once

#include "engine/scene/Node.h"

/// The framework's tween shortcuts. Each tween is tied to its target, so `DOKill` stops it.
class TweenHelper {
public:
    /// With `snapping` it moves in whole units.
    static engine::Tween DOLocalMoveY(engine::Ref<engine::Node> target, float endValue, float duration,
                                      bool snapping = false) {
        const engine::Tween tween = target->TweenLocalPositionY(endValue, duration);
        return snapping ? tween.Snap() : tween;
    }
    static engine::Tween DOScale(engine::Ref<engine::Node> target, engine::Vec3 endValue, float duration) {
        return target->TweenScale(endValue, duration);
    }
    static engine::Tween DOScale(engine::Ref<engine::Node> target, float endValue, float duration) {
        return target->TweenScale(endValue, duration);
    }
    /// Answers how many tweens were stopped; with `complete` each first jumps to its end.
    static int DOKill(engine::Ref<engine::Node> target, bool complete = false) { return target->KillTweens(complete); }
};

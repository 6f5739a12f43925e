/*
 * Runs one configurable tween on a property of the node and remembers the property's first value
 * as its rest pose. `OnBound` looks the property up, `Restart` builds and starts the tween, and
 * `Play` goes there only when no active tween can be resumed. With `autoPlay`, enabling and
 * disabling the component restart and kill it.
 */
#include "engine/anim/Tweener.h"

#include "engine/scene/Type.h"

namespace engine {

void Tweener::Describe(Type<Tweener>& type) {
    type.Field("property", &Tweener::propertyName).Field("from", &Tweener::from).Field("to", &Tweener::to);
    type.Field("by", &Tweener::by).Field("shake", &Tweener::shake);
    type.Field("vibrato", &Tweener::vibrato).Field("randomness", &Tweener::randomness);
    type.Field("duration", &Tweener::duration).Field("delay", &Tweener::delay).Field("ease", &Tweener::ease);
    type.Field("loops", &Tweener::loops).Field("loop", &Tweener::loop);
    type.Field("autoPlay", &Tweener::autoPlay).Field("onComplete", &Tweener::onComplete);
    type.Handler("Play", &Tweener::Play).Handler("Restart", &Tweener::Restart);
    type.Handler("Pause", &Tweener::Pause).Handler("Kill", &Tweener::Kill);
}
ENGINE_REGISTER(Tweener);

void Tweener::OnBound() {
    property = Property(node, propertyName);
}

void Tweener::OnEnable() {
    if (autoPlay) Restart();
}

void Tweener::OnDisable() {
    if (autoPlay) Kill();
}

void Tweener::Play() {
    if (tween.IsActive()) return tween.Play();
    Restart();
}

void Tweener::Restart() {
    if (!property) return;
    // Taken once and kept, so a restart in mid-run does not mistake a half-way value for the rest
    // pose.
    if (!rest) rest = property.Get();
    tween.Kill();
    const Color start = from ? from->channels : *rest;
    // Written at once, so the property does not keep the killed tween's last value during the
    // delay.
    property.Set(start);
    const auto write = [this](Color value) {
        if (property) property.Set(value);
    };
    if (shake) {
        const Color strength = shake->channels;
        tween = Tween::Shake(
            this, [start] { return Vec3(start.r, start.g, start.b); },
            [write, start](Vec3 value) {
                write({value.x, value.y, value.z, start.a});
            },
            duration, {strength.r, strength.g, strength.b}, vibrato, randomness);
    } else {
        // `to` wins over `by`, and `by` counts from the rest pose, not from `from`: rest 1, from
        // 0.5 and by 0.2 end at 1.2.
        const Color end = to ? to->channels : by ? *rest + by->channels : *rest;
        tween = Tween::To(
            this, [start] { return start; }, write, end, duration);
    }
    tween.Ease(ease).Delay(delay).Loops(loops, loop).OnComplete(this, [this] { onComplete.Invoke(); });
}

void Tweener::RestartOn(const Ref<Node>& node) {
    if (const Ref<Tweener> tweener = node ? node->Get<Tweener>() : nullptr) tweener->Restart();
}

void Tweener::Pause() {
    tween.Pause();
}

void Tweener::Kill() {
    tween.Kill();
    // `rest` is empty until the first start, so killing a tweener that never played writes
    // nothing.
    if (rest && property) property.Set(*rest);
}

}  // namespace engine

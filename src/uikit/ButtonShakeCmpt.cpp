/*
 * Shakes a button's rotation, waits, and repeats this for ever through one tween sequence kept in
 * `seq`.
 */
#include "uikit/ButtonShakeCmpt.h"

#include "engine/scene/Type.h"

ENGINE_REGISTER(ButtonShakeCmpt);

void ButtonShakeCmpt::Describe(engine::Type<ButtonShakeCmpt>& type) {
    type.Field("duration", &ButtonShakeCmpt::duration)
        .Field("intervalTime", &ButtonShakeCmpt::intervalTime)
        .Field("ShackX", &ButtonShakeCmpt::ShackX)
        .Field("ShackY", &ButtonShakeCmpt::ShackY)
        .Field("ShackZ", &ButtonShakeCmpt::ShackZ)
        .Field("shakeRandomness", &ButtonShakeCmpt::shakeRandomness)
        .Field("shakeVibrato", &ButtonShakeCmpt::shakeVibrato);
}

// The values are passed in when the sequence is built, so later field changes need a rebuild. A
// duration of 0.5 and an interval of 2 repeat every 2.5 seconds.
void ButtonShakeCmpt::MakeSequence(float randomness) {
    seq = engine::Tween::Sequence(this)
              .Append(node->ShakeRotation(duration, {ShackX, ShackY, ShackZ}, shakeVibrato, randomness))
              .AppendInterval(intervalTime)
              .Loops(engine::Tween::Forever);
}

void ButtonShakeCmpt::StartAni() {
    // A live sequence is reused, so repeated calls do not stack shakes.
    if (!seq.IsActive()) MakeSequence(shakeRandomness);
    seq.Play();
}

void ButtonShakeCmpt::RefreshData() {
    if (seq.IsActive()) {
        seq.Kill();
        // Killing can stop the shake at a tilt, so the rotation is set to zero before the rebuild.
        node->SetLocalRotation({});
    }
    MakeSequence(kDefaultRandomness);
}

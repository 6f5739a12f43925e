/*
 * Turns a clip and its settings into at most one `Voice`, and adjusts that voice as the node
 * moves. `volume` stays apart from the heard volume, so the roll-off does not build up from frame
 * to frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Type.h"

namespace engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("loop", &AudioSource::loop).Field("volume", &AudioSource::volume);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("minDistance", &AudioSource::minDistance).Field("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::Play(float offset) {
    Stop();
    if (clip && IsRunning()) voice.emplace(clip, offset, loop, HeardVolume());
}

void AudioSource::Pause() {
    if (voice) voice->SetPaused(true);
}

void AudioSource::Resume() {
    if (voice) voice->SetPaused(false);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (voice) voice->SetVolume(HeardVolume());
}

float AudioSource::HeardVolume() const {
    if (spatialBlend <= 0.0f) return volume;
    const float distance = node->Position().Length();
    // This hard cut stands only when the distances span no range, where the division below would
    // fail. With distances 100 and 500, a node at 300 gets 0.5, and a blend of 0.5 then gives 0.75
    // of `volume`.
    float rollOff = distance <= minDistance ? 1.0f : 0.0f;
    if (maxDistance > minDistance) rollOff = Clamp01((maxDistance - distance) / (maxDistance - minDistance));
    return volume * Lerp(1.0f, rollOff, Clamp01(spatialBlend));
}

void AudioSource::OnLateFrame() {
    if (voice && spatialBlend > 0.0f) voice->SetVolume(HeardVolume());
}

}  // namespace engine

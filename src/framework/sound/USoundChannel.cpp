/*
 * Runs one audio source through the life of a sound. Play stores the request and starts its intro;
 * from then on Update moves the source along with a followed node, notices that a clip has ended
 * and steps a running fade. `mode` decides which of these happens. An ended sound and a finished
 * fade-out both go through Stop, which empties the request and drops the callbacks, so a callback
 * that must still run is moved to a local variable first.
 */
#include "framework/sound/USoundChannel.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "framework/sound/UDataSound.h"

USoundChannel::USoundChannel(engine::Ref<engine::Node> holder) : audio(holder->Add<engine::AudioSource>()) {
    audio->SetEnabled(false);
}

bool USoundChannel::Play(USoundRequest request) {
    // Everything that can refuse the request is tested before `current` is overwritten, so a
    // refused call leaves the running sound alone.
    if (!request.intro || !audio || !request.intro->GetAudioClip()) return false;
    current = std::move(request);

    const engine::Vec3 at = current.transformToFollow ? current.transformToFollow->Position() : current.position;
    const bool placed = current.transformToFollow || std::max({at.x, at.y, at.z}) > 0.1f;
    audio->node->SetPosition(placed ? at : engine::Vec3());
    audio->spatialBlend = placed ? 1.0f : 0.0f;

    introPlayed = false;
    PlaySoundInternal(*current.intro, current.introOffset);
    mode = USoundChannelMode::Playing;
    return true;
}

void USoundChannel::PlaySoundInternal(const UDataSoundProp& sound, float offset) {
    playingSoundProp = &sound;
    audio->SetEnabled(true);
    audio->clip = sound.GetAudioClip();
    audio->loop = sound.loop;
    audio->minDistance = static_cast<float>(sound.minDistance);
    audio->maxDistance = static_cast<float>(sound.maxDistance);
    // Needs `playingSoundProp` from above, because the sound's own volume is a factor.
    ApplyVolume(1.0f);
    // An offset at or past the end falls back to the start: for a clip of length 3, an offset of 2
    // is kept and 5 becomes 0.
    audio->Play(audio->clip && offset < audio->clip->Length() ? offset : 0.0f);
}

void USoundChannel::Stop() {
    if (audio) {
        audio->Stop();
        audio->SetEnabled(false);
        audio->clip = nullptr;
    }
    playingSoundProp = nullptr;
    current = {};
    fadeCompleteCallback = nullptr;
    mode = USoundChannelMode::Idle;
}

void USoundChannel::Pause() {
    if (mode == USoundChannelMode::Idle || mode == USoundChannelMode::Paused) return;
    modePrevPause = std::exchange(mode, USoundChannelMode::Paused);
    pauseTime = engine::Time::Real();
    audio->Pause();
}

void USoundChannel::Resume() {
    if (mode != USoundChannelMode::Paused) return;
    mode = modePrevPause;
    // Shifts the fade's start by the time spent paused. Begun at 8, paused at 10 and resumed at
    // 15, it counts from 13, so 2 have elapsed, as before.
    fadeInitialTime += engine::Time::Real() - pauseTime;
    audio->Resume();
}

void USoundChannel::FadeIn(float time, engine::Action completeCallback) {
    ApplyVolume(0.0f);
    StartFade(USoundChannelMode::FadingIn, time, std::move(completeCallback));
}

void USoundChannel::FadeOut(float time, engine::Action completeCallback) {
    if (mode == USoundChannelMode::Idle) return;
    ApplyVolume(1.0f);
    // Otherwise a clip that ends during the fade would still report its end.
    current.introFinishedCallback = nullptr;
    StartFade(USoundChannelMode::FadingOut, time, std::move(completeCallback));
}

void USoundChannel::StartFade(USoundChannelMode fadeMode, float time, engine::Action completeCallback) {
    fadeInitialTime = engine::Time::Real();
    fadeDuration = time;
    fadeCompleteCallback = std::move(completeCallback);
    mode = fadeMode;
}

void USoundChannel::SetVolume(float value) {
    volume = value;
    // During a fade, paused or not, the fade's next step applies it.
    const USoundChannelMode steady = mode == USoundChannelMode::Paused ? modePrevPause : mode;
    if (steady == USoundChannelMode::Playing) ApplyVolume(1.0f);
}

// With a channel volume of 0.5 and a sound volume of 0.8, a fade at 0.5 sets 0.5 * 0.5 * 0.8 =
// 0.2.
void USoundChannel::ApplyVolume(float share) {
    if (audio) audio->SetVolume(playingSoundProp ? share * volume * playingSoundProp->volume : 0.0f);
}

bool USoundChannel::CanReuse() const {
    return !playingSoundProp || (!playingSoundProp->loop && !current.introFinishedCallback && !fadeCompleteCallback);
}

void USoundChannel::Update() {
    // A paused channel skips both steps, so a pause can neither end the sound nor advance the
    // fade.
    if (mode == USoundChannelMode::Idle || mode == USoundChannelMode::Paused) return;
    if (!UpdatePlaying()) return;
    if (mode == USoundChannelMode::FadingIn || mode == USoundChannelMode::FadingOut) UpdateFade();
}

bool USoundChannel::UpdatePlaying() {
    if (current.transformToFollow) audio->node->SetPosition(current.transformToFollow->Position());
    if (audio->IsPlaying()) return true;

    engine::Action finished;
    // True only at the first end, the intro's. At a later end the flag is already set, nothing new
    // starts and the channel stops.
    if (!std::exchange(introPlayed, true)) {
        finished = std::exchange(current.introFinishedCallback, nullptr);
        if (current.loop) PlaySoundInternal(*current.loop, 0.0f);
    }
    const bool sounding = audio->IsPlaying();
    if (!sounding) Stop();
    // Last, because it may start a new sound on this channel.
    if (finished) finished();
    return sounding;
}

void USoundChannel::UpdateFade() {
    const float elapsed = engine::Time::Real() - fadeInitialTime;
    // A duration of 0 gives 1 at once, without a division by zero.
    const float progress = elapsed < fadeDuration ? elapsed / fadeDuration : 1.0f;
    const bool fadingIn = mode == USoundChannelMode::FadingIn;
    ApplyVolume(fadingIn ? progress : 1.0f - progress);
    if (progress < 1.0f) return;

    // Taken out before Stop clears it, and called last because it may start another sound or fade
    // here.
    const engine::Action complete = std::exchange(fadeCompleteCallback, nullptr);
    if (fadingIn) {
        mode = USoundChannelMode::Playing;
    } else {
        Stop();
    }
    if (complete) complete();
}

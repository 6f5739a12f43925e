#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

class UDataSoundProp;

enum class USoundChannelMode { Idle = 0, Playing = 1, Paused = 2, FadingOut = 3, FadingIn = 4 };

/// One sound to play, and what comes with it.
struct USoundRequest {
    const UDataSoundProp* intro = nullptr;
    /// Starts when the first sound ends.
    const UDataSoundProp* loop = nullptr;
    float introOffset = 0.0f;
    engine::Action introFinishedCallback = nullptr;
    /// The sound plays in 3D when a coordinate is above 0.1, or when it follows an object.
    engine::Vec3 position{};
    engine::Ref<engine::Node> transformToFollow = nullptr;
};

/// Plays one sound at a time on an audio source of its own, with fades in real time.
class USoundChannel {
public:
    explicit USoundChannel(engine::Ref<engine::Node> holder);

    /// False, with nothing changed, when there is no sound or no clip.
    bool Play(USoundRequest request);
    /// Calls no callback.
    void Stop();
    void Pause();
    /// A fade goes on from where the pause stopped it.
    void Resume();
    void FadeIn(float time, engine::Action completeCallback);
    /// Does nothing on an idle channel.
    void FadeOut(float time, engine::Action completeCallback);
    void SetVolume(float value);
    /// The frame step.
    void Update();

    /// Whether a new sound may cut this one off: it does not loop and nobody waits for it.
    bool CanReuse() const;
    USoundChannelMode Mode() const { return mode; }
    const UDataSoundProp* Sound() const { return playingSoundProp; }
    engine::Ref<engine::AudioSource> Source() const { return audio; }

private:
    void PlaySoundInternal(const UDataSoundProp& sound, float offset);
    void StartFade(USoundChannelMode fadeMode, float time, engine::Action completeCallback);
    /// False when the channel has stopped.
    bool UpdatePlaying();
    void UpdateFade();
    void ApplyVolume(float share);

    USoundChannelMode mode = USoundChannelMode::Idle;
    USoundChannelMode modePrevPause = USoundChannelMode::Idle;
    USoundRequest current;
    bool introPlayed = false;
    engine::Action fadeCompleteCallback;
    float fadeInitialTime = 0.0f;
    float fadeDuration = 0.0f;
    float pauseTime = 0.0f;
    float volume = 1.0f;
    engine::Ref<engine::AudioSource> audio;
    const UDataSoundProp* playingSoundProp = nullptr;
};

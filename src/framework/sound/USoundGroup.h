#pragma once

#include <vector>

#include "framework/sound/USoundChannel.h"

/// A fixed number of channels with one volume. While it is paused it refuses new sounds and fade-outs, and holds a
/// fade-in until it resumes.
class USoundGroup {
public:
    /// Makes the channels' objects under `holder`.
    USoundGroup(engine::Ref<engine::Node> holder, int count);

    /// The channel on which the sound started; null when it did not.
    USoundChannel* Play(USoundRequest request);
    /// The callback runs at the end of the fade, and again at the end of the sound. While the group is paused the
    /// sound waits, paused, and fades in once the group resumes.
    void FadeIn(const UDataSoundProp& sound, float time, const engine::Action& completeCallback);
    /// Fades out the first channel that holds the sound.
    void FadeOut(const UDataSoundProp& sound, float time, engine::Action completeCallback);
    void Stop(const UDataSoundProp& sound);
    void StopAll();
    void PauseAll();
    void ResumeAll();
    void Update();

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsPlaying() const;
    /// In any mode, paused included.
    bool IsPlayingSound(const UDataSoundProp& sound) const;
    const std::vector<USoundChannel>& Channels() const { return _channels; }

private:
    /// Starts the sound whether or not the group is paused.
    USoundChannel* Start(USoundRequest request);
    /// An idle channel, else one taken from a sound of lower priority, else from one of the same; null for none.
    USoundChannel* GetFreeChannel(const UDataSoundProp& sound);

    std::vector<USoundChannel> _channels;
    float volume = 1.0f;
    bool paused = false;
};

#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Something that makes voices heard.
class AudioDevice {
public:
    /// One sounding clip. It falls silent when it is destroyed.
    class Channel {
    public:
        virtual ~Channel() = default;
        virtual void SetVolume(float volume) = 0;
        virtual void SetPaused(bool paused) = 0;
        virtual bool HasEnded() const = 0;
    };

    virtual ~AudioDevice() = default;
    /// Null when the clip cannot be played.
    virtual std::unique_ptr<Channel> Play(const AudioClipRef& clip, float offset, bool loop, float volume) = 0;
};

/// The sound device of the running application, and the clock that stands in for it when there is none.
class Audio {
public:
    /// Null for silence. Voices that are already playing keep their device.
    static void SetDevice(std::shared_ptr<AudioDevice> device);
    static void Advance(double seconds);
};

/// One playing of a clip, from construction to destruction. Without a device it is timed from the clip's length.
class Voice {
public:
    Voice(AudioClipRef clip, float offset, bool loop, float volume);

    void SetVolume(float volume);
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    bool HasEnded() const;
    /// Seconds into the clip.
    float Position() const;

private:
    double SecondsPlayed() const;

    AudioClipRef clip;
    std::unique_ptr<AudioDevice::Channel> channel;
    bool loop;
    bool paused = false;
    double playedBeforeResume;
    double resumeTime;
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time. It falls silent when it is switched off or its node is hidden.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts `clip` anew, `offset` seconds in. Without a clip, or while the source is not running, it only stops.
    void Play(float offset = 0.0f);
    void Stop() { voice.reset(); }
    void Pause();
    void Resume();
    /// True straight after `Play`; false while paused and once the clip has ended.
    bool IsPlaying() const { return voice && !voice->IsPaused() && !voice->HasEnded(); }
    /// Seconds into the clip.
    float Position() const { return voice ? voice->Position() : 0.0f; }

    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value);
    /// The volume after the distance roll-off.
    float HeardVolume() const;

    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    /// Both are read by `Play`.
    AudioClipRef clip;
    bool loop = false;
    /// 0 plays in 2D. 1 plays in 3D: the volume falls off linearly between the two distances, in world units from
    /// the centre of the canvas.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

private:
    float volume = 1.0f;
    std::optional<Voice> voice;
};

}  // namespace engine

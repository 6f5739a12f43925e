#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/Singleton.h"

namespace engine {
class AudioSource;
}

class UDataSoundProp;
class USoundChannel;

/// Plays the sounds of the table `UDataSoundProp` by name, each on a channel of its group. Nothing plays before the
/// first `LoadScene`. An unknown name or a full group is silent. Where a group is named, the empty name means all.
class USoundManager : public Singleton<USoundManager> {
public:
    using PropFilter = std::function<bool(const UDataSoundProp&)>;

    /// What a dialog plays as it opens.
    static constexpr const char* kPopupSound = "UI弹出音效";

    /// Reads the tables if need be, and loads the clips of the preload sounds with that scene tag.
    static void LoadScene(const std::string& sceneName);
    /// The same for every scene tag.
    static void LoadScene();
    /// Stops the sounds of that scene tag and drops their clips.
    static void UnLoadScene(const std::string& sceneName);
    /// Stops and unregisters every sound.
    static void UnLoadScene();

    static void Play(const std::string& propName);
    /// Plays one of the names, drawn at random.
    static void Play(const std::vector<std::string>& propNames);
    static void Play(std::initializer_list<std::string> propNames) { Play(std::vector(propNames)); }
    /// `callback` runs when the sound ends by itself.
    static void Play(const std::string& propName, engine::Action callback);
    static void Play(const std::string& propName, engine::Vec3 position);
    static void Play(const std::string& propName, engine::Ref<engine::Node> transformToFollow);
    static void FadeIn(const std::string& propName, float time, const engine::Action& completeCallback = nullptr);
    static void FadeOut(const std::string& propName, float time, engine::Action completeCallback = nullptr);
    static void Stop(const std::string& propName);
    static bool IsPlaying(const std::string& propName);

    /// Needs a group's own name.
    static void StopGroup(const std::string& groupName);
    static void SetVolume(const std::string& groupName, float volume);
    /// Needs a group's own name; 0 for any other.
    static float GetVolume(const std::string& groupName);
    /// With the empty name, the groups that are made before the next `ResumeAll("")` start paused too.
    static void PauseAll(const std::string& groupName = {});
    static void ResumeAll(const std::string& groupName = {});
    /// The names of the sounds that the group's channels hold.
    static std::vector<std::string> GetPropNames(const std::string& groupName);

    static void LoadSound(const std::string& propName) { GetAudioClip(propName); }
    static void LoadSoundAsync(const std::string& propName);
    static void ClearSound(const std::string& propName);
    static engine::AudioClipRef GetAudioClip(const std::string& propName);
    /// The source of the first channel that holds the sound, or null.
    static engine::Ref<engine::AudioSource> GetAudioSource(const std::string& propName);

    /// Calls `visit` for every channel that holds a sound, group by group in table order.
    static void ForEachChannel(const std::function<void(const std::string& groupName, const USoundChannel&)>& visit);

    /// Only sounds that the handler accepts are registered from then on.
    static void SetAllowPropHandler(PropFilter handler);
    /// Registers the frame step with the host. The service does so by itself on first use.
    static void Initialize();

private:
    static void LoadConfig();
    static void OnUpdate();
};

#pragma once

#include <string>

#include "toolkit/KelvoInstanceEasy.h"

/// Keeps one music, one guide voice and one role voice at a time. A name stops the current sound of its kind at once
/// and fades the new one in, even when it is the same; the empty name fades the current one out.
class SoundManager : public KelvoInstanceEasy<SoundManager> {
public:
    void PlayBgSound(const std::string& soundName) { Switch(bgSoundName, soundName, bgSoundFadeTime); }
    void PlayGuideSound(const std::string& soundName) { Switch(guideAudioName, soundName, fadeTime); }
    void PlayRoleAudio(const std::string& soundName) { Switch(roleAudio, soundName, roleFadeIn); }

private:
    static void Switch(std::string& current, const std::string& soundName, float seconds);

    std::string bgSoundName;
    float bgSoundFadeTime = 1.0f;
    std::string guideAudioName;
    float fadeTime = 0.5f;
    std::string roleAudio;
    float roleFadeIn = 0.5f;
};

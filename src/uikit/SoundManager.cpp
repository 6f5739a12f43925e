/*
 * Swaps the sound whose name a slot holds.
 */
#include "uikit/SoundManager.h"

#include "framework/sound/USoundManager.h"

void SoundManager::Switch(std::string& current, const std::string& soundName, float seconds) {
    if (soundName.empty()) {
        // Cleared by reference after the fade, so the slot must outlive it.
        if (!current.empty()) USoundManager::FadeOut(current, seconds, [&current] { current.clear(); });
        return;
    }
    if (!current.empty()) USoundManager::Stop(current);
    USoundManager::FadeIn(soundName, seconds);
    current = soundName;
}

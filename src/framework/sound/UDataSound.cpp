/*
 * Loads a sound's clip on demand or through a queued call and caches it; a failed load is not
 * cached, so the next call tries again.
 */
#include "framework/sound/UDataSound.h"

#include "engine/base/Log.h"

engine::AudioClipRef UDataSoundProp::GetAudioClip() const {
    if (mAudioClip) return mAudioClip;
    // Loading now makes a queued request needless.
    std::exchange(request, {}).Kill();
    mAudioClip = engine::AudioClip::Load(path);
    if (!mAudioClip) engine::Log::Error("找不到声音: " + path);
    return mAudioClip;
}

void UDataSoundProp::RequestAudioClip() const {
    if (mAudioClip || request.IsActive()) return;
    // Records live as long as the application, so the call needs no owner.
    request = engine::Tween::DelayedCall(engine::Owner::None(), 0.0f, [this] {
        // Cleared first, so `GetAudioClip` does not kill the call it runs in.
        request = {};
        GetAudioClip();
    });
}

void UDataSoundProp::ClearAudioClip() const {
    std::exchange(request, {}).Kill();
    mAudioClip = nullptr;
}

/*
 * Shares a fixed set of channels among the sounds of one group. Play and FadeIn both go through
 * Start, which picks a channel and hands it the request; the other calls find channels by the
 * address of the sound they hold, or go to all of them. The `paused` flag belongs to the group, so
 * it also governs requests that arrive while no channel is busy.
 */
#include "framework/sound/USoundGroup.h"

#include <algorithm>

#include "framework/sound/UDataSound.h"

// `_channels` grows here and nowhere else, so the channel pointers that Start returns are not
// invalidated by later plays. A count of 0 gives a group that refuses every sound.
USoundGroup::USoundGroup(engine::Ref<engine::Node> holder, int count) {
    for (int i = 0; i < count; ++i)
        _channels.emplace_back(engine::Node::Create("Channel " + std::to_string(i), holder));
}

USoundChannel* USoundGroup::GetFreeChannel(const UDataSoundProp& sound) {
    for (USoundChannel& channel : _channels) {
        if (channel.Mode() == USoundChannelMode::Idle) return &channel;
    }
    // Lower priorities are searched in full before equal ones. For a sound of priority 5 and
    // reusable channels at 5 and 3, the second is taken although the first comes earlier.
    for (const bool takeEqual : {false, true}) {
        for (USoundChannel& channel : _channels) {
            // No channel is idle at this point, and a channel that Play started holds a sound
            // until it stops.
            const int priority = channel.Sound()->priority;
            if (!channel.CanReuse() || !(takeEqual ? priority == sound.priority : priority < sound.priority)) continue;
            channel.Stop();
            return &channel;
        }
    }
    return nullptr;
}

USoundChannel* USoundGroup::Play(USoundRequest request) {
    return paused ? nullptr : Start(std::move(request));
}

USoundChannel* USoundGroup::Start(USoundRequest request) {
    if (!request.intro) return nullptr;
    USoundChannel* channel = GetFreeChannel(*request.intro);
    return channel && channel->Play(std::move(request)) ? channel : nullptr;
}

void USoundGroup::FadeIn(const UDataSoundProp& sound, float time, const engine::Action& completeCallback) {
    // Refused, the music of a screen that opens while the window is out of focus would never start.
    if (USoundChannel* channel = Start({.intro = &sound, .introFinishedCallback = completeCallback})) {
        channel->FadeIn(time, completeCallback);
        // Must follow the fade's start: Pause remembers the fading mode, and Resume then moves the
        // fade's clock past the whole wait. In the other order FadeIn would overwrite the paused
        // mode.
        if (paused) channel->Pause();
    }
}

void USoundGroup::FadeOut(const UDataSoundProp& sound, float time, engine::Action completeCallback) {
    const auto channel = std::ranges::find(_channels, &sound, &USoundChannel::Sound);
    if (!paused && channel != _channels.end()) channel->FadeOut(time, std::move(completeCallback));
}

void USoundGroup::Stop(const UDataSoundProp& sound) {
    // The same sound may occupy several channels, so the search does not end at the first.
    for (USoundChannel& channel : _channels) {
        if (channel.Sound() == &sound) channel.Stop();
    }
}

void USoundGroup::StopAll() {
    for (USoundChannel& channel : _channels) channel.Stop();
}

void USoundGroup::PauseAll() {
    paused = true;
    for (USoundChannel& channel : _channels) channel.Pause();
}

void USoundGroup::ResumeAll() {
    paused = false;
    for (USoundChannel& channel : _channels) channel.Resume();
}

void USoundGroup::Update() {
    for (USoundChannel& channel : _channels) channel.Update();
}

void USoundGroup::SetVolume(float value) {
    volume = value;
    for (USoundChannel& channel : _channels) channel.SetVolume(value);
}

bool USoundGroup::IsPlaying() const {
    // Paused channels count as playing.
    return std::ranges::any_of(_channels,
                               [](const USoundChannel& channel) { return channel.Mode() != USoundChannelMode::Idle; });
}

bool USoundGroup::IsPlayingSound(const UDataSoundProp& sound) const {
    return std::ranges::find(_channels, &sound, &USoundChannel::Sound) != _channels.end();
}

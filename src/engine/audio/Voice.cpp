/*
 * Starts clips on the current device and works out their position from a shared clock that
 * `Audio::Advance` moves, not from the device. The time played is what was banked at the last
 * `SetPaused` plus what the clock has gained since.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Slots.h"

namespace engine {
namespace {

struct AudioState {
    std::shared_ptr<AudioDevice> device;
    double time = 0.0;
};

}  // namespace

void Audio::SetDevice(std::shared_ptr<AudioDevice> device) {
    Slot<AudioState>().device = std::move(device);
}

void Audio::Advance(double seconds) {
    Slot<AudioState>().time += seconds;
}

Voice::Voice(AudioClipRef clip, float offset, bool loop, float volume)
    : clip(std::move(clip)), loop(loop), playedBeforeResume(offset), resumeTime(Slot<AudioState>().time) {
    // The parameter `clip` has been moved from by now, hence `this->clip`.
    if (const auto& device = Slot<AudioState>().device) channel = device->Play(this->clip, offset, loop, volume);
}

void Voice::SetVolume(float volume) {
    if (channel) channel->SetVolume(volume);
}

void Voice::SetPaused(bool pause) {
    // Must come before `paused` changes: `SecondsPlayed` leaves out the running stretch once the
    // flag is set.
    playedBeforeResume = SecondsPlayed();
    resumeTime = Slot<AudioState>().time;
    paused = pause;
    if (channel) channel->SetPaused(pause);
}

bool Voice::HasEnded() const {
    return channel ? channel->HasEnded() : !loop && SecondsPlayed() > clip->Length();
}

float Voice::Position() const {
    const double length = clip->Length();
    // A looping clip of 2 seconds, started at 1.5 and played for 1, stands at 0.5.
    return static_cast<float>(loop && length > 0 ? std::fmod(SecondsPlayed(), length)
                                                 : std::min(SecondsPlayed(), length));
}

double Voice::SecondsPlayed() const {
    return playedBeforeResume + (paused ? 0.0 : Slot<AudioState>().time - resumeTime);
}

}  // namespace engine

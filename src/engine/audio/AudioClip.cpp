/*
 * Loads WAV resources and shares them through a table of weak pointers by path, so the table keeps
 * no clip alive. A clip holds the bytes of its file; they are decoded here only to measure the
 * length.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

struct LoadedClips {
    std::map<std::string, std::weak_ptr<const AudioClip>> byPath;
};

std::optional<float> LengthOf(const std::string& wave) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1, &format, &samples, &size)) {
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    // At 44100 Hz, two channels of 16 bits take 176400 bytes per second, so 352800 bytes last 2
    // seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
}

}  // namespace

AudioClipRef AudioClip::Load(std::string_view path) {
    // The entry exists even if loading fails below, but stays empty, so the next call tries again.
    auto& cached = Slot<LoadedClips>().byPath[std::string(path)];
    if (AudioClipRef clip = cached.lock()) return clip;

    auto wave = Resources::ReadText(path, ".wav");
    if (!wave) {
        Log::Missing("sound", path);
        return nullptr;
    }
    const auto length = LengthOf(*wave);
    if (!length) {
        Log::Error(Format("{0}.wav is not a WAV file: {1}", path, SDL_GetError()));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->wave = std::move(*wave);
    clip->length = *length;
    cached = clip;
    return clip;
}

}  // namespace engine

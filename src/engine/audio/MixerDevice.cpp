#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBytesPerFrame = kSpeakers * sizeof(int16_t);
constexpr int kBufferFrames = 1024;

using Chunk = std::shared_ptr<Mix_Chunk>;

/// The samples from `offset` on. The mixer can only start and loop a chunk at its beginning, so for a loop the part
/// before the offset is moved to the end.
Chunk FromOffset(const Mix_Chunk& whole, float offset, bool loop) {
    const Uint32 skipped = std::min(static_cast<Uint32>(offset * kSampleRate) * kBytesPerFrame, whole.alen);
    auto samples = std::make_shared<std::vector<Uint8>>(whole.abuf + skipped, whole.abuf + whole.alen);
    if (loop) samples->insert(samples->end(), whole.abuf, whole.abuf + skipped);
    return {Mix_QuickLoad_RAW(samples->data(), static_cast<Uint32>(samples->size())),
            [samples](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
}

class MixerDevice : public AudioDevice, public std::enable_shared_from_this<MixerDevice> {
public:
    ~MixerDevice() override {
        decoded.clear();
        Mix_CloseAudio();
    }

    std::unique_ptr<Channel> Play(const AudioClipRef& clip, float offset, bool loop, float volume) override {
        Chunk chunk = Decode(clip);
        if (chunk && offset > 0) chunk = FromOffset(*chunk, offset, loop);
        if (!chunk) return nullptr;
        auto channel = std::make_unique<MixerChannel>(shared_from_this(), chunk);
        channel->SetVolume(volume);
        if (Mix_PlayChannel(channel->index, chunk.get(), loop ? -1 : 0) < 0) return nullptr;
        return channel;
    }

private:
    /// Holds its mixer channel until it is destroyed, so a voice that has ended never speaks for a later one.
    struct MixerChannel : Channel {
        MixerChannel(std::shared_ptr<MixerDevice> owner, Chunk chunk)
            : device(std::move(owner)), chunk(std::move(chunk)), index(device->TakeChannel()) {}
        ~MixerChannel() override {
            Mix_HaltChannel(index);
            device->taken[index] = false;
        }

        void SetVolume(float volume) override {
            Mix_Volume(index, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        }
        void SetPaused(bool paused) override { paused ? Mix_Pause(index) : Mix_Resume(index); }
        bool HasEnded() const override { return Mix_Playing(index) == 0; }

        std::shared_ptr<MixerDevice> device;
        Chunk chunk;
        int index;
    };

    int TakeChannel() {
        const auto index = std::find(taken.begin(), taken.end(), false) - taken.begin();
        if (index == std::ssize(taken)) {
            taken.push_back(false);
            Mix_AllocateChannels(static_cast<int>(taken.size()));
        }
        taken[index] = true;
        return static_cast<int>(index);
    }

    Chunk Decode(const AudioClipRef& clip) {
        std::erase_if(decoded, [](const auto& entry) { return entry.first.expired(); });
        Chunk& chunk = decoded[clip];
        if (!chunk) {
            const std::string& wave = clip->Wave();
            chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1),
                        Mix_FreeChunk);
        }
        return chunk;
    }

    std::map<std::weak_ptr<const AudioClip>, Chunk, std::owner_less<>> decoded;
    std::vector<bool> taken;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenMixerDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // No change of format is allowed, so offsets can be counted in the constants above.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) return nullptr;
    return std::make_shared<MixerDevice>();
}

}  // namespace engine

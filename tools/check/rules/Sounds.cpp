// The sounds' clips: heard, and not much louder than the rest. The rows' rules, and whether each row has its clip,
// are the game's.

#include <SDL_audio.h>

#include <cmath>

#include "check/Rows.h"
#include "check/Topics.h"
#include "engine/audio/AudioClip.h"
#include "framework/sound/UDataSound.h"

namespace check {
namespace {

using Group = UDataSoundGroup;
using Sound = UDataSoundProp;

constexpr float kSilence = 0.01f;
constexpr float kFullScale = 0.999f;
/// So many samples in a row at full scale are a flattened wave, not a peak.
constexpr int kClippedRun = 3;
/// Times the median loudness: 6 dB.
constexpr float kMuchLouder = 2.0f;

struct Measures {
    /// The root mean square of the loudest tenth of a second.
    float loudness = 0;
    bool clipped = false;
};

Measures Measure(const engine::AudioClip& clip) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_LoadWAV_RW(SDL_RWFromConstMem(clip.Wave().data(), static_cast<int>(clip.Wave().size())), 1, &format, &bytes,
                   &size);
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels, format.freq);
    SDL_AudioStreamPut(stream, bytes, static_cast<int>(size));
    SDL_AudioStreamFlush(stream);
    std::vector<float> samples(SDL_AudioStreamAvailable(stream) / sizeof(float));
    SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
    SDL_FreeAudioStream(stream);
    SDL_FreeWAV(bytes);

    Measures measures;
    const size_t window = std::max<size_t>(1, std::min<size_t>(format.freq * format.channels / 10, samples.size()));
    double energy = 0, mostEnergy = 0;
    int run = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        mostEnergy = std::max(mostEnergy, energy);
        run = std::abs(samples[i]) >= kFullScale ? run + 1 : 0;
        measures.clipped |= run >= kClippedRun;
    }
    measures.loudness = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    return measures;
}

void CheckClips(Report& report) {
    std::vector<std::pair<float, std::string>> loudnesses;
    for (const Group* group : Rows<Group>()) {
        for (const Sound* sound : RowsWith(&Sound::group, group->name)) {
            const std::string path = group->path + sound->sndName;
            const engine::AudioClipRef clip = engine::AudioClip::Load(path);
            if (!clip) continue;  // Told by the game's rules.
            const Measures measures = Measure(*clip);
            report.Expect(measures.loudness >= kSilence, path + ".wav", "is silent");
            report.Expect(!measures.clipped, path + ".wav", "is clipped");
            loudnesses.emplace_back(measures.loudness, path + ".wav");
        }
    }
    std::ranges::sort(loudnesses);
    for (const auto& [loudness, file] : loudnesses) {
        report.Expect(loudness <= kMuchLouder * loudnesses[loudnesses.size() / 2].first, file,
                      "is much louder than the rest");
    }
}

}  // namespace

void CheckSounds(Report& report) {
    CheckClips(report);
}

}  // namespace check

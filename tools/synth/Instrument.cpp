/*
 * Renders a named timbre as samples mixed into a caller's buffer. Find looks the name up in a
 * fixed table, and Play on that entry builds each sample from filtered noise and sine partials,
 * shapes it and adds it to what is already there. Phase and noise state live inside one Play call,
 * so notes share nothing but the buffer.
 */
#include "synth/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double Turn = 2.0 * std::numbers::pi;

// Values follow the member order, so a noise entry has to spell out its 0.0 vibrato to reach the
// bandwidth. Partials left out keep level 0 and are skipped.
constexpr Instrument Instruments[] = {
    {"marimba", 0.003, 0.20, 0.25, {{{1, 1}, {4, 0.22}, {9.2, 0.03}}}},
    {"bell", 0.002, 0.45, 0.70, {{{1, 1}, {2, 0.35}, {3.01, 0.16}, {5.4, 0.05}}}},
    {"pluck", 0.004, 0.28, 0.12, {{{1, 1}, {2, 0.5}, {3, 0.28}, {4, 0.12}}}},
    {"bass", 0.008, 0.45, 0.08, {{{1, 1}, {2, 0.45}, {3, 0.15}}}},
    {"flute", 0.045, 0.0, 0.10, {{{1, 1}, {2, 0.18}, {3, 0.07}}}, 0.005},
    {"horn", 0.025, 1.20, 0.12, {{{1, 1}, {2, 0.6}, {3, 0.4}, {4, 0.2}}}, 0.003},
    {"pad", 0.220, 0.0, 0.35, {{{1, 1}, {1.004, 0.7}, {2, 0.15}}}},
    {"chirp", 0.012, 0.0, 0.04, {{{1, 1}, {2, 0.4}, {3, 0.22}, {4, 0.05}}}, 0.014},
    {"drop", 0.002, 0.06, 0.04, {{{1, 1}}}},
    {"wood", 0.001, 0.03, 0.05, {{{1, 1}, {2.7, 0.4}}}},
    {"shaker", 0.004, 0.03, 0.03, {}, 0.0, 0.9},
    {"hiss", 0.100, 0.0, 0.10, {}, 0.0, 0.7},
    {"wind", 0.080, 0.15, 0.12, {}, 0.0, 0.35},
};

/// A state-variable band-pass filter over white noise.
class NoiseBand {
public:
    explicit NoiseBand(unsigned seed) : random(seed) {}

    double Next(double hertz, double bandwidth) {
        const double white = static_cast<double>(random()) / std::minstd_rand::max() * 2.0 - 1.0;
        // The cap is reached near 4088 Hz and keeps the filter's feedback from growing without
        // bound; from there the band stops following the pitch.
        const double tuning = std::min(1.1, 2.0 * std::sin(std::numbers::pi * hertz / SampleRate));
        low += tuning * band;
        band += tuning * (white - low - bandwidth * band);
        return band;
    }

private:
    std::minstd_rand random;
    double low = 0.0, band = 0.0;
};

}  // namespace

const Instrument* Instrument::Find(std::string_view name) {
    const auto found = std::ranges::find(Instruments, name, &Instrument::name);
    return found == std::end(Instruments) ? nullptr : found;
}

void Instrument::Play(double fromHertz, double toHertz, double seconds, double volume, std::span<double> out) const {
    NoiseBand noise(static_cast<unsigned>(out.size()));
    const auto count = std::min(out.size(), static_cast<std::size_t>((seconds + release) * SampleRate));
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // The glide is even in musical pitch, not in hertz: from 220 to 880 it passes 440 halfway.
        const double hertz = fromHertz * std::pow(toHertz / fromHertz, std::min(1.0, time / seconds)) *
                             (1.0 + vibrato * std::sin(Turn * 6.0 * time));
        // Summed up rather than computed from time, so that a changing frequency bends the wave
        // without a jump.
        phase += Turn * hertz / SampleRate;
        const double fading = decay > 0.0 ? std::exp(-time / decay) : 1.0;
        double sample = bandwidth > 0.0 ? noise.Next(hertz, bandwidth) : 0.0;
        for (const Partial& partial : partials) {
            if (partial.level == 0.0 || hertz * partial.ratio > SampleRate / 2) continue;
            // Overtones die away sooner than the note.
            sample += partial.level * std::sin(phase * partial.ratio) * (partial.ratio > 1.5 ? fading : 1.0);
        }
        // The lowest of hold, attack and release wins, so a note shorter than its attack turns
        // down before full level.
        const double envelope = std::min({1.0, time / attack, 1.0 - (time - seconds) / release});
        out[i] += sample * envelope * fading * volume;
    }
}

}  // namespace synth

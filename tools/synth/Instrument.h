#pragma once

#include <array>
#include <span>
#include <string_view>

namespace synth {

inline constexpr int SampleRate = 22050;

/// A timbre: a few sine partials, or a band of noise around the pitch, under one envelope.
struct Instrument {
    struct Partial {
        double ratio = 0.0, level = 0.0;
    };

    /// Null for an unknown name.
    static const Instrument* Find(std::string_view name);
    /// Adds a note that glides between two frequencies to `out`, as far as it fits.
    void Play(double fromHertz, double toHertz, double seconds, double volume, std::span<double> out) const;

    std::string_view name;
    /// In seconds. `decay` is the time constant while the note is held, 0 for a steady note.
    double attack, decay, release;
    std::array<Partial, 4> partials;
    double vibrato = 0.0;
    /// Above 0 the instrument is noise; the smaller, the narrower its band.
    double bandwidth = 0.0;
};

}  // namespace synth

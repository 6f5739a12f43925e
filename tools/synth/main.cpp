// diner-synth RECIPES FOLDER: makes a WAV file in FOLDER for every clip of a recipe file (docs/sounds.md).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "synth/Instrument.h"

namespace synth {
namespace {

// Full scale is 1.0, so a written sample stays within 0.8 * 32767, about 26214, and fits 16 bits.
constexpr double HighestPeak = 0.8;
/// The loudest tenth of a second of every clip is brought to this level, so that no clip stands out.
constexpr double Loudness = 0.2;
constexpr double EchoSeconds = 0.17;

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

// Empty text gives no fields at all, which AddNote uses to turn a rest into zero pitches.
std::vector<std::string> Fields(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(text);
    for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
    return fields;
}

/// "C4", "F#5" or "Bb3".
double Hertz(const std::string& note) {
    // The place of a letter in the string is its semitone above C. A4 is 4 * 12 + 9 - 57 = 0,
    // hence 440 Hz; Bb3 is 36 + 11 - 1 - 57 = -11, about 233 Hz.
    const std::size_t step = note.size() < 2 ? note.npos : std::string_view("C D EF G A B").find(note[0]);
    if (step == note.npos) throw std::runtime_error("\"" + note + "\" is no note");
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int octave = std::stoi(note.substr(accidental == 0 ? 1 : 2));
    return 440.0 * std::exp2((octave * 12 + static_cast<int>(step) + accidental - 57) / 12.0);
}

// One sound under construction: AddLine mixes notes into the samples, then Write finishes and
// saves them. Write alters the samples in place, so call it once, after the last line.
class Clip {
public:
    /// Reads what follows the word "clip".
    explicit Clip(std::istream& header) {
        header >> name >> step;
        for (std::string option; header >> option;) {
            if (option != "loop" && option != "echo") throw std::runtime_error("no option \"" + option + "\"");
            (option == "loop" ? loop : echo) = true;
        }
        // A missing or unreadable step is 0 by now, so this one test also catches a bare "clip".
        if (!(step > 0.0)) throw std::runtime_error("a clip needs a name and a step in seconds");
    }

    /// A line that starts with "..." goes on where the one before it ended.
    void AddLine(const std::string& first, std::istream& line) {
        if (first != "...") {
            instrument = Instrument::Find(first);
            position = 0.0;
            // Dropping the instrument lets the check below report a missing volume, an unknown
            // name and a "..." with nothing before it alike.
            if (!(line >> volume)) instrument = nullptr;
        }
        if (!instrument) throw std::runtime_error("expected an instrument and its volume");
        std::vector<std::string> phrase;
        for (std::string word; line >> word;) {
            if (word[0] == 'x') {
                // The phrase has already sounded once, so "C4 E4 x3" adds two more rounds. It
                // holds just the notes since the last repeat on this line.
                for (int again = std::stoi(word.substr(1)); again > 1; --again) {
                    for (const std::string& note : phrase) AddNote(note);
                }
                phrase.clear();
            } else if (word != "|") {
                AddNote(phrase.emplace_back(word));
            }
        }
    }

    void Write(const std::filesystem::path& folder) {
        Finish();
        std::ofstream file(folder / (name + ".wav"), std::ios::binary);
        const auto put = [&](std::size_t value, int bytes) {
            // Lowest byte first, as WAV wants. A negative sample wraps on its way to size_t, but
            // its low two bytes are still the right 16-bit value.
            for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
        };
        file << "RIFF", put(36 + samples.size() * 2, 4);
        file << "WAVEfmt ", put(16, 4), put(1, 2), put(1, 2), put(SampleRate, 4), put(SampleRate * 2, 4), put(2, 2),
            put(16, 2);
        file << "data", put(samples.size() * 2, 4);
        for (const double sample : samples) put(static_cast<std::size_t>(std::lround(sample * 32767.0)), 2);
        if (!file.flush()) throw std::runtime_error("cannot write " + name);
    }

private:
    void AddNote(const std::string& word) {
        const std::vector<std::string> parts = Fields(word, ':');
        const double seconds = step * (parts.size() > 1 ? std::stod(parts[1]) : 1.0);
        for (const std::string& pitch : Fields(parts[0] == "-" ? "" : parts[0], '+')) {
            const std::vector<std::string> glide = Fields(pitch, '>');
            // Grown before playing so the release fits too, and never shrunk, since an earlier
            // line may reach further.
            samples.resize(std::max(samples.size(), Samples(position + seconds + instrument->release) + 1));
            instrument->Play(Hertz(glide.at(0)), Hertz(glide.back()), seconds, volume,
                             std::span(samples).subspan(Samples(position)));
        }
        // Moves on by the held time alone, so the release rings into the next note. With a step of
        // 0.25, "C4+E4:2" starts both pitches together and moves on 0.5 seconds.
        position += seconds;
        length = std::max(length, position);
    }

    // The order matters: echoes must exist before a loop folds its tail, and the level is measured
    // on the final mix.
    void Finish() {
        if (echo) {
            samples.resize(samples.size() + Samples(3 * EchoSeconds));
            // Reads samples that already hold echoes, so a sound returns at 0.2, 0.04 and 0.008;
            // the added room fits these three.
            for (std::size_t i = Samples(EchoSeconds); i < samples.size(); ++i)
                samples[i] += 0.2 * samples[i - Samples(EchoSeconds)];
        }
        if (const std::size_t end = Samples(length); loop && end > 0) {
            // What rings on past the end sounds over the start, so the loop has no seam.
            for (std::size_t i = end; i < samples.size(); ++i) samples[i % end] += samples[i];
            samples.resize(end);
        }
        const std::size_t window = Samples(0.1);
        double peak = 0.0, energy = 0.0, mostEnergy = 0.0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0.0);
            mostEnergy = std::max(mostEnergy, energy);
            peak = std::max(peak, std::abs(samples[i]));
        }
        // Also catches a clip without notes, and keeps the divisions below from dividing by zero.
        if (peak == 0.0) throw std::runtime_error(name + " is silent");
        // The tighter limit wins: a peak of 0.5 and a loudest window of 0.25 give min(1.6, 0.8) =
        // 0.8.
        const double gain =
            std::min(HighestPeak / peak, Loudness / std::sqrt(mostEnergy / static_cast<double>(window)));
        for (double& sample : samples) sample *= gain;
    }

    std::string name;
    double step = 0.0, length = 0.0;
    bool loop = false, echo = false;
    std::vector<double> samples;

    const Instrument* instrument = nullptr;
    double volume = 0.0, position = 0.0;
};

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
    std::ifstream recipes(argc == 3 ? argv[1] : "");
    if (!recipes) {
        std::cerr << "usage: diner-synth RECIPES FOLDER\n";
        return 2;
    }
    int lineNumber = 0;
    try {
        std::vector<synth::Clip> clips;
        for (std::string text; std::getline(recipes, text);) {
            ++lineNumber;
            std::istringstream line(text);
            std::string first;
            if (!(line >> first) || first[0] == '#') continue;
            if (first == "clip") {
                clips.emplace_back(line);
            } else if (clips.empty()) {
                throw std::runtime_error("expected \"clip\"");
            } else {
                clips.back().AddLine(first, line);
            }
        }
        // Comes after the whole recipe has been read, so a bad line stops the run before any file
        // is written.
        std::filesystem::create_directories(argv[2]);
        for (synth::Clip& clip : clips) clip.Write(argv[2]);
    } catch (const std::exception& failure) {
        std::cerr << argv[1] << ':' << lineNumber << ": " << failure.what() << '\n';
        return 1;
    }
}

// The commands that listen to the sound service.

#include <cstdio>

#include "drive/Command.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "framework/sound/UDataSound.h"
#include "framework/sound/USoundChannel.h"
#include "framework/sound/USoundManager.h"

using namespace engine;

namespace drive {
namespace {

// A playing sound at the moment of asking. Volume and pause are kept beside the text because the
// text rounds: a volume of 0.0004 reads "0" there and still counts as heard.
struct Heard {
    std::string group;
    /// The sound's name, its place in the clip and its volume.
    std::string text;
    float volume;
    bool paused;
};

// Rounds to at most `digits` decimals and drops what says nothing, so that a script can write the
// short form: 0.500 gives "0.5" and 12.00 gives "12".
std::string Decimals(float value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
    std::string trimmed = text;
    // Without a point the zeros belong to the number: "10" must not become "1".
    if (trimmed.find('.') != std::string::npos) trimmed.erase(trimmed.find_last_not_of('0') + 1);
    if (trimmed.ends_with('.')) trimmed.pop_back();
    // A small negative value such as -0.001 rounds to "-0.00" and is trimmed to "-0".
    return trimmed == "-0" ? "0" : trimmed;
}

std::vector<Heard> Playing() {
    std::vector<Heard> heard;
    USoundManager::ForEachChannel([&](const std::string& group, const USoundChannel& channel) {
        const Ref<AudioSource> source = channel.Source();
        const bool paused = channel.Mode() == USoundChannelMode::Paused;
        const float volume = source->HeardVolume();
        // Reads, for example, "click at 1.5 s, volume 0.8, paused".
        heard.push_back({group,
                         Format("{0} at {1} s, volume {2}{3}", channel.Sound()->name, Decimals(source->Position(), 2),
                                Decimals(volume, 3), paused ? ", paused" : ""),
                         volume, paused});
    });
    return heard;
}

// One row per command.
// clang-format off
const Command commands[] = {
    {"sounds [GROUP] [TEXT]", "print the playing sounds, a line each; a GROUP's on one line (or \"none\"), or check them",
     [](Session& game, const Arguments& arguments) {
         if (arguments.empty()) {
             for (const Heard& sound : Playing()) game.Print(sound.group + " " + sound.text);
             return;
         }
         std::vector<std::string> texts;
         for (const Heard& sound : Playing()) {
             if (sound.group == arguments[0]) texts.push_back(sound.text);
         }
         // Several sounds of a group are joined in the order of the channels, and "none" lets a
         // script check that the group is quiet.
         PrintOrCheck(game, texts.empty() ? "none" : Join(texts, "; "), arguments, 1);
     }},
    {"silent", "check that no playing sound can be heard: each is paused or at volume 0",
     [](Session&, const Arguments&) {
         // All offenders are gathered first, so that the failure names each of them.
         std::vector<std::string> loud;
         for (const Heard& sound : Playing()) {
             if (!sound.paused && sound.volume > 0.0f) loud.push_back(sound.group + " " + sound.text);
         }
         if (!loud.empty()) throw Failure("heard: " + Join(loud, "; "));
     }},
};
// clang-format on

}  // namespace
}  // namespace drive

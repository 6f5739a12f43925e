// The sound tables: their groups, names, clips and scenes, and the channels that a kitchen's loops take.

#include "data/rules/Rows.h"
#include "data/rules/Topics.h"
#include "engine/audio/AudioClip.h"
#include "framework/sound/UDataSound.h"

namespace rules {
namespace {

using Group = UDataSoundGroup;
using Sound = UDataSoundProp;

constexpr const char* kMusic[] = {"菜单背景音乐", "餐厅背景音乐", "游戏结算"};
constexpr const char* kStartButtonSound = "点击关卡详情开始游戏按钮的音效";

/// The sound service looks each clip up by its row, and lets a sound that it cannot play go unheard.
constexpr Effect kHeard = CheckAlone("a sound out of place is only silent, cut off or heard too long");

bool StopsWithTheScene(const Sound& sound) {
    return sound.group == "UI" || sound.group == "FX";
}

const Sound& Named(const std::string& name) {
    return RowWith<Sound, std::string>(&Sound::name, name);
}

/// A loop is never cut off, so each takes a channel for as long as it plays.
bool HasAChannelBesideItsLoops(const Group& group) {
    return All(Rows<UDataLevel>(), [&](const UDataLevel* level) {
        std::vector<std::string> loops;
        for (const UDataStuff* station : StationsOf(*level)) {
            for (const std::string& name : {station->cookAudio, station->countDownAudio}) {
                if (!name.empty() && Named(name).group == group.name && !Has(loops, name)) loops.push_back(name);
            }
        }
        return group.count > std::ssize(loops);
    });
}

/// Read as the sound service reads it: a file that is missing or no WAV file is no clip.
void CheckClips(Judge& judge) {
    if (!judge.Tries(kHeard, "a sound's clip must be a WAV file in its group's path")) return;
    for (const Group* group : Rows<Group>()) {
        for (const Sound* sound : RowsWith(&Sound::group, group->name)) {
            const std::string path = group->path + sound->sndName;
            judge.Expect(engine::AudioClip::Load(path) != nullptr, Where(*sound),
                         engine::Format("no clip \"{0}\"", path));
        }
    }
}

}  // namespace

void CheckSounds(Judge& judge) {
    CheckClips(judge);
    CheckRows<Group>(
        judge,
        {
            {kHeard, "path must end with \"/\"", [](const Group& g) { return g.path.ends_with('/'); }},
            {kHeard, "count must exceed the loops that one kitchen plays in the group", HasAChannelBesideItsLoops},
        });
    CheckRows<Sound>(judge,
                     {
                         {kHeard, "another sound has this name", [](const Sound& s) { return &Named(s.name) == &s; }},
                         {kHeard, "scene must be \"Menu\", \"Game\" or empty",
                          [](const Sound& s) { return s.scene.empty() || s.scene == "Menu" || s.scene == "Game"; }},
                         {kHeard, "music loops", [](const Sound& s) { return !Has(kMusic, s.name) || s.loop; }},
                         {kHeard, "the groups UI and FX stop at a scene switch, which this sound must outlast",
                          [](const Sound& s) {
                              return !StopsWithTheScene(s) || !(Has(kMusic, s.name) || s.name == kStartButtonSound);
                          }},
                     });
    CheckRows<UDataStuff>(judge,
                          {
                              {kHeard, "a station's sounds belong in the group FX or UI, or they outlast the level",
                               [](const UDataStuff& s) {
                                   return All(std::array{s.cookAudio, s.countDownAudio}, [](const std::string& name) {
                                       return name.empty() || StopsWithTheScene(Named(name));
                                   });
                               }},
                          });
}

}  // namespace rules

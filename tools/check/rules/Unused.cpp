// Sprites, sounds and texts that nothing names. Any mention counts as a use, so this errs towards keeping things.

#include <set>

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Sources.h"
#include "check/Topics.h"
#include "data/queries/DataManagerCollect.h"
#include "data/records/UDataCollect.h"
#include "engine/io/Resources.h"
#include "framework/UContentFaults.h"
#include "framework/sound/UDataSound.h"

namespace check {
namespace {

using engine::Resources;

// Gathers bare words from code, data and templates into one set, without noting what kind of thing
// each names. A sprite therefore counts as used even if the word was meant for a sound.
std::set<std::string> Mentions() {
    std::set<std::string> mentions(Sources::Get().literals.begin(), Sources::Get().literals.end());
    for (const CodeName& use : Sources::Get().names) mentions.insert(use.name);

    const auto note = [&](const std::string& text) {
        // Splitting at "/" lets a path such as ui/coin count as a mention of coin, the bare file
        // name that CheckUnused looks up.
        for (const std::string& name : Pieces(text, ";/= ")) mentions.insert(name);
    };
    // A set, so a file that is in both lists is read once.
    std::set<std::string> files;
    for (const auto& read : {Resources::ListRead(UContentFaults::IsRead, "json"), UContentFaults::Templates()})
        files.insert(read.begin(), read.end());
    for (const std::string& path : files) {
        // Templates are read as written too, for the defaults of their parameters. The indexes list without using.
        if (!path.starts_with("LoadSprite/") && !path.starts_with("CFG/UDataSound")) ForEachText(ReadJson(path), note);
    }
    for (const Element& root : StandaloneTemplates()) {
        root.Walk([&](const Element& node) {
            for (const engine::Blueprint::Part& part : node.Components()) ForEachText(part.fields, note);
        });
    }
    for (const Language::Entry& entry : Language::Reference().entries) {
        // Other texts are left out, or their ordinary words would count as uses.
        if (engine::Contains(entry.text, "<quad")) note(entry.text);
    }
    for (const UDataCollect* picture : Rows<UDataCollect>()) {
        // These names are put together from a row and a number, so they stand nowhere in full: the
        // imgName cat gives cat_1, cat_2 and so on up to COLLECT_COUNT.
        for (int card = 1; card <= DataManagerCollect::COLLECT_COUNT; ++card)
            note(engine::Format("{0}_{1}", picture->imgName, card));
    }
    for (const UDataStuff* station : Rows<UDataStuff>()) {
        // Starts at 2: a station with Counts() of 3 gives num_2 and num_3, and one with 1 gives
        // none.
        for (int count = 2; count <= station->Counts(); ++count) note(engine::Format("num_{0}", count));
    }
    return mentions;
}

}  // namespace

void CheckUnused(Report& report) {
    const std::set<std::string> mentions = Mentions();
    for (const std::string& path : Resources::ListTree("LoadSprite", "svg")) {
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the
        // name.
        report.Expect(mentions.contains(path.substr(path.rfind('/') + 1)), path + ".svg", "nothing uses this sprite");
    }
    for (const Language::Entry& entry : Language::Reference().entries) {
        report.Expect(mentions.contains(entry.key), entry.where,
                      engine::Format("nothing uses the text \"{0}\"", entry.key));
    }
    std::set<std::string> clips;
    for (const UDataSoundGroup* group : Rows<UDataSoundGroup>()) {
        for (const UDataSoundProp* sound : RowsWith(&UDataSoundProp::group, group->name)) {
            report.Expect(mentions.contains(sound->name), Where(*sound),
                          engine::Format("nothing uses the sound \"{0}\"", sound->name));
            // Noted even when the sound itself is unused, so that one idle sound is not reported a
            // second time through its clip.
            clips.insert(group->path + sound->sndName);
        }
    }
    for (const std::string& path : Resources::ListTree("Sound", "wav")) {
        // The path of the group and the sndName are joined with nothing between them and must
        // equal the clip's path without ".wav".
        report.Expect(clips.contains(path), path + ".wav", "no sound uses this clip");
    }
}

}  // namespace check

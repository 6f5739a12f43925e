// How levels make up chapters, the activity and the album.

#include "check/Rows.h"
#include "check/Topics.h"
#include "data/queries/DataManagerCollect.h"
#include "data/records/UDataActivityLevel.h"
#include "data/records/UDataCollect.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataItem.h"
#include "screens/awards/AwardText.h"

namespace check {
namespace {

using Chapter = UDataChapter;
using Level = UDataLevel;
using Setting = UDataActivityLevel;

constexpr int kActivityLevels = 20;
// The message in CheckAlbum spells this limit out, so both must change together.
constexpr int kMostPictures = 127;
// The keys that must occur exactly once. Other keys, such as further LevelStuff_ rows, are allowed
// and not counted.
constexpr const char* kActivityKeys[] = {"openLevel",  "itemID",     "itemTotal",  "levelGap",   "levelOpenIcon",
                                         "boxAward_1", "boxAward_2", "boxAward_3", "boxAward_4", "LevelStuff_0"};

// Three stars for each level that LevelsOf gives: 10 levels make 30.
int MostStars(int chapter) {
    return 3 * static_cast<int>(LevelsOf(chapter).size());
}

bool EndsWithItsEndlessLevel(const Chapter& chapter) {
    const auto rows = RowsWith(&Level::chapter, chapter.chapter);
    // The size test comes first, since `back` needs a row. LevelsOf must give exactly one row
    // fewer than the chapter has: 11 rows need 10 levels.
    return rows.size() > 1 && IsEndless(*rows.back()) && LevelsOf(chapter.chapter).size() == rows.size() - 1;
}

// With six cards to a picture, 5 pictures need levels whose cardNum adds up to 30, no more and no
// less. A chapter without pictures must deal none.
bool DealsCardsForItsPictures(const Chapter& chapter) {
    int64_t cards = 0;
    for (const Level* level : LevelsOf(chapter.chapter)) cards += level->cardNum;
    return cards == DataManagerCollect::COLLECT_COUNT * std::ssize(RowsWith(&UDataCollect::chapter, chapter.chapter));
}

// The first group of rules goes over every chapter row, the second only over playable ones, as an
// announced chapter has no levels to judge.
void CheckChapterRows(Report& report) {
    CheckRows<Chapter>(
        report,
        {
            {"the chapters must run 1, 2, ...", [](const Chapter& c) { return c.chapter == Position(c) + 1; }},
            {"an announced chapter comes last and has no levels",
             [](const Chapter& c) {
                 // Compares addresses, not contents: both sides point to loaded rows, so only the
                 // very last row passes. `back` has a row to give, because `c` is one itself.
                 return c.chapterOpen || (&c == Rows<Chapter>().back() && RowsWith(&Level::chapter, c.chapter).empty());
             }},
            {"starOpen must be 1 to three times the previous chapter's levels",
             [](const Chapter& c) { return c.chapter == 1 || Within(c.starOpen, 1, MostStars(c.chapter - 1)); }},
            {"levelOpen must be a level of the previous chapter",
             [](const Chapter& c) {
                 // The first chapter has none before it, so its value is not judged.
                 return c.chapter == 1 ||
                        Any(LevelsOf(c.chapter - 1), [&](const Level* l) { return l->level == c.levelOpen; });
             }},
            {"nextChapterAward must be an award text of item ids",
             [](const Chapter& c) { return AwardText::Parse(c.nextChapterAward).has_value(); }},
        });
    CheckRows<Chapter>(
        report, IsPlayable,
        {
            {"a chapter's level rows end with its one endless level (801 to 900)", EndsWithItsEndlessLevel},
            {"a chapter needs a row in UDataEndLessLevel",
             [](const Chapter& c) { return !RowsWith(&UDataEndLessLevel::chapter, c.chapter).empty(); }},
            {"a chapter needs a station of its own",
             [](const Chapter& c) { return !RowsWith(&UDataStuff::chapter, c.chapter).empty(); }},
            {"starAward must be stars_diamonds pairs, none asking for more stars than the chapter has",
             [](const Chapter& c) {
                 // No stages at all is a finding too. With 10 levels a stage at 30 stars passes
                 // and one at 31 does not.
                 const auto stages = Pairs(c.starAward);
                 return !stages.empty() &&
                        All(stages, [&](const auto& stage) { return stage.first <= MostStars(c.chapter); });
             }},
            {"with more than 10 chapters, more than 10 starAward stages share their save keys",
             [](const Chapter& c) { return Rows<Chapter>().size() <= 10 || Pairs(c.starAward).size() <= 10; }},
            {"the levels' cardNum must add up to six for each picture of the chapter", DealsCardsForItsPictures},
        });
}

void CheckLevelNumbers(Report& report) {
    CheckRows<Level>(report, {
                                 {"chapter must be a chapter row, or 901 for the levels from 901",
                                  [](const Level& l) {
                                      // A level that is neither normal nor endless belongs to the
                                      // activity, whose chapter number is not looked up among the
                                      // chapter rows.
                                      if (!IsNormal(l) && !IsEndless(l)) return l.chapter == kActivityChapter;
                                      return !RowsWith(&Chapter::chapter, l.chapter).empty();
                                  }},
                             });
    // Each row is compared with the one before it, so that a gap makes one finding.
    const auto checkRun = [&](const std::vector<const Level*>& levels, int first) {
        const Level* previous = nullptr;
        for (const Level* level : levels) {
            // Expected from the number actually found before: 1, 2, 4, 5 is reported at 4 alone,
            // because 5 does follow 4. Only the first level is held to `first`.
            const int expected = previous ? previous->level + 1 : first;
            report.Expect(level->level == expected, Where(*level),
                          engine::Format("level {0} must come next", expected));
            // Neighbours may share a chapter; only a step back is reported.
            report.Expect(!previous || previous->chapter <= level->chapter, Where(*level), "the chapters must ascend");
            previous = level;
        }
    };
    // The two runs are judged apart, since their numbers do not join up. Endless levels are in
    // neither.
    checkRun(Rows<Level>(IsNormal), 1);
    checkRun(LevelsOf(kActivityChapter), DataManagerLevel::LEVEL_IDS[2]);
    CheckTable<Level>(report, "the activity has 20 levels",
                      [] { return LevelsOf(kActivityChapter).size() == kActivityLevels; });
}

int ActivityNumber(const std::string& key) {
    // Values are stored as text, because other keys hold sprite names or award texts, so the
    // numbers are converted here.
    return engine::ToInt(RowWith(&Setting::activityKey, key).activityValue);
}

bool IsBox(const Setting& setting) {
    return setting.activityKey.starts_with("boxAward_");
}

// Adds up the "itemID" item over all boxes and passes over their other items. With an "itemTotal"
// of 100, four boxes of 25 are enough and four of 24 give only 96. More than the total is allowed.
bool BoxesFillTheEgg() {
    int64_t collected = 0;
    for (const Setting* box : Rows<Setting>(IsBox)) {
        for (const auto& [item, count] : Pairs(box->activityValue))
            collected += item == ActivityNumber("itemID") ? count : 0;
    }
    return collected >= ActivityNumber("itemTotal");
}

bool SetsOwnStationsWithinLimits(const Setting& setting) {
    return All(Pairs(setting.activityValue), [](const auto& entry) {
        const UDataStuff* station = UDataManager::GetValueById<UDataStuff>(entry.first);
        // The null test must come first, as an unknown id has no station to read. With levelMax 3
        // and countMax 2, the number may be 1 or 2.
        return station && station->chapter == kActivityChapter &&
               Within(entry.second, 1, std::min(station->levelMax, station->countMax));
    });
}

// Each activity station of modelType 6 must appear in "LevelStuff_0"; stations of other types
// pass. The numbers given there are judged by SetsOwnStationsWithinLimits.
bool DispensersStartWithACup() {
    const auto set = Pairs(RowWith(&Setting::activityKey, "LevelStuff_0").activityValue);
    return All(RowsWith(&UDataStuff::chapter, kActivityChapter), [&](const UDataStuff* station) {
        return station->modelType != 6 || Any(set, [&](const auto& entry) { return entry.first == station->id; });
    });
}

void CheckActivity(Report& report) {
    // Missing or repeated keys are told first, by name, ahead of the rules below that read their
    // values.
    for (const char* key : kActivityKeys) {
        CheckTable<Setting>(report, engine::Format("needs exactly one key \"{0}\"", key),
                            [&] { return RowsWith(&Setting::activityKey, key).size() == 1; });
    }
    // Goes over all rows with the key, so a missing one adds no second finding here and each
    // repeated one has its sprite checked.
    for (const Setting* icon : RowsWith(&Setting::activityKey, "levelOpenIcon")) {
        report.ExpectExists(Kind::Sprite, icon->activityValue, Where(*icon));
    }
    CheckRows<Setting>(report, IsBox,
                       {
                           {"a box holds an award text of item ids",
                            [](const Setting& s) { return AwardText::Parse(s.activityValue).has_value(); }},
                       });
    // Matches by prefix, so every LevelStuff_ row is judged and not only the required
    // "LevelStuff_0".
    CheckRows<Setting>(report, [](const Setting& s) { return s.activityKey.starts_with("LevelStuff_"); },
                       {
                           {"must give stations of the activity a number from 1 to their levelMax and countMax",
                            SetsOwnStationsWithinLimits},
                       });
    CheckTable<Setting>(report, "\"itemID\" must be an item",
                        [] { return UDataManager::GetValueById<UDataItem>(ActivityNumber("itemID")) != nullptr; });
    CheckTable<Setting>(report, "the boxes must together give \"itemTotal\" of \"itemID\"", BoxesFillTheEgg);
    CheckTable<Setting>(report, "\"LevelStuff_0\" must set every dispenser's machine", DispensersStartWithACup);
}

void CheckAlbum(Report& report) {
    CheckTable<UDataCollect>(report, "the album holds 1 to 127 pictures",
                             [] { return Within(static_cast<int>(Rows<UDataCollect>().size()), 1, kMostPictures); });
    // Applied to each picture, this leaves no gap from chapter 1 on: with pictures in chapters 1,
    // 2 and 4, those of 4 are reported because 3 has none.
    CheckRows<UDataCollect>(report, {
                                        {"the chapter before this one has no picture",
                                         [](const UDataCollect& p) {
                                             return p.chapter <= 1 ||
                                                    !RowsWith(&UDataCollect::chapter, p.chapter - 1).empty();
                                         }},
                                    });
    for (const UDataCollect* picture : Rows<UDataCollect>()) {
        // Cards count from 1: a picture with imgName "cake" needs the sprites cake_1, cake_2 and
        // so on up to COLLECT_COUNT.
        for (int card = 1; card <= DataManagerCollect::COLLECT_COUNT; ++card) {
            report.ExpectExists(Kind::Sprite, engine::Format("{0}_{1}", picture->imgName, card), Where(*picture));
        }
    }
}

}  // namespace

// Each part runs whatever the ones before it found; their order only sets the order of the
// findings.
void CheckChapters(Report& report) {
    CheckChapterRows(report);
    CheckLevelNumbers(report);
    CheckActivity(report);
    CheckAlbum(report);
}

}  // namespace check

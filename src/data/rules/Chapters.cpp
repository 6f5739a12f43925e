// How levels make up chapters, the activity and the album.

#include <ranges>

#include "data/queries/DataManagerCollect.h"
#include "data/records/UDataActivityLevel.h"
#include "data/records/UDataCollect.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataItem.h"
#include "data/rules/Rows.h"
#include "data/rules/Topics.h"

namespace rules {
namespace {

/// A chapter's gate that cannot be met leaves the chapter unreached, and one of 0 opens it at once.
constexpr Effect kGate = CheckAlone("a chapter whose gate cannot be met is only never reached, or opens early");

using Chapter = UDataChapter;
using Level = UDataLevel;
using Setting = UDataActivityLevel;

constexpr int kActivityLevels = 20;
constexpr int kMostPictures = 127;
// CheckActivity demands a row for each of these, and ReadByTheActivity accepts them as known. Of
// the station keys only "LevelStuff_0" is demanded; those of the single levels may be left out.
constexpr const char* kActivityKeys[] = {"openLevel",  "itemID",     "itemTotal",  "levelGap",   "levelOpenIcon",
                                         "boxAward_1", "boxAward_2", "boxAward_3", "boxAward_4", "LevelStuff_0"};

// Each level gives at most three stars, so a chapter of 12 levels gives 36. A chapter without
// levels gives 0, which leaves no valid starOpen for the chapter after it.
int MostStars(int chapter) {
    return 3 * static_cast<int>(LevelsOf(chapter).size());
}

// Compares two counts: all level rows of the chapter, and those that LevelsOf returns. With 13
// rows, the last must be endless and LevelsOf must return the other 12, so a second endless row
// fails. The size test comes first because back() needs a row, and it also refuses a chapter that
// has nothing but its endless level.
bool EndsWithItsEndlessLevel(const Chapter& chapter) {
    const auto rows = RowsWith(&Level::chapter, chapter.chapter);
    return rows.size() > 1 && IsEndless(*rows.back()) && LevelsOf(chapter.chapter).size() == rows.size() - 1;
}

// The sum must match exactly, so both spare and missing cards fail: five pictures of six cards
// need 30. A chapter without pictures must deal none. The sum is 64 bits wide so that large
// cardNum values cannot overflow it.
bool DealsCardsForItsPictures(const Chapter& chapter) {
    int64_t cards = 0;
    for (const Level* level : LevelsOf(chapter.chapter)) cards += level->cardNum;
    return cards == DataManagerCollect::COLLECT_COUNT * std::ssize(RowsWith(&UDataCollect::chapter, chapter.chapter));
}

void CheckChapterRows(Judge& judge) {
    CheckRows<Chapter>(
        judge, {
                   // The map opens the chapter after this one by its number.
                   {BreaksPlay, "the chapters must run 1, 2, ...",
                    [](const Chapter& c) { return c.chapter == Position(c) + 1; }},
                   {CheckAlone("an announced chapter only shows its card"),
                    "an announced chapter comes last and has no levels",
                    [](const Chapter& c) {
                        // An open chapter passes at once. For an announced one the addresses are
                        // compared, so it must be the last row itself, and a level row of any kind
                        // that names its chapter fails it.
                        return c.chapterOpen ||
                               (&c == Rows<Chapter>().back() && RowsWith(&Level::chapter, c.chapter).empty());
                    }},
                   {kGate, "starOpen must be 1 to three times the previous chapter's levels",
                    [](const Chapter& c) { return c.chapter == 1 || Within(c.starOpen, 1, MostStars(c.chapter - 1)); }},
                   {kGate, "levelOpen must be a level of the previous chapter",
                    [](const Chapter& c) {
                        // The first chapter has none before it, so its levelOpen is not checked,
                        // just as its starOpen is not in the rule above.
                        return c.chapter == 1 ||
                               Any(LevelsOf(c.chapter - 1), [&](const Level* l) { return l->level == c.levelOpen; });
                    }},
                   // Paid when the chapter opens, where an award that is not items throws.
                   {BreaksPlay, "nextChapterAward must be an award text of item ids",
                    [](const Chapter& c) { return IsAward(c.nextChapterAward); }},
               });
    // These rules run on the rows that IsPlayable lets through. They ask for levels, stations and
    // tuning, while the group above forbids an announced chapter to have any level row.
    CheckRows<Chapter>(
        judge, IsPlayable,
        {
            {CheckAlone("a chapter without its endless level only has no endless stop"),
             "a chapter's level rows end with its one endless level (801 to 900)", EndsWithItsEndlessLevel},
            {CheckAlone("the map hides the endless stop of a chapter without its tuning, and logs it"),
             "a chapter needs a row in UDataEndLessLevel",
             [](const Chapter& c) { return !RowsWith(&UDataEndLessLevel::chapter, c.chapter).empty(); }},
            {CheckAlone("the upgrade screen only shows no station to raise"), "a chapter needs a station of its own",
             [](const Chapter& c) { return !RowsWith(&UDataStuff::chapter, c.chapter).empty(); }},
            {CheckAlone("a stage that cannot be reached is only never paid"),
             "starAward must be stars_diamonds pairs, none asking for more stars than the chapter has",
             [](const Chapter& c) {
                 // An empty list is refused by its own test, since it has no stage that could fail
                 // the comparison. In a chapter of 12 levels a stage asking for 36 stars passes
                 // and one asking for 37 fails.
                 const auto stages = Pairs(c.starAward);
                 return !stages.empty() &&
                        All(stages, [&](const auto& stage) { return stage.first <= MostStars(c.chapter); });
             }},
            // A stage claimed in one chapter would read as claimed in another.
            {BreaksPlay, "with more than 10 chapters, more than 10 starAward stages share their save keys",
             [](const Chapter& c) { return Rows<Chapter>().size() <= 10 || Pairs(c.starAward).size() <= 10; }},
            {CheckAlone("a picture that cannot be finished only stays unfinished"),
             "the levels' cardNum must add up to six for each picture of the chapter", DealsCardsForItsPictures},
        });
}

void CheckLevelNumbers(Judge& judge) {
    CheckRows<Level>(judge, {
                                {CheckAlone("a level of no chapter is only never reached"),
                                 "chapter must be a chapter row, or 901 for the levels from 901",
                                 [](const Level& l) {
                                     // What is neither normal nor endless belongs to the activity,
                                     // whose chapter has a number of its own and is not looked up
                                     // among the chapter rows.
                                     if (!IsNormal(l) && !IsEndless(l)) return l.chapter == kActivityChapter;
                                     return !RowsWith(&Chapter::chapter, l.chapter).empty();
                                 }},
                            });
    // Each row is compared with the one before it, so that a gap makes one line.
    const bool inTurn =
        judge.Tries(CheckAlone("the levels after a gap are only never reached"), "the level numbers run without a gap");
    // The two rules are asked for separately, so the walk below may run for both, for one or for
    // neither.
    const bool ascending =
        judge.Tries(CheckAlone("the map places each level by its own chapter"), "the chapters must ascend");
    const auto checkRun = [&](const std::vector<const Level*>& levels, int first) {
        // Null marks the first row of a run, which is measured against `first` and has no chapter
        // to compare with.
        const Level* previous = nullptr;
        for (const Level* level : levels) {
            // For levels 1, 2, 4, 5 only the 4 is reported, as 3 was expected; the 5 is then
            // measured against the 4.
            const int expected = previous ? previous->level + 1 : first;
            if (inTurn) {
                judge.Expect(level->level == expected, Where(*level),
                             engine::Format("level {0} must come next", expected));
            }
            if (ascending) {
                // Equal chapters pass, since the levels of one chapter follow each other.
                judge.Expect(!previous || previous->chapter <= level->chapter, Where(*level),
                             "the chapters must ascend");
            }
            // Moves on after a mismatch too; otherwise one gap would make every later row fail.
            previous = level;
        }
    };
    if (inTurn || ascending) {
        // Normal levels and the activity's are two separate runs, each with its own first number.
        // The endless levels are in neither, so their numbers do not count as a gap.
        checkRun(Rows<Level>(IsNormal), 1);
        checkRun(LevelsOf(kActivityChapter), DataManagerLevel::LEVEL_IDS[2]);
    }
    CheckTable<Level>(judge, CheckAlone("the activity's map only shows the stops that have a level"),
                      "the activity has 20 levels",
                      [] { return LevelsOf(kActivityChapter).size() == kActivityLevels; });
}

// Setting values are stored as text, so a numeric one is converted at each use.
int ActivityNumber(const std::string& key) {
    return engine::ToInt(RowWith(&Setting::activityKey, key).activityValue);
}

// Goes by the prefix alone, so a box key that is not in kActivityKeys has its award text checked
// as well.
bool IsBox(const Setting& setting) {
    return setting.activityKey.starts_with("boxAward_");
}

// Adds up only the entries whose item is "itemID" and skips other rewards. If that item were 120,
// the box "120_25;1_500" would add 25, and four such boxes would fill an "itemTotal" of 100. More
// than the total passes too.
bool BoxesFillTheEgg() {
    int64_t collected = 0;
    for (const Setting* box : Rows<Setting>(IsBox)) {
        for (const auto& [item, count] : Pairs(box->activityValue))
            collected += item == ActivityNumber("itemID") ? count : 0;
    }
    return collected >= ActivityNumber("itemTotal");
}

// An unknown id fails, and so does a station of an ordinary chapter. The number has to fit under
// both limits: with levelMax 3 and countMax 5 it may be 1 to 3.
bool SetsOwnStationsWithinLimits(const Setting& setting) {
    return All(Pairs(setting.activityValue), [](const auto& entry) {
        const UDataStuff* station = UDataManager::GetValueById<UDataStuff>(entry.first);
        return station && station->chapter == kActivityChapter &&
               Within(entry.second, 1, std::min(station->levelMax, station->countMax));
    });
}

/// Whether the activity looks the setting up: by its chapter and its key as written, the stations of a level by
/// "LevelStuff_" and the level's place.
bool ReadByTheActivity(const Setting& setting) {
    // The range ends before kActivityLevels + 1, so the places are 0 to 20. Whole keys are
    // compared, not prefixes: "LevelStuff_7" is found, while "LevelStuff_07" and "LevelStuff_21"
    // are not.
    const std::string& key = setting.activityKey;
    const bool stations = std::ranges::any_of(std::views::iota(0, kActivityLevels + 1),
                                              [&](int place) { return key == "LevelStuff_" + engine::ToText(place); });
    return setting.chapter == kActivityChapter && (stations || Has(kActivityKeys, key));
}

// Stations whose modelType is not 6 pass without a look at the setting. For the others an entry
// with their id is enough; its number is left to SetsOwnStationsWithinLimits.
bool DispensersStartWithACup() {
    const auto set = Pairs(RowWith(&Setting::activityKey, "LevelStuff_0").activityValue);
    return All(RowsWith(&UDataStuff::chapter, kActivityChapter), [&](const UDataStuff* station) {
        return station->modelType != 6 || Any(set, [&](const auto& entry) { return entry.first == station->id; });
    });
}

void CheckActivity(Judge& judge) {
    // The activity reads each of them when it opens. A key written twice is the indexes' to refuse.
    if (judge.Tries(BreaksPlay, "needs each key that the activity reads")) {
        // A missing key has no row to point at, so the report names the table's file, with one
        // line for each key.
        for (const char* key : kActivityKeys) {
            judge.Expect(!RowsWith(&Setting::activityKey, key).empty(), TableFile(Setting::TableName),
                         engine::Format("needs the key \"{0}\"", key));
        }
    }
    if (judge.Tries(kMissingSprite, "the activity's icon names no sprite")) {
        // Looping over the matching rows does nothing when the key is missing, which the check
        // above already reports.
        for (const Setting* icon : RowsWith(&Setting::activityKey, "levelOpenIcon")) {
            judge.Expect(HasSprite(icon->activityValue), Where(*icon), NoSprite(icon->activityValue));
        }
    }
    CheckRows<Setting>(judge, {
                                  {CheckAlone("a setting that is never read changes nothing"),
                                   "the activity never reads this key", ReadByTheActivity},
                              });
    // The filter matters because the other settings hold plain numbers, a sprite name or station
    // lists, which are no award texts.
    CheckRows<Setting>(judge, IsBox,
                       {
                           {BreaksPlay, "a box holds an award text of item ids",
                            [](const Setting& s) { return IsAward(s.activityValue); }},
                       });
    CheckRows<Setting>(
        judge, [](const Setting& s) { return s.activityKey.starts_with("LevelStuff_"); },
        {
            {BreaksPlay, "must give stations of the activity a number from 1 to their levelMax and countMax",
             SetsOwnStationsWithinLimits},
        });
    // The eggs that the levels drop are this item, which the store could not hold.
    CheckTable<Setting>(judge, BreaksPlay, "\"itemID\" must be an item",
                        [] { return UDataManager::GetValueById<UDataItem>(ActivityNumber("itemID")) != nullptr; });
    CheckTable<Setting>(judge, CheckAlone("the egg only stays short of full"),
                        "the boxes must together give \"itemTotal\" of \"itemID\"", BoxesFillTheEgg);
    // A dispenser without its machine has no cup to fill, so its drinks can never be served.
    CheckTable<Setting>(judge, BreaksPlay, "\"LevelStuff_0\" must set every dispenser's machine",
                        DispensersStartWithACup);
}

// Three checks: the number of pictures, the run of their chapters, and the sprites of their cards.
void CheckAlbum(Judge& judge) {
    // The album's progress is saved as bits of one number.
    CheckTable<UDataCollect>(judge, BreaksPlay, "the album holds 1 to 127 pictures",
                             [] { return Within(static_cast<int>(Rows<UDataCollect>().size()), 1, kMostPictures); });
    CheckRows<UDataCollect>(
        judge, {
                   {CheckAlone("the album only shows an empty page"), "the chapter before this one has no picture",
                    [](const UDataCollect& p) {
                        // Each picture looks one chapter back, so a picture in chapter 3 needs one
                        // in chapter 2, which in turn needs one in chapter 1. Together this leaves
                        // no gap.
                        return p.chapter <= 1 || !RowsWith(&UDataCollect::chapter, p.chapter - 1).empty();
                    }},
               });
    // Leaves the whole function when this rule is not wanted, so a check added below the loop
    // would be skipped with it.
    if (!judge.Tries(kMissingSprite, "a picture's card names no sprite")) return;
    for (const UDataCollect* picture : Rows<UDataCollect>()) {
        for (int card = 1; card <= DataManagerCollect::COLLECT_COUNT; ++card) {
            // Cards count from 1: an imgName of "cake" needs the sprites "cake_1" to "cake_6", and
            // each missing one is reported against the picture's row.
            const std::string name = engine::Format("{0}_{1}", picture->imgName, card);
            judge.Expect(HasSprite(name), Where(*picture), NoSprite(name));
        }
    }
}

}  // namespace

// The one entry point of these rules. The four parts share nothing but the judge, and none hands a
// result to the next.
void CheckChapters(Judge& judge) {
    CheckChapterRows(judge);
    CheckLevelNumbers(judge);
    CheckActivity(judge);
    CheckAlbum(judge);
}

}  // namespace rules

// Level rows, endless tuning and customers.

#include <set>

#include "check/Rows.h"
#include "check/Topics.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataNPC.h"

namespace check {
namespace {

using Level = UDataLevel;
using Endless = UDataEndLessLevel;

// The lowest level number that may have lostCondition 1.
constexpr int kFirstLevelThatBurns = 6;

// The size is tested first, since the comparisons read three places. The order is strict: 3, 5, 8
// passes and 3, 3, 8 does not.
bool HasAscendingTargets(const Level& level) {
    const std::vector<int> targets = Numbers(level.levelTarget);
    return targets.size() == 3 && 0 < targets[0] && targets[0] < targets[1] && targets[1] < targets[2];
}

// The counter moves on with each pair, so the sizes must come as 1, 2, 3 without a gap: 1 then 3
// fails at the second pair, and a fourth size fails too. A count of 0 is allowed. A list that
// stops early passes here, so callers that need a certain length test it themselves.
bool ListsSizesInOrder(const std::string& text) {
    int size = 0;
    return All(Pairs(text), [&](const auto& entry) { return entry.first == ++size && size <= 3 && entry.second >= 0; });
}

bool HasOrderSizes(const Level& level) {
    const auto sizes = Pairs(level.countLib);
    return sizes.size() == 3 && ListsSizesInOrder(level.countLib) &&
           Any(sizes, [](const auto& entry) { return entry.second > 0; });
}

// A station is open when its openLevel is at most the last level passed. Level 7 has passed 6, so
// it may use a station with openLevel 6 but not one with 7. For the endless level, the
// openCondition of its chapter takes the place of that number.
bool StationsAreOpen(const Level& level) {
    // The endless level opens with its condition passed, and the activity sets its stations itself.
    const int passed = IsEndless(level) ? RowWith(&Endless::chapter, level.chapter).openCondition : level.level - 1;
    return All(StationsOf(level), [&](const UDataStuff* station) { return station->openLevel <= passed; });
}

// Start and final chances are joined into one list and judged alike; a chance of 0 asks for
// nothing. Sizes count from 1 and places from 0, hence the `- 1`. With counts 4, 3, 0 in countLib,
// any chance above 0 for size 3 fails. Size 1 needs a count even when no chance names it.
bool CanDrawEverySize(const Level& level) {
    const Endless& tuning = RowWith(&Endless::chapter, level.chapter);
    const auto counts = Pairs(level.countLib);
    return counts.at(0).second > 0 && All(Pairs(tuning.startProp + ";" + tuning.finialProp), [&](const auto& chance) {
               return chance.second == 0 || counts.at(chance.first - 1).second > 0;
           });
}

void CheckEveryLevel(Report& report) {
    CheckRows<Level>(
        report,
        {
            {"another row has this level number",
             [](const Level& l) { return &RowWith(&Level::level, l.level) == &l; }},
            {"levelType 1 needs an NPCCount", [](const Level& l) { return l.levelType != 1 || l.NPCCount > 0; }},
            {"levelType 2 needs a LevelTime", [](const Level& l) { return l.levelType != 2 || l.LevelTime > 0; }},
            {"lostCondition 1 is empty below level 6, where nothing burns",
             [](const Level& l) { return l.lostCondition != 1 || l.level >= kFirstLevelThatBurns; }},
            {"levelTarget must be three ascending numbers above 0", HasAscendingTargets},
            {"levelTarget asks for more likes or orders than there are customers",
             [](const Level& l) {
                 // Only levelType 1 with a winCondition other than 1 is held to this. With an
                 // NPCCount of 20, the targets 10, 15, 20 pass and a 21 fails.
                 return l.levelType != 1 || l.winCondition == 1 ||
                        All(Numbers(l.levelTarget), [&](int target) { return target <= l.NPCCount; });
             }},
            {"goldAward needs three numbers",
             [](const Level& l) { return IsEndless(l) || Numbers(l.goldAward).size() >= 3; }},
            {"countLib must list the sizes 1, 2 and 3 in order, one with a count above 0", HasOrderSizes},
            {"foodLib repeats a dish",
             [](const Level& l) { return std::set(l.foodLib.begin(), l.foodLib.end()).size() == l.foodLib.size(); }},
            {"foodLib needs a dish other than 9006 and 9007, which are never drawn in advance",
             [](const Level& l) { return Any(l.foodLib, [](int dish) {
                                      // One other dish is enough. An empty foodLib fails as well,
                                      // since nothing in it can meet the test.
                                      return !OneOf(dish, {9006, 9007});
                                  }); }},
            // A fixFood order of 1 to 3 dishes of foodLib is the game's own rule (`TableRules`).
            {"foodScreenNum must be dish_cap pairs for dishes of foodLib",
             [](const Level& l) {
                 // Only the dish of each pair is checked here, not its cap.
                 return All(Pairs(l.foodScreenNum), [&](const auto& cap) { return Has(l.foodLib, cap.first); });
             }},
            {"a dish needs a station of another chapter",
             [](const Level& l) {
                 return All(StationsOf(l), [&](const UDataStuff* station) { return station->chapter == l.chapter; });
             }},
            {"a dish needs a station whose openLevel is not yet passed", StationsAreOpen},
        });
}

// Two tables are judged: first the level rows that IsEndless picks, then the tuning rows, which
// are tied to them by chapter.
void CheckEndless(Report& report) {
    CheckRows<Level>(
        report, IsEndless,
        {
            {"an endless level has no fixFood", [](const Level& l) { return l.fixFood.empty(); }},
            {"an endless level has winCondition 1", [](const Level& l) { return l.winCondition == 1; }},
            {"countLib needs a count for size 1 and for every size that the endless chances reach", CanDrawEverySize},
        });
    CheckRows<Endless>(
        report,
        {
            {"the rows' chapters must run 1, 2, ...", [](const Endless& e) { return e.chapter == Position(e) + 1; }},
            {"openCondition must be a level of the chapter",
             [](const Endless& e) {
                 // The condition is compared with the number in `level`, the same count that
                 // StationsAreOpen sets against openLevel, and not with a row id.
                 return Any(LevelsOf(e.chapter), [&](const Level* level) { return level->level == e.openCondition; });
             }},
            {"startProp and finialProp must list the same sizes, from 1 to at most 3",
             [](const Endless& e) {
                 // Both lists run 1, 2, ... without gaps, so equal lengths already mean equal
                 // sizes. For the same reason, testing startProp for emptiness covers finialProp
                 // too.
                 return ListsSizesInOrder(e.startProp) && ListsSizesInOrder(e.finialProp) && !e.startProp.empty() &&
                        Pairs(e.startProp).size() == Pairs(e.finialProp).size();
             }},
        });
}

}  // namespace

void CheckLevels(Report& report) {
    CheckEveryLevel(report);
    CheckEndless(report);
    // Both bounds are excluded: a waitTime of 3000 allows an angerTime above 30 and below 3000.
    CheckRows<UDataNPC>(
        report,
        {
            {"angerTime must lie between a hundredth of waitTime and waitTime",
             [](const UDataNPC& npc) { return npc.waitTime / 100 < npc.angerTime && npc.angerTime < npc.waitTime; }},
        });
}

}  // namespace check

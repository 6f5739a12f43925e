// Level rows, endless tuning and customers.

#include <set>

#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataNPC.h"
#include "data/rules/Rows.h"
#include "data/rules/Topics.h"

namespace rules {
namespace {

using Level = UDataLevel;
using Endless = UDataEndLessLevel;

constexpr int kFirstLevelThatBurns = 6;

bool HasAscendingTargets(const Level& level) {
    const std::vector<int> targets = Numbers(level.levelTarget);
    return targets.size() == 3 && 0 < targets[0] && targets[0] < targets[1] && targets[1] < targets[2];
}

bool ListsSizesInOrder(const std::string& text) {
    int size = 0;
    return All(Pairs(text), [&](const auto& entry) {
        return entry.first == ++size && size <= UDataLevel::MAX_ORDER_SIZE && entry.second >= 0;
    });
}

bool StationsAreOpen(const Level& level) {
    // The endless level opens with its condition passed, and the activity sets its stations itself.
    const int passed = IsEndless(level) ? RowWith(&Endless::chapter, level.chapter).openCondition : level.level - 1;
    return All(StationsOf(level), [&](const UDataStuff* station) { return station->openLevel <= passed; });
}

bool CanDrawEverySize(const Level& level) {
    const Endless& tuning = RowWith(&Endless::chapter, level.chapter);
    const auto counts = Pairs(level.countLib);
    const auto reached = [&](const auto& chance) {
        return chance.second == 0 || counts.at(chance.first - 1).second > 0;
    };
    return counts.at(0).second > 0 && All(Pairs(tuning.startProp), reached) && All(Pairs(tuning.finialProp), reached);
}

void CheckEveryLevel(Judge& judge) {
    CheckRows<Level>(
        judge,
        {
            // The map, the progress and the next level go by the number, so one of the two is never played.
            {BreaksPlay, "another row has this level number",
             [](const Level& l) { return &RowWith(&Level::level, l.level) == &l; }},
            // Such a level never ends, or is lost at once.
            {BreaksPlay, "levelType 1 needs an NPCCount",
             [](const Level& l) { return l.levelType != 1 || l.NPCCount > 0; }},
            {BreaksPlay, "levelType 2 needs a LevelTime",
             [](const Level& l) { return l.levelType != 2 || l.LevelTime > 0; }},
            {CheckAlone("a way to lose that cannot happen leaves the level as easy to play"),
             "lostCondition 1 is empty below level 6, where nothing burns",
             [](const Level& l) { return l.lostCondition != 1 || l.level >= kFirstLevelThatBurns; }},
            // The goal's stars are read from it when the level is tapped, and are won in its order.
            {BreaksPlay, "levelTarget must be three ascending numbers above 0", HasAscendingTargets},
            {BreaksPlay, "levelTarget asks for more likes or orders than there are customers",
             [](const Level& l) {
                 return l.levelType != 1 || l.winCondition == 1 ||
                        All(Numbers(l.levelTarget), [&](int target) { return target <= l.NPCCount; });
             }},
            // Read at the win, which then throws.
            {BreaksPlay, "goldAward needs three numbers",
             [](const Level& l) { return IsEndless(l) || Numbers(l.goldAward).size() >= 3; }},
            // With no order to draw, no customer comes, and the level's stamina is spent for nothing.
            {BreaksPlay, "countLib needs an order size with a count above 0",
             [](const Level& l) { return Any(Pairs(l.countLib), [](const auto& entry) { return entry.second > 0; }); }},
            {CheckAlone("the sizes are drawn by their counts, in whatever order they are written"),
             "countLib must list the sizes 1, 2 and 3 in order",
             [](const Level& l) { return Pairs(l.countLib).size() == 3 && ListsSizesInOrder(l.countLib); }},
            {CheckAlone("a dish written twice is only drawn as often as one"), "foodLib repeats a dish",
             [](const Level& l) { return std::set(l.foodLib.begin(), l.foodLib.end()).size() == l.foodLib.size(); }},
            // Without one, no order is drawn and no customer comes.
            {BreaksPlay, "foodLib needs a dish other than 9006 and 9007, which are never drawn in advance",
             [](const Level& l) { return Any(l.foodLib, [](int dish) {
                                      return !OneOf(dish, {9006, 9007});
                                  }); }},
            {CheckAlone("a cap for a dish that the level never draws holds nothing back"),
             "foodScreenNum must be dish_cap pairs for dishes of foodLib",
             [](const Level& l) {
                 return All(Pairs(l.foodScreenNum), [&](const auto& cap) { return Has(l.foodLib, cap.first); });
             }},
            {CheckAlone(
                 "the station is laid out by the level's kitchen, and only its upgrades belong to another chapter"),
             "a dish needs a station of another chapter",
             [](const Level& l) {
                 return All(StationsOf(l), [&](const UDataStuff* station) { return station->chapter == l.chapter; });
             }},
            {CheckAlone("the kitchen builds the station all the same, and only its upgrade shows it locked"),
             "a dish needs a station whose openLevel is not yet passed", StationsAreOpen},
        });
}

void CheckEndless(Judge& judge) {
    CheckRows<Level>(
        judge, IsEndless,
        {
            {CheckAlone("the fixed orders only come first, and the endless draw goes on after them"),
             "an endless level has no fixFood", [](const Level& l) { return l.fixFood.empty(); }},
            // Another way to win would end the endless level as a normal one, with its award.
            {BreaksPlay, "an endless level has winCondition 1", [](const Level& l) { return l.winCondition == 1; }},
            // The endless draw would ask for a size that has no orders.
            {BreaksPlay, "countLib needs a count for size 1 and for every size that the endless chances reach",
             CanDrawEverySize},
        });
    CheckRows<Endless>(
        judge,
        {
            {CheckAlone("the rows are found by their chapter, wherever they stand"),
             "the rows' chapters must run 1, 2, ...", [](const Endless& e) { return e.chapter == Position(e) + 1; }},
            {CheckAlone("the endless level only opens sooner or later"), "openCondition must be a level of the chapter",
             [](const Endless& e) {
                 return Any(LevelsOf(e.chapter), [&](const Level* level) { return level->level == e.openCondition; });
             }},
            // The chances are read side by side as the level goes on, and one of startProp without its partner throws.
            {BreaksPlay, "finialProp needs a chance for each size of startProp",
             [](const Endless& e) { return Pairs(e.finialProp).size() >= Pairs(e.startProp).size(); }},
            {CheckAlone("a size without a chance is only never drawn"),
             "startProp and finialProp must list the same sizes, from 1 to at most 3",
             [](const Endless& e) {
                 return ListsSizesInOrder(e.startProp) && ListsSizesInOrder(e.finialProp) && !e.startProp.empty() &&
                        Pairs(e.startProp).size() == Pairs(e.finialProp).size();
             }},
        });
}

}  // namespace

void CheckLevels(Judge& judge) {
    CheckEveryLevel(judge);
    CheckEndless(judge);
    CheckRows<UDataNPC>(
        judge,
        {
            {CheckAlone("a customer's mood only shows sooner or later"),
             "angerTime must lie between a hundredth of waitTime and waitTime",
             [](const UDataNPC& npc) { return npc.waitTime / 100 < npc.angerTime && npc.angerTime < npc.waitTime; }},
        });
}

}  // namespace rules

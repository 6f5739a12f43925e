// Stations and dishes. docs/kitchens.md explains the kinds, which are the numbers of `modelType`.

#include "check/Rows.h"
#include "check/Topics.h"
#include "data/queries/DataManagerFood.h"

namespace check {
namespace {

using Dish = UDataFood;
using Station = UDataStuff;

int Category(const Station& station) {
    return DataManagerFood::GetStuffCategory(station);
}

// Splits the list at each ";" and compares the number of pieces with levelMax, so a station with
// levelMax 3 needs "a;b;c". What the pieces say is not looked at.
bool PerLevel(const Station& station, const std::string& list) {
    return std::ssize(Pieces(list, ";")) == station.levelMax;
}

// A nextStuff at or below MIN_ID means that there is no next station. Ask this before looking up
// `Row<Station>(nextStuff)`, since only then is the number meant as an id.
bool Feeds(const Station& station) {
    return station.nextStuff > Station::MIN_ID;
}

// Follows nextStuff for at most as many steps as there are stations. A chain that never comes back
// to a station runs out within that many, so one that can still go on must be a circle. With three
// stations, A to B to C stops at C after two steps, while A to B to A uses up all three and still
// feeds.
bool ChainEnds(const Station& station) {
    const Station* at = &station;
    for (size_t steps = Rows<Station>().size(); steps > 0 && Feeds(*at); --steps) at = &Row<Station>(at->nextStuff);
    return !Feeds(*at);
}

bool HasFeederOfKind(const Station& station, int kind) {
    return Any(FeedersOf(station), [=](const Station* feeder) { return feeder->modelType == kind; });
}

// Gathers the dishes that use the station anywhere in their chain and compares the first station
// of each with that of the first dish. The chains 10001, 10005 and 10002, 10005 would fail 10005.
// A station in no dish passes, and `dishes.front()` is read only while there is a dish to judge.
bool BelongsToOneBase(const Station& station) {
    const auto dishes = Rows<Dish>([&](const Dish& dish) { return Has(dish.stuff, station.id); });
    return All(dishes, [&](const Dish* dish) { return dish->stuff.front() == dishes.front()->stuff.front(); });
}

// A rule is a message and a test that holds for a good row; the message is reported when the test
// is false. Some messages state the demand and others the fault, so read the test to know which
// way round it goes.
void CheckStations(Report& report) {
    CheckRows<Station>(
        report,
        {
            {"a station's id is 10001 to 10998", [](const Station& s) { return Within(s.id, 10001, 10998); }},
            {"StuffType must start with a category that no other chapter uses",
             [](const Station& s) {
                 // The underscore keeps category 1 from matching a type such as "12_x". The first
                 // station found with the category settles which chapter owns it, so the stations
                 // of any other chapter are the ones reported.
                 const auto sharers = Rows<Station>([&](const Station& other) {
                     return other.StuffType.starts_with(engine::ToText(Category(s)) + "_");
                 });
                 return sharers.empty() || sharers.front()->chapter == s.chapter;
             }},
            {"lvSprite needs levelMax entries", [](const Station& s) { return PerLevel(s, s.lvSprite); }},
            {"goldNum needs levelMax numbers",
             [](const Station& s) { return std::ssize(Numbers(s.goldNum)) == s.levelMax; }},
            {"StuffIcon, ripeFoodIcon and bgIcon need levelMax entries or none",
             [](const Station& s) {
                 return All(std::array{s.StuffIcon, s.ripeFoodIcon, s.bgIcon},
                            [&](const std::string& list) { return list.empty() || PerLevel(s, list); });
             }},
            {"kind 4 needs a bgIcon", [](const Station& s) { return s.modelType != 4 || !s.bgIcon.empty(); }},
            {"makeTime must be \"0\", or levelMax whole numbers above 0",
             [](const Station& s) {
                 // The text "0" passes whatever levelMax is. Otherwise, with levelMax 3, "5;4;3"
                 // passes, "5;4" has too few entries and "5;0;3" fails on its zero.
                 return s.makeTime == "0" ||
                        (PerLevel(s, s.makeTime) && All(Numbers(s.makeTime), [](int seconds) { return seconds > 0; }));
             }},
            {"kinds 3, 5 and 8 need a makeTime",
             [](const Station& s) {
                 return !OneOf(s.modelType, {3, 5, 8}) || IsTimed(s);
             }},
            {"kind 7 has no makeTime", [](const Station& s) { return s.modelType != 7 || !IsTimed(s); }},
            {"a failTime needs a makeTime", [](const Station& s) { return s.failTime <= 0 || IsTimed(s); }},
            {"cookAudio needs a timed station that a tap feeds",
             [](const Station& s) { return s.cookAudio.empty() || (IsTimed(s) && s.modelType != 3); }},
            {"countDownAudio needs a failTime",
             [](const Station& s) { return s.countDownAudio.empty() || s.failTime > 0; }},
            {"countMax must be a multiple of addNum",
             [](const Station& s) { return s.countMax >= 1 && s.countMax % std::max(1, s.addNum) == 0; }},
            {"nextStuff leads round in a circle", ChainEnds},
            {"a feeder must stand before the base that it feeds",
             [](const Station& s) {
                 // The tests go from cheap to dependent: the next station is looked up only once
                 // Feeds has shown that there is one. A feeder whose next station is not a base
                 // may stand anywhere in the table.
                 return !Feeds(s) || !IsBase(Row<Station>(s.nextStuff)) ||
                        Position(s) < Position(Row<Station>(s.nextStuff));
             }},
            {"kind 3 needs a feeder of kind 6",
             [](const Station& s) { return s.modelType != 3 || HasFeederOfKind(s, 6); }},
            {"an ingredient belongs to one base", BelongsToOneBase},
        });
    // The numbers start at 2, so a station with a count of 1 needs no sprite, and one with a count
    // of 4 needs num_2, num_3 and num_4.
    for (const Station* station : Rows<Station>()) {
        for (int count = 2; count <= station->Counts(); ++count) {
            report.ExpectExists(Kind::Sprite, engine::Format("num_{0}", count), Where(*station));
        }
    }
}

// The first station of a chain is its base, so the chain must not be empty.
const Station& BaseOf(const Dish& dish) {
    return Row<Station>(dish.stuff.front());
}

// Takes the last station off the chain and looks for a dish with exactly the rest: 10001, 10005,
// 10006 needs a dish 10001, 10005. That dish may stand later in the table. Only the base's first
// dish may be a single station.
bool CanBeMade(const Dish& dish) {
    const auto dishes = DishesOf(BaseOf(dish));
    if (dishes.front() == &dish) return dish.stuff.size() == 1;
    const std::vector<int> before(dish.stuff.begin(), dish.stuff.end() - 1);
    return Any(dishes, [&](const Dish* other) { return other->stuff == before; });
}

/// The soft guide takes an ingredient to the first dish in the table that ends with it.
bool GuideFollowsItsChain(const Dish& dish) {
    const auto dishes = DishesOf(BaseOf(dish));
    std::vector<int> soFar;
    // soFar grows by one station per step, so the ids must be visited in chain order. For A, B, C
    // the first dish that ends with B must be A, B; if A, D, B stands earlier, the check fails.
    // Stations with guideThree, and those that no dish ends with, are passed over.
    return All(dish.stuff, [&](int id) {
        soFar.push_back(id);
        const auto first = std::ranges::find_if(dishes, [=](const Dish* other) { return other->stuff.back() == id; });
        return Row<Station>(id).guideThree || first == dishes.end() || (*first)->stuff == soFar;
    });
}

// Only the last station of the chain decides whether the rule applies. A further dish with such a
// topping has to be added both to the list of ids and to the choice of the dish that it grows
// from, or it is compared with 9036.
bool AddsGuidedTopping(const Dish& dish) {
    if (!Row<Station>(dish.stuff.back()).guideThree) return true;
    if (!OneOf(dish.id, {9040, 9042})) return false;
    return std::vector(dish.stuff.begin(), dish.stuff.end() - 1) == Row<Dish>(dish.id == 9040 ? 9035 : 9036).stuff;
}

// Equal chains are told apart by the address of the row that RowWith finds, so a dish passes only
// when the row found for its chain is itself.
void CheckDishes(Report& report) {
    CheckRows<Dish>(
        report,
        {
            {"a dish's id is 9001 to 9998", [](const Dish& d) { return Within(d.id, 9001, 9998); }},
            {"a chain starts with a station of kind 2, 3, 4 or 7",
             [](const Dish& d) {
                 return OneOf(BaseOf(d).modelType, {2, 3, 4, 7});
             }},
            {"a chain lists no station with a nextStuff",
             [](const Dish& d) { return All(d.stuff, [](int id) { return !Feeds(Row<Station>(id)); }); }},
            {"a chain repeats a station",
             [](const Dish& d) { return All(d.stuff, [&](int id) { return std::ranges::count(d.stuff, id) == 1; }); }},
            {"another dish has this chain", [](const Dish& d) { return &RowWith(&Dish::stuff, d.stuff) == &d; }},
            {"a base's first dish is the base alone, and every other is a dish plus one station", CanBeMade},
            {"foodIcon holds one or two sprites", [](const Dish& d) { return Pieces(d.foodIcon, ";").size() <= 2; }},
            {"a guideThree topping makes only 9040 from 9035 and 9042 from 9036", AddsGuidedTopping},
        });
    // These rules bind only the dishes with isFirstGuide; the others may use racks and kind 5
    // freely.
    CheckRows<Dish>(report, [](const Dish& d) { return d.isFirstGuide; },
                    {
                        {"the soft guide cannot finish a dish on a rack or lead through kind 5",
                         [](const Dish& d) {
                             return All(d.stuff, [](int id) { return !OneOf(Row<Station>(id).modelType, {4, 5}); });
                         }},
                        {"the soft guide would lead to an earlier dish that ends with one of these ingredients",
                         GuideFollowsItsChain},
                    });
    CheckTable<Dish>(report, "the recipe book needs a dish with desplay",
                     [] { return !RowsWith(&Dish::desplay, true).empty(); });
}

}  // namespace

void CheckKitchens(Report& report) {
    CheckStations(report);
    CheckDishes(report);
}

}  // namespace check

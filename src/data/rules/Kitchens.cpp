// Stations and dishes. docs/kitchens.md explains the kinds, which are the numbers of `modelType`.

#include "data/queries/DataManagerFood.h"
#include "data/rules/Rows.h"
#include "data/rules/Topics.h"

namespace rules {
namespace {

// Shared by the rules on looks, which the check alone reports. A rule whose breach could stop play
// must not borrow it.
constexpr Effect kLook = CheckAlone("a short list of looks repeats its last, and a missing one shows as a blank");
constexpr Effect kGuide = CheckAlone("the soft guide only points the way amiss");

using Dish = UDataFood;
using Station = UDataStuff;

int Category(const Station& station) {
    return DataManagerFood::GetStuffCategory(station);
}

// With a levelMax of 3, "a;b;c" passes and "a;b" fails.
bool PerLevel(const Station& station, const std::string& list) {
    return std::ssize(Pieces(list, ";")) == station.levelMax;
}

/// Throws `BrokenReference` for a station that it names and that is missing, which the references report.
bool Feeds(const Station& station) {
    // An id up to MIN_ID means that the station feeds nothing. It is ruled out first, so that an
    // unset nextStuff is not looked up and taken for a broken reference.
    if (station.nextStuff <= Station::MIN_ID) return false;
    // Looked up only so that a missing row throws; the row itself is not needed.
    Row<Station>(station.nextStuff);
    return true;
}

// Follows nextStuff for at most as many steps as there are stations. A chain without a circle over
// n rows ends within n - 1 steps, so one that still feeds after n goes round. With two rows that
// feed each other, two steps lead back to the start, which still feeds, and the answer is false.
bool ChainEnds(const Station& station) {
    const Station* at = &station;
    for (size_t steps = Rows<Station>().size(); steps > 0 && Feeds(*at); --steps) at = &Row<Station>(at->nextStuff);
    return !Feeds(*at);
}

// One feeder of the kind is enough, and a station without feeders fails.
bool HasFeederOfKind(const Station& station, int kind) {
    return Any(FeedersOf(station), [=](const Station* feeder) { return feeder->modelType == kind; });
}

// Compares the first station of every dish that lists this one. Chains 10001, 10005 and 10002,
// 10005 make 10005 fail. A station in no dish passes, since there is then nothing to compare and
// front() is not reached.
bool BelongsToOneBase(const Station& station) {
    const auto dishes = Rows<Dish>([&](const Dish& dish) { return Has(dish.stuff, station.id); });
    return All(dishes, [&](const Dish* dish) { return dish->stuff.front() == dishes.front()->stuff.front(); });
}

// Each condition in the table is true for a good row, even where its words name the fault:
// ChainEnds answers true when there is no circle.
void CheckStations(Judge& judge) {
    CheckRows<Station>(
        judge,
        {
            // The kitchen passes over a station outside them, and reads one below as none.
            {BreaksPlay, "a station's id is 10001 to 10998",
             [](const Station& s) { return Within(s.id, 10001, 10998); }},
            {CheckAlone("the soft guide and the upgrade screen only group the stations amiss"),
             "StuffType must start with a category that no other chapter uses",
             [](const Station& s) {
                 const auto sharers = Rows<Station>([&](const Station& other) {
                     // The underscore keeps category 1 from matching a StuffType that starts with
                     // "12_".
                     return other.StuffType.starts_with(engine::ToText(Category(s)) + "_");
                 });
                 // Every sharer is held against the same first one, so where two chapters use a
                 // category, the stations outside the first one's chapter are told.
                 return sharers.empty() || sharers.front()->chapter == s.chapter;
             }},
            {kLook, "lvSprite needs levelMax entries", [](const Station& s) { return PerLevel(s, s.lvSprite); }},
            {CheckAlone("a short list repeats its last number"), "goldNum needs levelMax numbers",
             [](const Station& s) { return std::ssize(Numbers(s.goldNum)) == s.levelMax; }},
            {kLook, "StuffIcon, ripeFoodIcon and bgIcon need levelMax entries or none",
             [](const Station& s) {
                 return All(std::array{s.StuffIcon, s.ripeFoodIcon, s.bgIcon},
                            [&](const std::string& list) { return list.empty() || PerLevel(s, list); });
             }},
            {kLook, "kind 4 needs a bgIcon", [](const Station& s) { return s.modelType != 4 || !s.bgIcon.empty(); }},
            {CheckAlone("a time of 0 only cooks at once, and a short list repeats its last"),
             "makeTime must be \"0\", or levelMax whole numbers above 0",
             [](const Station& s) {
                 // The bare "0" is accepted whatever levelMax is. Otherwise, at levelMax 3,
                 // "5;4;3" passes, while "5;4" and "5;0;3" fail.
                 return s.makeTime == "0" ||
                        (PerLevel(s, s.makeTime) && All(Numbers(s.makeTime), [](int seconds) { return seconds > 0; }));
             }},
            {CheckAlone("such a station only cooks at once"), "kinds 3, 5 and 8 need a makeTime",
             [](const Station& s) {
                 // Written as "not this kind, or the demand is met", so the other kinds pass
                 // untested.
                 return !OneOf(s.modelType, {3, 5, 8}) || IsTimed(s);
             }},
            {CheckAlone("the plate's time is passed over"), "kind 7 has no makeTime",
             [](const Station& s) { return s.modelType != 7 || !IsTimed(s); }},
            {CheckAlone("without cooking, nothing burns"), "a failTime needs a makeTime",
             [](const Station& s) { return s.failTime <= 0 || IsTimed(s); }},
            {CheckAlone("a sound out of place is only never heard"), "cookAudio needs a timed station that a tap feeds",
             [](const Station& s) { return s.cookAudio.empty() || (IsTimed(s) && s.modelType != 3); }},
            {CheckAlone("a sound out of place is only never heard"), "countDownAudio needs a failTime",
             [](const Station& s) { return s.countDownAudio.empty() || s.failTime > 0; }},
            {CheckAlone("the last upgrade only adds fewer places"), "countMax must be a multiple of addNum",
             [](const Station& s) { return s.countMax >= 1 && s.countMax % std::max(1, s.addNum) == 0; }},
            // The kitchen follows the chain to its end, for ever.
            {BreaksPlay, "nextStuff leads round in a circle", ChainEnds},
            {CheckAlone("the kitchen only lays its stations out in another order"),
             "a feeder must stand before the base that it feeds",
             [](const Station& s) {
                 // Only the last link of a chain is judged: a station that feeds another feeder
                 // passes. Feeds comes first, so that the next row is read only where there is
                 // one.
                 return !Feeds(s) || !IsBase(Row<Station>(s.nextStuff)) ||
                        Position(s) < Position(Row<Station>(s.nextStuff));
             }},
            // Nothing fills its cups, so its drinks are ordered and never served.
            {BreaksPlay, "kind 3 needs a feeder of kind 6",
             [](const Station& s) { return s.modelType != 3 || HasFeederOfKind(s, 6); }},
            {CheckAlone("the soft guide only takes the ingredient to the first base"),
             "an ingredient belongs to one base", BelongsToOneBase},
        });
    // Tried outside the table because one station can lack several sprites, and each gets its own
    // line. A rule added below this return would go undeclared whenever this one is not tried.
    if (!judge.Tries(kMissingSprite, "a station's count names no sprite")) return;
    for (const Station* station : Rows<Station>()) {
        // A station whose Counts() is 4 asks for num_2, num_3 and num_4; one whose Counts() is 1
        // asks for none.
        for (int count = 2; count <= station->Counts(); ++count) {
            const std::string name = engine::Format("num_{0}", count);
            judge.Expect(HasSprite(name), Where(*station), NoSprite(name));
        }
    }
}

// The dish must list at least one station, as front() needs an element.
const Station& BaseOf(const Dish& dish) {
    return Row<Station>(dish.stuff.front());
}

// Builds up from the base one station at a time. Given dishes 10001 and 10001, 10005, the chain
// 10001, 10005, 10007 can be made, but 10001, 10007, 10005 cannot until some dish is 10001, 10007.
bool CanBeMade(const Dish& dish) {
    const auto dishes = DishesOf(BaseOf(dish));
    if (dishes.front() == &dish) return dish.stuff.size() == 1;
    // A second dish of the base alone leaves this list empty, which matches no dish of the base,
    // so it fails.
    const std::vector<int> before(dish.stuff.begin(), dish.stuff.end() - 1);
    return Any(dishes, [&](const Dish* other) { return other->stuff == before; });
}

/// The soft guide takes an ingredient to the first dish in the table that ends with it.
bool GuideFollowsItsChain(const Dish& dish) {
    const auto dishes = DishesOf(BaseOf(dish));
    std::vector<int> soFar;
    // Relies on the ids being visited in chain order, since soFar must hold the chain up to the
    // current one. With dishes 10001; 10001, 10005; 10001, 10007 and 10001, 10007, 10005 in that
    // order, the last fails: 10005 first ends the second dish, not this one.
    return All(dish.stuff, [&](int id) {
        soFar.push_back(id);
        const auto first = std::ranges::find_if(dishes, [=](const Dish* other) { return other->stuff.back() == id; });
        // A guideThree station is excused here, and AddsGuidedTopping judges it where it ends a
        // dish. An id that ends no dish passes too, and that test must precede the dereference.
        return Row<Station>(id).guideThree || first == dishes.end() || (*first)->stuff == soFar;
    });
}

// Looks only at the last station of the chain; a guideThree station earlier in it is not judged
// here.
bool AddsGuidedTopping(const Dish& dish) {
    if (!Row<Station>(dish.stuff.back()).guideThree) return true;
    if (!OneOf(dish.id, {9040, 9042})) return false;
    // Everything before the topping must equal the other dish's chain, in the same order: 9035's
    // for 9040, 9036's for 9042.
    return std::vector(dish.stuff.begin(), dish.stuff.end() - 1) == Row<Dish>(dish.id == 9040 ? 9035 : 9036).stuff;
}

void CheckDishes(Judge& judge) {
    CheckRows<Dish>(
        judge,
        {
            {BreaksPlay, "a dish's id is 9001 to 9998", [](const Dish& d) { return Within(d.id, 9001, 9998); }},
            // Such dishes can never be made, and a customer waits for them in vain.
            {BreaksPlay, "a chain starts with a station of kind 2, 3, 4 or 7",
             [](const Dish& d) {
                 return OneOf(BaseOf(d).modelType, {2, 3, 4, 7});
             }},
            {BreaksPlay, "a chain lists no station with a nextStuff",
             [](const Dish& d) { return All(d.stuff, [](int id) { return !Feeds(Row<Station>(id)); }); }},
            {BreaksPlay, "a chain repeats a station",
             [](const Dish& d) { return All(d.stuff, [&](int id) { return std::ranges::count(d.stuff, id) == 1; }); }},
            {CheckAlone("the dish made is taken for the first of them, which serves either order"),
             "another dish has this chain", [](const Dish& d) { return &RowWith(&Dish::stuff, d.stuff) == &d; }},
            {BreaksPlay, "a base's first dish is the base alone, and every other is a dish plus one station",
             CanBeMade},
            {kLook, "foodIcon holds one or two sprites",
             [](const Dish& d) { return Pieces(d.foodIcon, ";").size() <= 2; }},
            {kGuide, "a guideThree topping makes only 9040 from 9035 and 9042 from 9036", AddsGuidedTopping},
        });
    // These rules are tried only on dishes with isFirstGuide, so other dishes may break them
    // without a line.
    CheckRows<Dish>(judge, [](const Dish& d) { return d.isFirstGuide; },
                    {
                        {kGuide, "the soft guide cannot finish a dish on a rack or lead through kind 5",
                         [](const Dish& d) {
                             // The base is tested along with the rest, so a dish on a base of kind
                             // 4, which may start a chain, still fails here.
                             return All(d.stuff, [](int id) { return !OneOf(Row<Station>(id).modelType, {4, 5}); });
                         }},
                        {kGuide, "the soft guide would lead to an earlier dish that ends with one of these ingredients",
                         GuideFollowsItsChain},
                    });
    // Judges the table as a whole, since no single row can break this rule; one dish with desplay
    // is enough.
    CheckTable<Dish>(judge, CheckAlone("the recipe book only opens empty"), "the recipe book needs a dish with desplay",
                     [] { return !RowsWith(&Dish::desplay, true).empty(); });
}

}  // namespace

// The order of the calls is the order in which the rules are declared and their lines told:
// stations, then dishes.
void CheckKitchens(Judge& judge) {
    CheckStations(judge);
    CheckDishes(judge);
}

}  // namespace rules

// The kitchen layouts and decorations against the stations that the levels use, as docs/kitchens.md lists their nodes.
// The kitchen looks most nodes up as it builds a station, and a node that is missing there throws, so that the level
// never starts or stops at the first tap; a node that it looks for and may do without only leaves a look amiss.

#include <map>
#include <set>

#include "data/records/UDataFood.h"
#include "data/records/UDataLevel.h"
#include "data/records/UDataStuff.h"
#include "data/rules/Element.h"
#include "data/rules/Rows.h"
#include "data/rules/Topics.h"

namespace rules {
namespace {

using engine::Format;
using Station = UDataStuff;

constexpr int kLockGroups = 3;

/// Which of the rules about a station's nodes are tried.
struct StationRules {
    bool parts = false;
    bool slots = false;
    bool shake = false;
    bool markers = false;
    bool burnt = false;
    bool layers = false;
    bool doubleTap = false;

    bool Any() const { return parts || slots || shake || markers || burnt || layers || doubleTap; }
};

/// Tries the rules on the nodes of one station. A judge that is not told a rule's lines gets a judge of its own that
/// drops them, so that each rule is written once over the nodes.
class StationNodes {
public:
    StationNodes(Judge& judge, const StationRules& tried, const Station& station, Element root)
        : judge(judge), tried(tried), station(station), root(std::move(root)), views(Views(station)) {}

    void Check() {
        switch (station.modelType) {
            case 1:
                return CheckSource();
            case 2:
            case 7:
                return CheckSlots();
            case 3:
                return CheckCups();
            case 4:
                return CheckRack();
            case 5:
                return CheckSelfServer();
            case 6:
                Shake(root);
                Require(Parts(), root, Numbered("LV_", station.Levels()));
                return;
            case 8:
                return CheckTappable(), CheckSelfServer();
        }
    }

private:
    Judge& Parts() { return tried.parts ? judge : dropped; }

    void Shake(const Element& holder) {
        if (tried.shake) Require(judge, holder, {".", "Tweener"});
    }

    void CheckTappable() {
        Shake(root);
        Require(Parts(), root, {"ClickBtn", "Button"});
    }

    /// The slots that the kitchen builds: from the first, up to the first number that the layout lacks. Without the
    /// first the station takes nothing; with fewer than its count it only serves with fewer.
    std::vector<Element> Slots() {
        Require(Parts(), root, {"Num_1"});
        std::vector<Element> slots;
        for (int number = 1; number <= station.Counts(); ++number) {
            const Element slot = root.Find(Format("Num_{0}", number));
            if (tried.slots) judge.Expect(bool(slot), root.Where(), Format("no child \"Num_{0}\"", number));
            if (!slot) break;
            slots.push_back(slot);
        }
        return slots;
    }

    void CheckSource() {
        CheckTappable();
        for (const Element& look : Require(Parts(), root, Numbered("LV_", station.Levels()))) CheckViews(look);
    }

    void CheckSlots() {
        CheckLocks();
        for (const Element& slot : Slots()) {
            Shake(slot);
            RequireAll(Parts(), slot, {{"ClickBtn", "Button"}, {"BG/Image", "Image"}});
            CheckViews(slot);
            if (IsTimed(station)) CheckTimer(slot, "TimeMake");
            if (station.failTime > 0) CheckTimer(slot, "TimeFail");
            if (tried.burnt && (station.failTime > 0 || !IsBase(station))) {
                Require(judge, slot, {Format("Stick/Stuff_{0}/Image", station.id), "Image"});
            }
        }
    }

    void CheckCups() {
        CheckTappable();
        for (const Element& cup : Slots()) {
            CheckViews(cup);
            CheckTimer(cup, "TimeMake");
        }
        for (const Station* feeder : FeedersOf(station)) {
            for (int cups = 1; cups <= feeder->Levels(); ++cups) {
                Require(Parts(), root, {Format("MovePos/pos{0}", cups), "", cups > 1 ? cups : -1});
            }
        }
    }

    void CheckRack() {
        CheckTappable();
        for (const Element& slot : Slots()) {
            Shake(slot);
            Require(Parts(), slot, {"BG/Image", "Image"});
            CheckViews(slot);
        }
    }

    void CheckSelfServer() {
        Require(Parts(), root, {"BG/Image", "Image"});
        CheckTimer(root, "TimeMake");
        CheckViews(root);
    }

    void CheckTimer(const Element& holder, const std::string& name) {
        Require(Parts(), holder, {name + "/Pro", "Image"});
        Require(Parts(), holder.Find(name + "/redState"), {"Pro", "Image"});
    }

    /// The kitchen shows the markers of the first group that the station names, found by its place in the list: a
    /// group beyond the list throws.
    void CheckLocks() {
        if (!tried.parts && !tried.markers) return;
        for (size_t group = 1; group <= kLockGroups; ++group) {
            const Element lock = root.Find(Format("lock{0}", group));
            if (!lock) continue;
            const auto& groups = Element::Load("UIPrefabs/GameUI").Fields("GameUI")["lockObjList"].Items();
            if (group > groups.size()) {
                Parts().Tell(lock.Where(), "GameUI.lockObjList has no such group");
            } else if (tried.markers && std::ssize(groups[group - 1]["objList"].Items()) < station.countMax) {
                judge.Tell(lock.Where(), "GameUI.lockObjList has no marker for each slot");
            }
            return;
        }
    }

    /// A view for each dish of a base, and one for any other station.
    static std::vector<std::string> Views(const Station& station) {
        std::vector<std::string> views;
        for (const UDataFood* dish : DishesOf(station))
            views.push_back("Stuff_" + engine::Join(dish->stuff, "_") + "/*");
        if (views.empty()) views.push_back(Format("Stuff_{0}/*", station.id));
        return views;
    }

    void CheckViews(const Element& holder) {
        for (const std::string& view : views) {
            for (const Element& layer : Require(Parts(), holder, view)) CheckLayer(layer);
        }
    }

    void CheckLayer(const Element& layer) {
        if (!tried.layers) return;
        const std::vector<std::string> words = engine::Split(layer.Name(), '_');
        if (words.size() < 2 || words.front() != "Stuff") return;
        const Station* shown = UDataManager::GetValueById<Station>(engine::ParseInt(words.back()).value_or(0));
        const bool ripe = words.size() > 2;
        Require(judge, layer, {".", "Image"});
        judge.Expect(shown && !(ripe ? shown->ripeFoodIcon : shown->StuffIcon).empty(), layer.Where(),
                     Format("no station {0} with a {1}", words.back(), ripe ? "ripeFoodIcon" : "StuffIcon"));
    }

    Judge& judge;
    Judge dropped{Judge::Scope::Declare};
    const StationRules& tried;
    const Station& station;
    Element root;
    const std::vector<std::string> views;
};

void CheckLayout(Judge& judge, const StationRules& tried, bool named, bool numbered, const Element& layout) {
    for (const Element& node : layout.Find("Stuff").Children()) {
        const std::optional<int> id = engine::ParseInt(node.Name());
        // The kitchen reads each name as a number, and takes away a station that its level does not use.
        if (named && !id) judge.Tell(node.Where(), "is not named by a station id");
        const Station* station = !id || IsPlaceholder(*id) ? nullptr : UDataManager::GetValueById<Station>(*id);
        if (numbered && id && !station) judge.Tell(node.Where(), "is not named by a station id");
        if (!station) continue;
        if (tried.Any()) StationNodes(judge, tried, *station, node).Check();
        if (!tried.doubleTap) continue;
        node.Walk([&](const Element& part) {
            judge.Expect(!part.Fields("UButton")["canDoubleClick"].AsBool(), part.Where(),
                         "a station's button keeps canDoubleClick false");
        });
    }
}

}  // namespace

void CheckLayouts(Judge& judge) {
    const bool stations = judge.Tries(BreaksPlay, "a level's layout needs a node under \"Stuff\" for each station");
    const bool named = judge.Tries(BreaksPlay, "a node under a layout's \"Stuff\" is named by a number");
    const bool numbered = judge.Tries(CheckAlone("the kitchen takes away a node that names no station of the level"),
                                      "a node under a layout's \"Stuff\" is named by a station id");
    StationRules tried;
    tried.parts = judge.Tries(BreaksPlay, "a station's node holds the parts that the kitchen looks up for its kind");
    tried.slots = judge.Tries(CheckAlone("a station with fewer slots than its countMax only serves with fewer"),
                              "a station's node holds a slot for each of its countMax");
    tried.shake = judge.Tries(CheckAlone("a station without its Tweener only does not shake as it is tapped"),
                              "a station and its slots shake as they are tapped");
    tried.markers = judge.Tries(CheckAlone("a slot without its lock marker only shows no lock"),
                                "GameUI.lockObjList has a marker for each slot of a station with a lock");
    tried.burnt = judge.Tries(CheckAlone("a slot without its burnt look only shows none as it burns"),
                              "a slot that burns or holds an ingredient has its burnt look");
    tried.layers = judge.Tries(CheckAlone("a layer without its picture only shows as a blank"),
                               "a layer of a view shows the picture of a station");
    tried.doubleTap = judge.Tries(CheckAlone("a station's button that keeps out a quick second tap takes the next"),
                                  "a station's button keeps canDoubleClick false");
    // Without the bin the dish is counted as thrown away all the same.
    const bool bins = judge.Tries(CheckAlone("without its bin a dish that is thrown away only flies nowhere"),
                                  "a decoration holds its bin \"trash\"");
    if (!stations && !named && !numbered && !tried.Any() && !bins) return;

    // The levels share a few layouts and decorations, and each is judged once: these rules run at every start.
    std::map<std::string, std::vector<int>> layouts;
    std::set<std::string> decorations;
    for (const UDataLevel* level : Rows<UDataLevel>()) {
        std::vector<int>& dishes = layouts[level->levelPrefab];
        for (const int dish : level->foodLib) {
            if (!Has(dishes, dish)) dishes.push_back(dish);
        }
        decorations.insert(level->Decorate);
    }
    for (const auto& [name, dishes] : layouts) {
        const Element layout = Element::Load("UIPrefabs/GameLevel/" + name);
        CheckLayout(judge, tried, named, numbered, layout);
        if (!stations) continue;
        for (const Station* station : StationsOf(dishes)) Require(judge, layout, Format("Stuff/{0}", station->id));
    }
    if (!bins) return;
    for (const std::string& name : decorations)
        Require(judge, Element::Load("UIPrefabs/GameLevel/" + name), {"trash", "Image"});
}

}  // namespace rules

// The nodes of the kitchen layouts and decorations, as docs/kitchens.md lists them.

#include <set>

#include "check/Element.h"
#include "check/Rows.h"
#include "check/Topics.h"

namespace check {
namespace {

using engine::Format;
using Station = UDataStuff;

// The nodes looked for are lock1 to lock3; a lock with a higher number would go unchecked.
constexpr int kLockGroups = 3;

/// Checks the nodes of one station.
class StationNodes {
public:
    StationNodes(Report& report, const Station& station, Element root)
        : report(report), station(station), root(std::move(root)) {}

    // Picks the checks by modelType; a kind outside 1 to 8 gets none. Kind 8 runs two checks
    // through the comma operator, since it is tapped like a source but otherwise built like kind
    // 5.
    void Check() const {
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
                return RequireAll(report, root, {{".", "Tweener"}, Numbered("LV_", station.Levels())});
            case 8:
                return CheckTappable(), CheckSelfServer();
        }
    }

private:
    // The path "." stands for the station's own node, which must carry the Tweener itself, while
    // the button sits on a child.
    void CheckTappable() const { RequireAll(report, root, {{".", "Tweener"}, {"ClickBtn", "Button"}}); }
    std::vector<Element> Slots() const { return Require(report, root, Numbered("Num_", station.Counts())); }

    // A source has one look for each level instead of slots, so its views are checked under the
    // LV_ nodes.
    void CheckSource() const {
        CheckTappable();
        for (const Element& look : Require(report, root, Numbered("LV_", station.Levels()))) CheckViews(look);
    }

    void CheckSlots() const {
        CheckLocks();
        for (const Element& slot : Slots()) {
            RequireAll(report, slot, {{".", "Tweener"}, {"ClickBtn", "Button"}, {"BG/Image", "Image"}});
            CheckViews(slot);
            if (IsTimed(station)) CheckTimer(slot, "TimeMake");
            if (station.failTime > 0) CheckTimer(slot, "TimeFail");
            // A base without a failTime needs no stick; a station that can fail, or that is no
            // base, needs its own image under Stick in every slot.
            if (station.failTime > 0 || !IsBase(station)) {
                Require(report, slot, {Format("Stick/Stuff_{0}/Image", station.id), "Image"});
            }
        }
    }

    void CheckCups() const {
        CheckTappable();
        for (const Element& cup : Slots()) {
            CheckViews(cup);
            CheckTimer(cup, "TimeMake");
        }
        for (const Station* feeder : FeedersOf(station)) {
            // A feeder with 3 levels asks for pos1 with -1, pos2 with 2 and pos3 with 3 as the
            // last value of the requirement.
            for (int cups = 1; cups <= feeder->Levels(); ++cups) {
                Require(report, root, {Format("MovePos/pos{0}", cups), "", cups > 1 ? cups : -1});
            }
        }
    }

    void CheckRack() const {
        CheckTappable();
        for (const Element& slot : Slots()) {
            Require(report, slot, {"BG/Image", "Image"});
            CheckViews(slot);
        }
    }

    // Here the background, timer and views hang directly on the station's node, as there are no
    // slots to hold them.
    void CheckSelfServer() const {
        Require(report, root, {"BG/Image", "Image"});
        CheckTimer(root, "TimeMake");
        CheckViews(root);
    }

    // The timer needs two Pro images, one directly under it and one under its redState, so the
    // second is looked up from that node.
    void CheckTimer(const Element& holder, const std::string& name) const {
        Require(report, holder, {name + "/Pro", "Image"});
        Require(report, holder.Find(name + "/redState"), {"Pro", "Image"});
    }

    // Lock nodes count from 1 and the groups of lockObjList from 0, so lock2 belongs to
    // `groups[1]`. A layout may leave out a lock. The size is compared first, because the group
    // may only be read when it exists, and it then needs at least countMax markers.
    void CheckLocks() const {
        const auto& groups = Element::Load("UIPrefabs/GameUI").Fields("GameUI")["lockObjList"].Items();
        for (size_t group = 1; group <= kLockGroups; ++group) {
            const Element lock = root.Find(Format("lock{0}", group));
            if (!lock) continue;
            report.Expect(
                group <= groups.size() && std::ssize(groups[group - 1]["objList"].Items()) >= station.countMax,
                lock.Where(), "GameUI.lockObjList has no marker for each slot");
        }
    }

    // A view is named after a whole chain: a dish of 10001 and 10005 needs "Stuff_10001_10005". A
    // station without dishes of its own needs the single view "Stuff_" with its id. Every child of
    // a view is then checked as a layer.
    void CheckViews(const Element& holder) const {
        std::vector<std::string> views;
        for (const UDataFood* dish : DishesOf(station)) views.push_back("Stuff_" + engine::Join(dish->stuff, "_"));
        if (views.empty()) views.push_back(Format("Stuff_{0}", station.id));
        for (const std::string& view : views) {
            for (const Element& layer : Require(report, holder, view + "/*")) CheckLayer(layer);
        }
    }

    // The last word of a layer's name is the station id, and the number of words picks the icon:
    // "Stuff_10005" needs the StuffIcon of 10005, while a name with a third word needs its
    // ripeFoodIcon. Names that do not begin with "Stuff_" are left alone.
    void CheckLayer(const Element& layer) const {
        const std::vector<std::string> words = engine::Split(layer.Name(), '_');
        if (words.size() < 2 || words.front() != "Stuff") return;
        const Station* shown = UDataManager::GetValueById<Station>(engine::ParseInt(words.back()).value_or(0));
        const bool ripe = words.size() > 2;
        Require(report, layer, {".", "Image"});
        report.Expect(shown && !(ripe ? shown->ripeFoodIcon : shown->StuffIcon).empty(), layer.Where(),
                      Format("no station {0} with a {1}", words.back(), ripe ? "ripeFoodIcon" : "StuffIcon"));
    }

    // The report and the station are held by reference, so both must outlive this object;
    // CheckLayout uses it within a single statement.
    Report& report;
    const Station& station;
    Element root;
};

void CheckLayout(Report& report, const Element& layout) {
    for (const Element& node : Require(report, layout, "Stuff/*")) {
        const int id = engine::ParseInt(node.Name()).value_or(0);
        // A placeholder id is turned into null on purpose, so that a node named by one is reported
        // just like a node with an unknown id.
        const Station* station = IsPlaceholder(id) ? nullptr : UDataManager::GetValueById<Station>(id);
        if (!report.Expect(station, node.Where(), "is not named by a station id")) continue;
        StationNodes(report, *station, node).Check();
        node.Walk([&](const Element& part) {
            report.Expect(!part.Fields("UButton")["canDoubleClick"].AsBool(), part.Where(),
                          "a station's button keeps canDoubleClick false");
        });
    }
}

}  // namespace

void CheckLayouts(Report& report) {
    std::set<std::string> checked;
    for (const UDataLevel* level : Rows<UDataLevel>()) {
        const Element layout = Element::Load("UIPrefabs/GameLevel/" + level->levelPrefab);
        // Levels can share a prefab, so its nodes are checked only the first time that its name
        // enters the set. The stations are required for every level, because each level may use
        // others of the same layout.
        if (checked.insert(level->levelPrefab).second) CheckLayout(report, layout);
        for (const Station* station : StationsOf(*level)) Require(report, layout, Format("Stuff/{0}", station->id));
        Require(report, Element::Load("UIPrefabs/GameLevel/" + level->Decorate), {"trash", "Image"});
    }
}

}  // namespace check

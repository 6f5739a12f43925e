// The chapters' maps, their buildings and what the map screen lays over them, and the activity's map. The map screens
// look their nodes up as a map opens, and a node that is missing there throws; one that they look for and may do
// without only leaves a look amiss.

#include <optional>

#include "data/records/UDataCollect.h"
#include "data/rules/Element.h"
#include "data/rules/Rows.h"
#include "data/rules/Topics.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutGroup.h"

namespace rules {
namespace {

using engine::Format;

constexpr int kGiftBoxes = 4;

using Box = std::optional<engine::Rect>;
using Covers = std::vector<std::pair<std::string, engine::Rect>>;

Box Join(const Box& a, const Box& b) {
    if (!a || !b) return a ? a : b;
    const engine::Vec2 low{std::min(a->x, b->x), std::min(a->y, b->y)};
    const engine::Vec2 high{std::max(a->Max().x, b->Max().x), std::max(a->Max().y, b->Max().y)};
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

/// The box around a node and all below it, shown or not, in canvas units from the canvas's centre.
Box Extent(const engine::Node& node) {
    const engine::Rect own = node.LocalRect();
    Box box = own.width > 0 && own.height > 0 ? Box(node.LocalToCanvas().Bounds(own)) : Box();
    for (const engine::Ref<engine::Node>& child : node.Children()) box = Join(box, Extent(*child));
    return box;
}

/// A template built switched off, so that no game code runs, with its layout groups arranged.
struct Built {
    explicit Built(const std::string& path) : root(engine::Template::Load(path).InstantiateInactive()) {
        if (root) engine::LayoutGroup::Rebuild(*root);
    }
    ~Built() {
        if (root) root->DestroyNow();
    }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;

    engine::Ref<engine::Node> root;
};

/// What the map screen draws over its map when it opens: the children after the scroll view, with all they hold.
Covers MapCovers() {
    Covers covers;
    const Built screen("UIPrefabs/MenuUI");
    if (!screen.root) return covers;
    bool overMap = false;
    for (const engine::Ref<engine::Node>& part : screen.root->Children()) {
        if (overMap && part->ActiveSelf()) {
            if (const Box box = Extent(*part)) covers.emplace_back(part->Name(), *box);
        }
        overMap = overMap || part->Name() == "Scroll";
    }
    return covers;
}

/// The map scrolls sideways under the screen's fixed parts, so a node that meets one of them at any scroll position
/// is hidden whenever the view rests there.
void CheckClearance(Judge& judge, const Element& map, const Covers& covers) {
    const Built built(map.File());
    if (!built.root || !built.root->FindChild("Level")) return;
    const float travel = std::max(0.0f, built.root->Size().x - engine::CanvasWidth) / 2.0f;
    for (const engine::Ref<engine::Node>& stop : built.root->FindChild("Level")->Children()) {
        Box swept = Extent(*stop);
        if (!swept) continue;
        swept->x -= travel;
        swept->width += 2.0f * travel;
        for (const auto& [name, cover] : covers) {
            judge.Expect(!Overlap(*swept, cover), map.Find("Level/" + stop->Name()).Where(),
                         Format("passes under \"{0}\" of MenuUI as the map scrolls", name));
        }
    }
}

/// Which of the rules about a map are tried.
struct MapRules {
    bool exists = false;
    bool stops = false;
    bool extraStops = false;
    bool stopNames = false;
    bool parts = false;
    bool nextChapter = false;
    bool buildings = false;
    bool clearance = false;
    bool activity = false;
    bool rewardRows = false;
    bool boxes = false;

    bool Chapters() const {
        return exists || stops || extraStops || stopNames || parts || nextChapter || buildings || clearance;
    }
};

Element LoadMap(Judge& judge, bool told, int chapter, const std::string& where) {
    const std::string path = Format("UIPrefabs/Map/Map{0}", chapter);
    Element map = Element::Load(path);
    if (told) judge.Expect(bool(map), where, Format("no template \"{0}\"", path));
    return map;
}

/// A stop for each level and the endless one, each of which the screen builds as the map opens. A map with fewer
/// leaves the last levels out of reach; the screen hides those of one with more.
void CheckStops(Judge& judge, const MapRules& tried, const Element& map, int count, bool numbered) {
    const Element stops = map.Find("Level");
    if (tried.stops) {
        if (!judge.Expect(bool(stops), map.Where(), "no child \"Level\"")) return;
        judge.Expect(std::ssize(stops.Children()) >= count, stops.Where(), Format("needs exactly {0} children", count));
        for (const Element& stop : stops.Children()) {
            RequireAll(judge, stop, {{"Level", "Button"}, {"Level/LevelIcon", "Image"}});
            if (numbered) Require(judge, stop, {"Level/numBG/Text", "Text"});
        }
    }
    if (tried.extraStops && stops) {
        judge.Expect(std::ssize(stops.Children()) <= count, stops.Where(), Format("needs exactly {0} children", count));
    }
}

/// A slot shows one building before its group's first picture, and a better one after each.
void CheckBuildings(Judge& judge, const Element& map, int chapter) {
    const auto pictures = RowsWith(&UDataCollect::chapter, chapter);
    const std::vector<Element> slots = map.Find("CollectBuild").Children();
    judge.Expect(!pictures.empty() || !map.Find("CollectBuild"), map.Where(),
                 "only a chapter with album pictures has \"CollectBuild\"");
    for (const UDataCollect* picture : pictures) {
        judge.Expect(Within(picture->group, 1, static_cast<int>(slots.size())), Where(*picture),
                     "group is no building slot of the chapter's map");
    }
    int group = 0;
    for (const Element& slot : slots) {
        Require(judge, slot, {".", "", 0});
        const auto pictureCount = std::ranges::count(pictures, ++group, &UDataCollect::group);
        for (int level = 1; level <= 1 + pictureCount; ++level) {
            const std::string path = Format("UIPrefabs/CollectBuild/CollectBuild_{0}_{1}_{2}", chapter, group, level);
            judge.Expect(engine::Template::Exists(path), slot.Where(), Format("no template \"{0}\"", path));
        }
    }
}

void CheckChapterMap(Judge& judge, const MapRules& tried, const UDataChapter& chapter, const Covers& covers) {
    const Element map = LoadMap(judge, tried.exists, chapter.chapter, Where(chapter));
    if (!map) return;
    if (tried.clearance) CheckClearance(judge, map, covers);
    CheckStops(judge, tried, map, static_cast<int>(RowsWith(&UDataLevel::chapter, chapter.chapter).size()), true);
    if (tried.stopNames) {
        int number = 0;
        for (const Element& stop : map.Find("Level").Children()) {
            const std::string name = Format("Level{0}", ++number);
            judge.Expect(stop.Name() == name, stop.Where(), Format("must be named \"{0}\"", name));
            judge.Expect(stop.Setting("anchor").IsNull() || stop.Setting("anchor") == engine::Json("center"),
                         stop.Where(), "is anchored at the centre");
            Require(judge, stop, "modelParent");
        }
    }
    if (tried.parts) {
        RequireAll(judge, map,
                   {"Bg/building/building_old",
                    "Bg/building/building_new",
                    "Bg/building/FX_libaocaidai_02",
                    "Trale/HUOCHE_IN",
                    "Trale/HUOCHE_OUT",
                    {"Bg/ChapterOpen", "UButton"},
                    {"Bg/ChapterOpen/Image/Image", "Image"},
                    {"Bg/ChapterOpen/TargetNumTxt", "Text"},
                    "Bg/ChapterOpen/lock"});
        if (const Element arrival = map.Find("Trale/HUOCHE_IN")) {
            judge.Expect(!arrival.Children().empty(), arrival.Where(), "needs the train as its first child");
        }
        // The button is looked for, and used when it is there.
        if (const Element next = map.Find("Bg/building/NextChapter")) Require(judge, next, {".", "Button"});
    }
    if (tried.nextChapter) Require(judge, map, "Bg/building/NextChapter");
    if (tried.buildings) CheckBuildings(judge, map, chapter.chapter);
}

void CheckActivityMap(Judge& judge, const MapRules& tried) {
    const Element map = LoadMap(judge, tried.activity, kActivityChapter, TableFile(UDataLevel::TableName));
    MapRules stops;
    stops.stops = tried.activity;
    stops.extraStops = tried.extraStops;
    CheckStops(judge, stops, map, static_cast<int>(LevelsOf(kActivityChapter).size()), false);
    // Each box's rewards are laid out in a row of their own.
    if (tried.rewardRows) Require(judge, map, {"box/*/boxIPar/ItemPar", "LayoutGroup", 0});
    if (tried.boxes) Require(judge, map, {"box", "", kGiftBoxes});
    if (!tried.activity) return;
    RequireAll(judge, map,
               {"levelBg",
                "box",
                "box/*/light",
                {"box/*/BoxImag", "Animator"},
                {"box/*/BoxImag", "Image"},
                {"box/*/boxBtn", "Button"},
                "box/*/boxIPar/ItemPar"});
}

}  // namespace

void CheckMaps(Judge& judge) {
    MapRules tried;
    tried.exists = judge.Tries(BreaksPlay, "a playable chapter has its map");
    tried.stops = judge.Tries(
        BreaksPlay, "a chapter's map has a stop for each of its levels, with the button, icon and number of each");
    tried.extraStops = judge.Tries(CheckAlone("the map screen hides a stop beyond the chapter's levels"),
                                   "a chapter's map has no more stops than its levels");
    tried.stopNames = judge.Tries(CheckAlone("a stop misnamed, off its anchor or without its model's place only shows "
                                             "amiss, or is not scrolled to"),
                                  "a map's stops are named Level1, Level2, ..., anchored at the centre, with a "
                                  "\"modelParent\"");
    tried.parts =
        judge.Tries(BreaksPlay, "a chapter's map holds the buildings, train and gate that its screen looks up");
    tried.nextChapter = judge.Tries(CheckAlone("without it, the next chapter is entered from the chapters' screen"),
                                    "a chapter's map holds the button \"NextChapter\"");
    tried.buildings = judge.Tries(CheckAlone("a building slot or picture out of place only shows the wrong building"),
                                  "a chapter's map has a building slot for each group of its album's pictures");
    tried.clearance = judge.Tries(CheckAlone("a stop under the screen's fixed parts only shows hidden"),
                                  "a map's stops keep clear of what the map screen lays over them");
    tried.activity = judge.Tries(
        BreaksPlay, "the activity's map has a stop for each of its levels, and its boxes what its screen looks up");
    if (tried.Chapters()) {
        const Covers covers = tried.clearance ? MapCovers() : Covers();
        for (const UDataChapter* chapter : Rows<UDataChapter>(IsPlayable))
            CheckChapterMap(judge, tried, *chapter, covers);
    }
    tried.rewardRows = judge.Tries(CheckAlone("the rewards of a box out of their row only show amiss"),
                                   "each of the activity's boxes lays its rewards out in an empty row");
    // The screen builds as many boxes as the map has, up to four, and an award without its box is not offered.
    tried.boxes = judge.Tries(CheckAlone("an award without its box is only not offered"),
                              "the activity's map has a box for each of its awards");
    if (tried.activity || tried.extraStops || tried.rewardRows || tried.boxes) CheckActivityMap(judge, tried);
}

}  // namespace rules

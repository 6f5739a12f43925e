// The chapter maps, their buildings and what the map screen lays over them, the chapter card and the activity's map.

#include <optional>

#include "check/Element.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/records/UDataCollect.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutGroup.h"

namespace check {
namespace {

using engine::Format;

constexpr int kGiftBoxes = 4;

using Box = std::optional<engine::Rect>;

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
std::vector<std::pair<std::string, engine::Rect>> MapCovers() {
    std::vector<std::pair<std::string, engine::Rect>> covers;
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
void CheckClearance(Report& report, const Element& map,
                    const std::vector<std::pair<std::string, engine::Rect>>& covers) {
    const Built built(map.File());
    if (!built.root || !built.root->FindChild("Level")) return;
    const float travel = std::max(0.0f, built.root->Size().x - engine::CanvasWidth) / 2.0f;
    for (const engine::Ref<engine::Node>& stop : built.root->FindChild("Level")->Children()) {
        Box swept = Extent(*stop);
        if (!swept) continue;
        swept->x -= travel;
        swept->width += 2.0f * travel;
        for (const auto& [name, cover] : covers) {
            report.Expect(!Overlap(*swept, cover), map.Find("Level/" + stop->Name()).Where(),
                          engine::Format("passes under \"{0}\" of MenuUI as the map scrolls", name));
        }
    }
}

Element LoadMap(Report& report, int chapter, const std::string& where) {
    const std::string path = Format("UIPrefabs/Map/Map{0}", chapter);
    report.ExpectExists(Kind::Template, path, where);
    return Element::Load(path);
}

void CheckStops(Report& report, const Element& map, int count) {
    Require(report, map, {"Level", "", count});
    RequireAll(report, map, {{"Level/*/Level", "Button"}, {"Level/*/Level/LevelIcon", "Image"}});
}

/// A slot shows one building before its group's first picture, and a better one after each.
void CheckBuildings(Report& report, const Element& map, int chapter) {
    const auto pictures = RowsWith(&UDataCollect::chapter, chapter);
    const std::vector<Element> slots = map.Find("CollectBuild").Children();
    report.Expect(!pictures.empty() || !map.Find("CollectBuild"), map.Where(),
                  "only a chapter with album pictures has \"CollectBuild\"");
    for (const UDataCollect* picture : pictures) {
        report.Expect(Within(picture->group, 1, static_cast<int>(slots.size())), Where(*picture),
                      "group is no building slot of the chapter's map");
    }
    int group = 0;
    for (const Element& slot : slots) {
        Require(report, slot, {".", "", 0});
        const auto pictureCount = std::ranges::count(pictures, ++group, &UDataCollect::group);
        for (int level = 1; level <= 1 + pictureCount; ++level) {
            report.ExpectExists(Kind::Template,
                                Format("UIPrefabs/CollectBuild/CollectBuild_{0}_{1}_{2}", chapter, group, level),
                                slot.Where());
        }
    }
}

void CheckChapterMap(Report& report, const UDataChapter& chapter,
                     const std::vector<std::pair<std::string, engine::Rect>>& covers) {
    const Element map = LoadMap(report, chapter.chapter, Where(chapter));
    if (!map) return;
    CheckClearance(report, map, covers);
    CheckStops(report, map, static_cast<int>(RowsWith(&UDataLevel::chapter, chapter.chapter).size()));
    int number = 0;
    for (const Element& stop : map.Find("Level").Children()) {
        const std::string name = Format("Level{0}", ++number);
        report.Expect(stop.Name() == name, stop.Where(), Format("must be named \"{0}\"", name));
        report.Expect(stop.Setting("anchor").IsNull() || stop.Setting("anchor") == engine::Json("center"), stop.Where(),
                      "is anchored at the centre");
        RequireAll(report, stop, {"modelParent", {"Level/numBG/Text", "Text"}});
    }
    RequireAll(report, map,
               {"Bg/building/building_old",
                "Bg/building/building_new",
                "Bg/building/FX_libaocaidai_02",
                {"Bg/building/NextChapter", "Button"},
                "Trale/HUOCHE_IN",
                "Trale/HUOCHE_OUT",
                {"Bg/ChapterOpen", "UButton"},
                {"Bg/ChapterOpen/Image/Image", "Image"},
                {"Bg/ChapterOpen/TargetNumTxt", "Text"},
                "Bg/ChapterOpen/lock"});
    if (const Element arrival = map.Find("Trale/HUOCHE_IN")) {
        report.Expect(!arrival.Children().empty(), arrival.Where(), "needs the train as its first child");
    }
    CheckBuildings(report, map, chapter.chapter);
}

void CheckActivityMap(Report& report) {
    const Element map = LoadMap(report, kActivityChapter, TableFile(UDataLevel::TableName));
    CheckStops(report, map, static_cast<int>(LevelsOf(kActivityChapter).size()));
    RequireAll(report, map,
               {"levelBg",
                {"box", "", kGiftBoxes},
                "box/*/light",
                {"box/*/BoxImag", "Animator"},
                {"box/*/BoxImag", "Image"},
                {"box/*/boxBtn", "Button"},
                {"box/*/boxIPar/ItemPar", "LayoutGroup", 0}});
}

void CheckChapterCard(Report& report) {
    const Element card = Element::Load("UIPrefabs/ChapterIcon/ChapterIcon");
    for (const char* field : {"desImg1", "falseImg1", "desImg2", "falseImg2"}) {
        const Element mark = card.Search(card.Fields("ChapterIcon")[field].AsString());
        if (mark) report.Expect(!mark.IsActive(), mark.Where(), "starts hidden, since the code only shows it");
    }
}

}  // namespace

void CheckMaps(Report& report) {
    const auto covers = MapCovers();
    for (const UDataChapter* chapter : Rows<UDataChapter>(IsPlayable)) CheckChapterMap(report, *chapter, covers);
    CheckActivityMap(report);
    CheckChapterCard(report);
}

}  // namespace check

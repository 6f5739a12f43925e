// The chapter maps, their buildings, the chapter card and the activity's map.

#include "check/Element.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/records/UDataCollect.h"

namespace check {
namespace {

using engine::Format;

constexpr int kGiftBoxes = 4;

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

void CheckChapterMap(Report& report, const UDataChapter& chapter) {
    const Element map = LoadMap(report, chapter.chapter, Where(chapter));
    if (!map) return;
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
    for (const UDataChapter* chapter : Rows<UDataChapter>(IsPlayable)) CheckChapterMap(report, *chapter);
    CheckActivityMap(report);
    CheckChapterCard(report);
}

}  // namespace check

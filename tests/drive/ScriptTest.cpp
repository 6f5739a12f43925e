/*
 * Runs short drive scripts against a hand-built scene and checks what they click, print, complain
 * of and draw. A click travels from a script command through the scene's buttons to the handlers
 * of a small panel, whose label then shows the outcome. Scripts run in two ways: through Drive,
 * where a failure is thrown as drive::Failure, or through a Script of the test's own, whose
 * complaints are read back as text. The tests of pictures build a plain white scene instead, save
 * it with a shot and read its pixels.
 */
#include "drive/Script.h"

#include <SDL_image.h>

#include "engine/draw/Bitmap.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/WriteFaults.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Counts clicks on its label, and fails when asked to.
class DrivenPanel : public engine::Component {
public:
    // The names given here are what a Button in the scene's JSON refers to, and what a complaint
    // about a thrown exception repeats, as in "in Fail of DrivenPanel".
    static void Describe(engine::Type<DrivenPanel>& type) {
        type.Handler("Count", &DrivenPanel::Count).Handler("Fail", &DrivenPanel::Fail);
    }

private:
    void Count() { node->At<engine::Text>("Label")->SetText("clicked " + std::to_string(++clicks)); }
    void Fail() { throw std::runtime_error("broken handler"); }

    // Raised before it is shown, so the first click reads "clicked 1". A label still at "new"
    // therefore means that no click arrived.
    int clicks = 0;
};

ENGINE_REGISTER(DrivenPanel);

class ScriptTest : public EngineTest {
protected:
    void SetUp() override {
        Start();
        // Positions count from the middle of a 1280x720 canvas with y upwards, while scripts count
        // from the top left: Ok at -300, 200 is clicked at 640 - 300, 360 - 200, which is 340,
        // 160. Cover comes after Under at the same place, so it lies on top and takes the click.
        Build(R"({"name": "UIScene", "anchor": "stretch", "children": [{"name": "Canvas", "anchor": "stretch",
          "children": [{"name": "_NormalRoot", "anchor": "stretch", "children": [
            {"name": "Panel", "anchor": "stretch", "DrivenPanel": {}, "children": [
              {"name": "Label", "Text": "new"},
              {"name": "Row", "children": [{"name": "Ok", "pos": [-300, 200], "size": 80, "Button": "Count"}]},
              {"name": "Bad", "pos": [0, -200], "size": 80, "Button": "Fail"},
              {"name": "Under", "pos": [300, 0], "size": 80, "Button": "Count"},
              {"name": "Cover", "pos": [300, 0], "size": 200, "Image": {"color": "#000000"}},
              {"name": "Off", "active": false, "size": 80, "Button": "Count"}]}]}]}]})");
    }

    // Returns the complaints instead of throwing them, so that a test can see whether the script
    // went on. The name "test" begins each one, as in "test:2: ".
    std::vector<std::string> ComplaintsOf(const std::string& lines) {
        drive::Script script(*this);
        script.Run(lines, "test");
        return script.Complaints();
    }
};

TEST_F(ScriptTest, TapsAndClicksReachTheButtonAndLabelsCanBeChecked) {
    Drive(R"(
        until Panel   # a comment
        tap Panel/Ok
        expect Panel/Label clicked 1
        click 340 160
        expect Panel/Label "clicked 2"
        absent Panel/Off
        screens
        buttons)");
    // Row appears in the printed path although the script could tap Panel/Ok without it. Under is
    // left out because it is covered, and Off because it is inactive.
    EXPECT_THAT(printed, ElementsAre("Panel", "Panel/Row/Ok (340, 160)", "Panel/Bad (640, 560)"));
}

TEST_F(ScriptTest, AFailedCommandNamesItsLineAndEndsTheScript) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Panel/Under", "would go to Panel/Cover"},
        {"tap Panel/Off", "is hidden"},
        {"tap Panel/Nothing", "there is no Panel/Nothing"},
        {"expect Panel/Label old", "expected \"old\" but found \"new\""},
        {"until Other", "the screens are: Panel"},
        {"gone Panel", "Panel is shown"},
        {"wait soon", "not a valid number"},
        {"click 1", "usage: click X Y"},
        {"type \"open", "quote"},
        {"ended", "still running"},
        {"options --size big", "not a size"},
        {"options --size 4097x720", "too large to draw: the largest size is 4096x4096"},
        {"dance", "unknown command"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT(ComplaintsOf(std::string("wait 0\n") + line + "\ntap Panel/Ok"),
                    ElementsAre(testing::AllOf(testing::StartsWith("test:2: "), HasSubstr(complaint))));
    }
    // The cases share one scene, so a single tap let through in one of them would show here.
    EXPECT_EQ(TextAt("Panel/Label"), "new");
}

TEST_F(ScriptTest, ExceptionsAndMissingContentAreComplaintsButTheScriptGoesOn) {
    // Logged before the script runs, so the complaint falls to its first command, although "wait
    // 0" has nothing to do with sprites.
    engine::Log::Missing("sprite", "ghost");
    EXPECT_THAT(ComplaintsOf("wait 0\ntap Panel/Bad\ntap Panel/Ok"),
                ElementsAre("test:1: wait 0: missing sprite \"ghost\"",
                            HasSubstr("test:2: tap Panel/Bad: exception: broken handler, in Fail of DrivenPanel")));
    EXPECT_EQ(TextAt("Panel/Label"), "clicked 1");

    // A script that expects content to be missing accepts it once.
    engine::Log::Missing("sound", "Sound/Music/gone");
    EXPECT_THAT(ComplaintsOf("wait 0\nmissing sound Sound/Music/gone\nmissing sound Sound/Music/gone"),
                ElementsAre("test:3: missing sound Sound/Music/gone: nothing reported missing sound "
                            "\"Sound/Music/gone\""));
}

TEST_F(ScriptTest, IncludesStartFromTheIncludingFileAndCannotLoop) {
    const engine::TemporaryFolder folder;
    engine::Files::Write(folder.Path() + "/a/main.drive", "include ../common/tap.drive\ninclude main.drive");
    engine::Files::Write(folder.Path() + "/common/tap.drive", "tap Panel/Ok");
    // The first include leads from a/ to common/tap.drive beside it, and the changed label below
    // proves that its tap ran before the loop was refused.
    EXPECT_THAT(ComplaintsOf("include " + folder.Path() + "/a/main.drive").front(), HasSubstr("includes itself"));
    EXPECT_NE(TextAt("Panel/Label"), "new");
}

using ShotTest = EngineTest;

// The canvas keeps 16:9. At 720x1280 it is 405 high, leaving bars of 437.5, so row 435 is bar and
// row 441 canvas. The points keep a few pixels away from each edge, where rounding could decide
// the colour.
TEST_F(ShotTest, IsTheWindowsSizeWithTheCanvasLetterboxedInIt) {
    const struct {
        const char* size;
        int width, height;
        /// Points of the picture in the letterbox's bars, and then in the canvas.
        std::vector<std::pair<int, int>> bars, canvas;
    } cases[] = {
        {"1280x720", 1280, 720, {}, {{2, 2}, {1277, 717}}},
        {"800x450", 800, 450, {}, {{2, 2}, {797, 447}}},
        {"720x1280", 720, 1280, {{360, 2}, {360, 435}, {360, 845}, {360, 1277}}, {{2, 441}, {717, 838}, {360, 640}}},
        {"1000x400", 1000, 400, {{2, 200}, {141, 200}, {859, 200}, {997, 200}}, {{147, 2}, {853, 397}}},
        // The smallest and the largest that the option takes.
        {"1x1", 1, 1, {}, {}},
        {"4096x4096", 4096, 4096, {{2048, 2}, {2048, 892}, {2048, 3204}, {2048, 4093}}, {{2, 900}, {4093, 3196}}},
    };
    const engine::TemporaryFolder folder;
    const std::string file = folder.Path() + "/shot.png";
    for (const auto& [size, width, height, bars, canvas] : cases) {
        SCOPED_TRACE(size);
        Drive(std::string("options --size ") + size + "\nrestart");
        // Built after the restart, so that the white scene is what the shot takes at the new size.
        // One colour channel then tells canvas, 255, from bar, 0.
        Build(R"({"name": "UIScene", "anchor": "stretch", "Image": {"color": "#ffffff"}})");
        Drive("shot " + file);
        const engine::Bitmap shot = engine::Bitmap::Take(IMG_Load(file.c_str()));
        ASSERT_EQ(shot.width, width);
        ASSERT_EQ(shot.height, height);
        for (const auto& [x, y] : bars) EXPECT_EQ(shot.At(x, y).r, 0) << "a bar at " << x << ", " << y;
        for (const auto& [x, y] : canvas) EXPECT_EQ(shot.At(x, y).r, 255) << "the canvas at " << x << ", " << y;
    }
}

TEST_F(ShotTest, OneThatCannotBeWrittenWholeFailsItsLine) {
    Build(R"({"name": "UIScene", "anchor": "stretch", "Image": {"color": "#ffffff"}})");
    const engine::TemporaryFolder folder;
    // Too little for a picture of the whole window, so the write breaks off partway. Being
    // declared after the folder, the limit is destroyed before it.
    const FileSizeLimit limit(64);
    EXPECT_THROW(Drive("shot " + folder.Path() + "/shot.png"), drive::Failure);
}

}  // namespace

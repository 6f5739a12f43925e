/*
 * Paints widgets off screen and checks the pixels that come out. A test describes widgets as JSON,
 * shows them through the fixture, captures a frame and reads colours at chosen canvas points as a
 * string with one letter for each point. The two pictures made in the constructor have plain areas
 * of red and blue, so a letter tells which part of a picture landed at a point. Other tests look
 * at single pixels of a frame, at the sprites made for the last frame or at particle counts.
 */
#include <gmock/gmock.h>

#include "engine/draw/Renderer.h"
#include "engine/ui/Particles.h"
#include "engine/ui/WidgetFixture.h"

namespace engine {
namespace {

class DrawTest : public WidgetFixture {
protected:
    DrawTest() {
        // "halves" is red on the left and blue on the right; "frame" is blue with a red border 10
        // wide.
        WriteContent("LoadSprite/t/halves.svg",
                     R"(<svg width="40" height="40"><rect width="20" height="40" fill="#f00"/>
            <rect x="20" width="20" height="40" fill="#00f"/></svg>)");
        WriteContent("LoadSprite/t/frame.svg", R"(<svg width="40" height="40" data-slice="10 10 10 10">
            <rect width="40" height="40" fill="#f00"/><rect x="10" y="10" width="20" height="20" fill="#00f"/></svg>)");
    }

    /// A letter for the colour at each canvas point: red, green, blue, '.' for black and '~' for a grey.
    std::string Colors(const std::vector<Vec2>& points) {
        const Bitmap frame = renderer->Capture();
        std::string letters;
        for (const Vec2 point : points) {
            // Points count from the middle of a 1280 x 720 canvas with y upwards, pixels from the
            // top left of an image half that size. So (60, 60) is read at pixel (350, 150).
            const auto [r, g, b, a] = frame.At(RoundToInt(320 + point.x / 2), RoundToInt(180 - point.y / 2));
            // Equal channels are tested first, so white reads as '~' too.
            letters += r == g && g == b ? (r == 0 ? '.' : '~') : r > 200 ? 'r' : g > 200 ? 'g' : b > 200 ? 'b' : '?';
        }
        return letters;
    }

    std::unique_ptr<Renderer> renderer = Renderer::OffScreen(640, 360);
};

TEST_F(DrawTest, WidgetsPaintWhatTheirFieldsSay) {
    // A widget of size 200 in the middle reaches from -100 to 100, so there is one point well
    // inside each quarter. Unturned, "halves" gives "bbrr".
    const std::vector<Vec2> clockwiseFromTopRight = {{60, 60}, {60, -60}, {-60, -60}, {-60, 60}};
    // The points lie at 45, 135, 225 and 315 degrees clockwise from the top. A clockwise fill of
    // 0.7 covers 252 degrees and leaves out the last, hence "bbr."; anticlockwise it leaves out
    // the first. The mask, moved by 100, reaches from 0 to 200 both ways, so its large child shows
    // at the first point alone.
    const struct {
        std::string fields;
        const char* colors;
    } cases[] = {
        {R"("Image": "halves")", "bbrr"},
        {R"("Image": {})", "...."},
        {R"("Image": {"sprite": "halves", "grey": true})", "~~~~"},
        {R"("Image": "halves", "rotation": [0, 180, 0])", "rrbb"},
        {R"("Image": "halves", "rotation": 90)", "brrb"},
        {R"("Image": "halves", "rotation": 10, "scale": 12)", "bbrr"},
        {R"("Image": "halves", "scale": 0)", "...."},
        {R"("Image": "halves", "CanvasGroup": 0)", "...."},
        {R"("Image": {"sprite": "halves", "fill": 0.5})", "..rr"},
        {R"("Image": {"sprite": "frame", "fill": 0.5, "fillFrom": "Bottom"})", ".bb."},
        {R"("Image": {"sprite": "halves", "fill": 0.2, "fillFrom": "Clockwise"})", "b..."},
        {R"("Image": {"sprite": "halves", "fill": 0.7, "fillFrom": "Clockwise"})", "bbr."},
        {R"("Image": {"color": "#00ff00", "fill": 0.7, "fillFrom": "Anticlockwise"})", ".ggg"},
        {R"("Quad": {"material": {"texture": "halves", "offset": [0.5, 0]}})", "rrbb"},
        {R"("Mask": {}, "pos": [100, 100], "children": [{"size": 900, "Image": {"color": "#00ff00"}}])", "g..."},
    };
    for (const auto& [fields, colors] : cases) {
        Show(R"({"name": "A", "size": 200, )" + fields + "}");
        EXPECT_EQ(Colors(clockwiseFromTopRight), colors) << fields;
        root->At("A")->Clone(root);
        // Leaves the copy alone on the canvas, so that the second reading cannot come from the
        // original.
        root->Child(0)->DestroyNow();
        EXPECT_EQ(Colors(clockwiseFromTopRight), colors) << "a copy of " << fields;
        root->DestroyNow();
    }
}

TEST_F(DrawTest, APreparedSubtreeHasItsPicturesMadeAndShowsNothingTillItIsShown) {
    const struct {
        std::string fields;
        std::function<void(Node&)> show;
    } cases[] = {
        {R"("active": false)", [](Node& node) { node.SetActive(true); }},
        {R"("CanvasGroup": 0)", [](Node& node) { node.Get<CanvasGroup>()->alpha = 1; }},
        {R"("pos": [2000, 0])", [](Node& node) { node.SetLocalPosition({}); }},
    };
    for (const auto& [fields, show] : cases) {
        SCOPED_TRACE(fields);
        // A fresh renderer for each case, since one that had already made "halves" would not
        // report it again.
        renderer = Renderer::OffScreen(640, 360);
        Show(R"({"name": "A", "size": 200, "children": [{"anchor": "stretch", "Image": "halves"},
            {"active": false, "Image": "frame"}], )" +
             fields + "}");
        Ui::Prepare(root->At("A"));
        // Reading colours captures a frame, and the sprites checked next are those of that frame,
        // so the order matters. "frame" is missing from them because its own widget is inactive.
        EXPECT_EQ(Colors({{60, 0}, {-60, 0}}), "..");
        EXPECT_THAT(renderer->SpritesMadeForLastFrame(), testing::ElementsAre("halves"));

        show(*root->At("A"));
        EXPECT_EQ(Colors({{60, 0}, {-60, 0}}), "br");
        // Nothing is left to make in the frame that first shows the subtree; that is the gain of
        // preparing it.
        EXPECT_THAT(renderer->SpritesMadeForLastFrame(), testing::IsEmpty());
        root->DestroyNow();
    }
}

TEST_F(DrawTest, NineSliceBordersKeepTheirWidth) {
    Show(R"({"size": [400, 200], "Image": "frame"})");
    // The widget ends at x = ±200 and y = ±100. A border of 10 makes -196 red and -186 blue;
    // stretched with the picture it would be 100 wide and -186 would be red.
    EXPECT_EQ(Colors({{-204, 0}, {-196, 0}, {-186, 0}, {0, 86}, {0, 96}, {196, -96}}), ".rbbrr");
}

TEST_F(DrawTest, ModelsShowThroughAShadeOnlyAtDepthZero) {
    Show(R"({"size": 200, "Image": "halves", "Model": {"floor": 0}},
        {"name": "Shade", "anchor": "stretch", "Image": {"color": "#00ff00", "showsModels": true}})");
    // At depth 0 the blue shows through at the upper point while the shade covers the lower one.
    // Moved to -1200, the shade covers both.
    EXPECT_EQ(Colors({{60, 60}, {60, -60}}), "bg");
    root->At("Shade")->SetLocalPosition({0, 0, -1200});
    EXPECT_EQ(Colors({{60, 60}, {60, -60}}), "gg");
}

TEST_F(DrawTest, LatinAndChineseGlyphsLandInTheMiddleWithTheirOutline) {
    Show(R"({"Text": {"text": "I", "size": 200, "color": "#ff0000", "outline": 16, "outlineColor": "#0000ff"}},
        {"pos": [300, 0], "Text": {"text": "丨", "size": 200, "color": "#00ff00"}})");
    // Both glyphs are single upright strokes, so a shift to one side would show: the outline must
    // be blue at 22 on either side of the "I", and nothing is painted at 50 or at 40 beside the
    // Chinese stroke.
    EXPECT_EQ(Colors({{0, 0}, {0, 60}, {0, -60}, {22, 0}, {-22, 0}, {50, 0}, {300, 0}, {340, 0}}), "rrrbb.g.");
}

TEST_F(DrawTest, TheCanvasIsLetterboxed) {
    // Larger than the canvas, so it would paint the bars too if it were not cut off there.
    Show(R"({"size": 5000, "Image": {"color": "#ffffff"}})");
    const std::unique_ptr<Renderer> square = Renderer::OffScreen(320, 320);
    const Bitmap frame = square->Capture();
    // 1280 x 720 fits a 320 x 320 window at a quarter, as 320 x 180, which leaves bars of 70 rows.
    // Row 68 is still bar, row 72 is canvas.
    EXPECT_EQ(frame.At(160, 68).r, 0);
    EXPECT_EQ(frame.At(160, 72).r, 255);
    // Here canvas points count from the bottom left corner: window row 250 is the lower edge, 70 +
    // 180, and row 70 the upper one.
    EXPECT_EQ(square->WindowToCanvas(0, 250), Vec2(0, 0));
    EXPECT_EQ(square->WindowToCanvas(320, 70), Vec2(1280, 720));
}

TEST_F(DrawTest, PicturesCutIntoStripsForSeveralThreadsMeetWithoutASeam) {
    // Over the whole of a 1280 x 720 frame, each picture is rasterised in strips of about 90 rows, side by side.
    WriteContent("LoadSprite/t/bands.svg", R"(<svg width="128" height="72"><rect width="128" height="72" fill="#f00"/>
        <rect y="25" width="128" height="22" fill="#0f0"/><rect y="47" width="128" height="25" fill="#00f"/></svg>)");
    Show(R"({"anchor": "stretch", "Image": "bands"})");
    const Bitmap frame = Renderer::OffScreen()->Capture();
    std::string wrong;
    for (int y = 0; y < 720; ++y) {
        // Colours may blend at the two edges of the bands, at 25 x 10 and 47 x 10, so the rows
        // within 2 of them are left out.
        if (std::abs(y - 250) < 3 || std::abs(y - 470) < 3) continue;
        const auto [r, g, b, a] = frame.At(640, y);
        const char color = r > 200 && g < 50 ? 'r' : g > 200 && r < 50 ? 'g' : b > 200 && r < 50 ? 'b' : '?';
        const char band = y < 250 ? 'r' : y < 470 ? 'g' : 'b';
        // Collects the rows in place of stopping at the first, so that a failure shows where the
        // seams lie.
        if (color != band) wrong += " " + std::to_string(y);
    }
    EXPECT_EQ(wrong, "") << "rows of the wrong colour";
}

TEST_F(DrawTest, ParticlesRestartOnActivationAndCanBeDrivenByHand) {
    Show(R"({"name": "A", "Particles": {"burst": 5, "rate": 10, "duration": 0.55, "lifetime": 1}})");
    const Ref<Particles> particles = root->At<Particles>("A");
    Step(45);
    // 5 from the burst, and 5 more at 10 a second during 0.55 s.
    EXPECT_EQ(particles->Count(), 10);
    Step(60);
    EXPECT_FALSE(particles->IsPlaying());

    particles->node->SetActive(false);
    particles->node->SetActive(true);
    // Activation has started the effect anew: 0.25 s gives the burst of 5 and 2 more. Once driven
    // by hand it no longer follows the frames, so 200 of them leave the count at 7.
    particles->Simulate(0.25f);
    Step(200);
    EXPECT_EQ(particles->Count(), 7);
}

}  // namespace
}  // namespace engine

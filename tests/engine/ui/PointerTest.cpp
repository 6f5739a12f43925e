/*
 * Feeds pointer, key and text events to small scenes and checks which node, widget or input query
 * answers. A test usually builds its scene with Show, feeds events at canvas points turned into
 * screen points, and lets Step handle them before it reads a result. Click counts gather in the
 * fixture's `clicks`, which runs on through a test, so later expectations include earlier clicks.
 * HoldingGate lets a test switch the input of a subtree off and on.
 */
#include "engine/scene/Type.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetFixture.h"

namespace engine {
namespace {

/// Holds its subtree's input while `holds` is set.
class HoldingGate : public Component, public InputGate {
public:
    static void Describe(Type<HoldingGate>& /*type*/) {}
    bool HoldsInput() const override { return holds; }

    // True from the start, so a gate holds input as soon as it is added.
    bool holds = true;
};
ENGINE_REGISTER(HoldingGate);

class PointerTest : public WidgetFixture {
protected:
    // Looks the button up at once, so Show must have run. Each button watched this way adds to the
    // same `clicks`, so a test that must tell two apart needs a counter of its own.
    void CountClicks(const std::string& path) {
        root->At<Button>(path)->onClick.Add(root, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(PointerTest, TheTopmostTakerGetsTheClick) {
    const struct {
        const char* why;
        // Siblings that follow A and so lie over it at the canvas centre. In the masked case the
        // mask spans x 55 to 105, so B is cut off at 0 although its own box spans -120 to 280.
        std::string nodes;
        // Name of the node that should get the click, or empty where none should.
        const char* target;
    } cases[] = {
        {"a later sibling", R"({"name": "B", "size": 99, "Button": {}})", "B"},
        {"a label lets taps through", R"({"size": 99, "Text": "x"})", "A"},
        {"a clear flat image blocks", R"({"size": 99, "Image": {"color": "#ffffff00"}})", ""},
        {"a switched-off button shields", R"({"size": 99, "Button": {"enabled": false}})", ""},
        {"a lower order", R"({"name": "B", "size": 99, "Button": {}, "Canvas": -1})", "A"},
        {"an order that does not override",
         R"({"name": "B", "size": 99, "Button": {}, "Canvas": {"sortingOrder": -1, "overrideSorting": false}})", "B"},
        {"band before order",
         R"({"name": "B", "size": 99, "Button": {}, "Canvas": {"band": 1, "sortingOrder": -5}},
            {"name": "C", "size": 99, "Button": {}, "Canvas": 2000000000})",
         "B"},
        {"z does not sort", R"({"name": "B", "pos": [0, 0, 900], "size": 99, "Button": {}})", "B"},
        {"scale 0", R"({"name": "B", "size": 99, "scale": 0, "Button": {}})", "A"},
        {"flipped", R"({"name": "B", "size": 99, "rotation": [0, 180, 0], "Button": {}})", "B"},
        {"masked away",
         R"({"pos": [80, 0], "size": 50, "Mask": {}, "children": [{"name": "B", "size": 400, "Button": {}}]})", "A"},
        {"a group that lets taps through",
         R"({"CanvasGroup": {"blocksRaycasts": false}, "children": [{"name": "B", "size": 99, "Button": {}}]})", "A"},
        {"a blocker hands the click to its ancestor",
         R"({"name": "B", "Button": {}, "children": [{"size": 99, "Image": {"color": "#000000"}}]})", "B"},
    };
    for (const auto& [why, nodes, target] : cases) {
        Show(R"({"name": "A", "size": 99, "Button": {}},)" + nodes);
        const Ref<Node> found = Ui::ClickTarget(CanvasToScreen({0, 0}));
        EXPECT_EQ(found ? found->Name() : "", target) << why;
        // Clears this case's nodes, so that the next lookup at the same point cannot meet them.
        root->DestroyNow();
    }
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    Show(R"({"name": "A", "size": 100, "Button": {}})");
    CountClicks("A");
    // The button reaches 50 from the centre, so this press starts inside and ends outside, and the
    // next one does the reverse. Neither may click.
    SlowDrag({0, 0}, {200, 0});
    SlowDrag({200, 0}, {0, 0});
    Ui::FeedPointerDown(CanvasToScreen({0, 0}), PointerButton::Secondary);
    Ui::FeedPointerUp(CanvasToScreen({0, 0}), PointerButton::Secondary);
    // Cancelling between press and release drops the press, so the release that follows completes
    // nothing.
    Ui::FeedPointerDown(CanvasToScreen({0, 0}));
    Ui::CancelInput();
    Ui::FeedPointerUp(CanvasToScreen({0, 0}));
    Step();
    EXPECT_EQ(clicks, 0);

    // Both ends lie inside the button, 40 from its centre.
    SlowDrag({-40, 0}, {40, 0});
    EXPECT_EQ(clicks, 1) << "without a drag handler, moving does not cancel";
    for (int i = 0; i < 2; ++i) {
        Ui::FeedPointerDown(CanvasToScreen({0, 0}));
        Ui::FeedPointerUp(CanvasToScreen({0, 0}));
    }
    Step();
    EXPECT_EQ(clicks, 3) << "two clicks within one frame are two";

    root->At<Button>("A")->interactable = false;
    ClickAt({0, 0});
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(Ui::Tappable().empty());
}

TEST_F(PointerTest, AButtonMayBeDestroyedByItsClickOrInMidPress) {
    Show(R"({"name": "B", "size": 100, "Button": {}}, {"name": "A", "size": 100, "Button": {}})");
    // Runs before the counting listener added next, so A is destroyed while its click is still
    // being delivered. A and B share the counter, and one count is expected from the two together.
    root->At<Button>("A")->onClick.Add(root, [this] { root->At("A")->DestroyNow(); });
    CountClicks("A");
    CountClicks("B");
    ClickAt({0, 0});
    EXPECT_EQ(clicks, 1);

    // B is in front now that A is gone. The Step has the press handled before B is destroyed, so
    // the release finds its pressed button gone.
    Ui::FeedPointerDown(CanvasToScreen({0, 0}));
    Step();
    root->At("B")->DestroyNow();
    Ui::FeedPointerUp(CanvasToScreen({0, 0}));
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AHeldSubtreeSwallowsPressesUntilItLetsGo) {
    // A button behind, and one in the held subtree in front of it.
    Show(R"({"name": "Behind", "size": 300, "Button": {}},
        {"name": "Dialog", "size": 200, "Image": {"color": "#000000"}, "children": [
          {"name": "Ok", "size": 100, "Button": {}}]})");
    int behind = 0;
    CountClicks("Dialog/Ok");
    root->At<Button>("Behind")->onClick.Add(root, [&behind] { ++behind; });
    // The gate sits on the dialog, not on the button, so holding has to reach down to children.
    const Ref<HoldingGate> gate = root->At("Dialog")->Add<HoldingGate>();
    EXPECT_TRUE(IsInputHeld(root->At("Dialog/Ok")));
    EXPECT_FALSE(IsInputHeld(root->At("Behind")));

    ClickAt({0, 0});
    // Beside Ok, which ends at 50, but still on the dialog's image, which ends at 100. Behind lies
    // under both taps.
    ClickAt({80, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0) << "a held tap reaches nothing behind either";

    // Presses while the gate holds as `down` says, and lets go while it holds as `up` says.
    const auto pressAndLetGo = [&](bool down, bool up) {
        gate->holds = down;
        Ui::FeedPointerDown(CanvasToScreen({0, 0}));
        Step();
        // Changed after the Step, so the press was handled under `down` and the release is handled
        // under `up`.
        gate->holds = up;
        Ui::FeedPointerUp(CanvasToScreen({0, 0}));
        Step();
    };
    pressAndLetGo(true, false);
    EXPECT_EQ(clicks, 0) << "a press made while held is no click when it ends later";
    pressAndLetGo(false, true);
    EXPECT_EQ(clicks, 0) << "nor one that ends while held";

    // `holds` is still true from the last call, so this click gets through because the gate is
    // disabled. The next one gets through an enabled gate with `holds` false, which makes two.
    gate->SetEnabled(false);
    ClickAt({0, 0});
    gate->SetEnabled(true);
    gate->holds = false;
    ClickAt({0, 0});
    EXPECT_EQ(clicks, 2) << "a switched-off gate holds nothing";
    EXPECT_EQ(behind, 0);
}

TEST_F(PointerTest, ADragOnAButtonScrollsInsteadOfClicking) {
    Show(R"({"name": "List", "size": 200, "ScrollView": {"content": "Content", "horizontal": true}, "children": [
        {"name": "Content", "size": [600, 200], "children": [{"name": "A", "size": [600, 100], "Button": {}}]}]})");
    CountClicks("List/Content/A");
    const Ref<ScrollView> list = root->At<ScrollView>("List");
    // A move of 5 is too short to count as a drag: the button clicks and the content stays
    // centred, at position 0.5.
    SlowDrag({0, 0}, {5, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(list->HorizontalPosition(), 0.5f);

    // The content follows the whole 100 points to the left. The 20 points upward are ignored, as
    // the list scrolls horizontally.
    SlowDrag({50, 0}, {-50, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->content->AnchoredPosition(), Vec2(-100, 0));

    // Let go one frame after the move, so the list keeps its speed. Content 600 wide in a view of
    // 200 meets its left edge at x = 200, which is 300 from the -100 it starts at, so a drag of 60
    // has to coast the rest.
    Ui::FeedPointerDown(CanvasToScreen({0, 0}));
    Ui::FeedPointerMove(CanvasToScreen({60, 0}));
    Step();
    Ui::FeedPointerUp(CanvasToScreen({60, 0}));
    Step(120);
    EXPECT_EQ(list->HorizontalPosition(), 0) << "a flick coasts to the edge and stops there";
}

TEST_F(PointerTest, TogglesSlidersAndInputFieldsFollowThePointer) {
    Show(
        R"({"name": "Toggle", "pos": [0, 200], "size": 50, "Toggle": {"check": "Check"}, "children": [{"name": "Check"}]},
        {"name": "Slider", "size": [200, 40], "Image": {}, "Slider": {"maxValue": 10, "wholeNumbers": true, "fill": "."}},
        {"name": "Field", "pos": [0, -200], "size": [200, 40], "Text": {}, "InputField": {"label": ".", "characterLimit": 3}})");
    // The template leaves Check active, so it is the toggle, being off, that hides it.
    EXPECT_FALSE(root->At("Toggle/Check")->ActiveSelf());
    ClickAt({0, 200});
    EXPECT_TRUE(root->At("Toggle/Check")->ActiveSelf());

    // The slider spans x -100 to 100, so 43 gives 143 / 200 * 10 = 7.15, which becomes 7. The fill
    // follows the rounded value, 0.7 and not 0.715.
    ClickAt({43, 0});
    EXPECT_EQ(root->At<Slider>("Slider")->Value(), 7);
    EXPECT_FLOAT_EQ(root->At<Image>("Slider")->Fill(), 0.7f);
    SlowDrag({0, 0}, {500, 0});
    EXPECT_EQ(root->At<Slider>("Slider")->Value(), 10);

    std::string entered;
    root->At<InputField>("Field")->onEndEdit.Add(root, [&](std::string text) { entered = text; });
    // No field has been clicked yet, so this text goes nowhere.
    Ui::FeedText("lost");
    ClickAt({0, -200});
    // The limit counts characters, not bytes: three go in, the backspace takes 谷 out, 山 fills the
    // free place, and "bc" is dropped. The click elsewhere then ends the edit.
    Ui::FeedText("a雾谷\b山bc");
    ClickAt({500, 0});
    EXPECT_EQ(entered, "a雾山");
    EXPECT_EQ(root->At<Text>("Field")->GetText(), "a雾山");
    EXPECT_FALSE(Ui::WantsText());
}

TEST_F(PointerTest, KeysAreEdgesAndMouseButtonsAreTouches) {
    Ui::FeedKey("escape", true);
    // Press and release arrive within one frame, and the touch must still be seen as begun.
    Ui::FeedPointerDown({10, 700});
    Ui::FeedPointerUp({10, 700});
    Step();
    EXPECT_TRUE(Input::BackKeyDown());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 700));

    // No release came in between, so this is the same press going on, and the key's name matches
    // in either case.
    Ui::FeedKey("Escape", true);
    Step();
    EXPECT_FALSE(Input::BackKeyDown()) << "auto-repeat";
    EXPECT_EQ(Input::TouchCount(), 0);

    Ui::FeedPointerDown({0, 0});
    Ui::FeedPointerDown({0, 0}, PointerButton::Secondary);
    Step(5);
    EXPECT_EQ(Input::TouchCount(), 2);

    // With multi-touch off, pressing the second button again adds no touch while the first is
    // still held.
    Platform::SetMultiTouch(false);
    Ui::FeedPointerUp({0, 0}, PointerButton::Secondary);
    Ui::FeedPointerDown({0, 0}, PointerButton::Secondary);
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(PointerTest, AnImmediateButtonKeepsItsClickFromTheScene) {
    // Stretched over the whole canvas, so A lies under the immediate button too.
    Show(R"({"name": "A", "anchor": "stretch", "Button": {}})");
    CountClicks("A");
    const Rect topLeft{0, 0, 100, 50};
    EXPECT_FALSE(Gui::Button(topLeft, "Go"));
    // Screen y runs upward while the rect is measured from the top, so a y of 700 falls within its
    // 50 points.
    Ui::FeedPointerDown({50, 700});
    Ui::FeedPointerUp({50, 700});
    Step();
    EXPECT_TRUE(Gui::Button(topLeft, "Go"));
    EXPECT_EQ(clicks, 0);
    // The click is reported for one frame, so the same call answers false after another Step.
    Step();
    EXPECT_FALSE(Gui::Button(topLeft, "Go"));
}

}  // namespace
}  // namespace engine

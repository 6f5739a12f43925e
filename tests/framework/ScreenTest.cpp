/*
 * Opens, hides, closes and destroys screens through the panel manager and checks what is shown, in
 * which order it is drawn and what the back key does next. The fixture's constructor writes the
 * templates that the tests share, and a test adds its own before opening it. Screens open in the
 * order given to Open, so the last name ends on top. Destruction and timed closes finish during
 * later frames, so those tests call Step or Wait before they look.
 */
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Particles.h"
#include "framework/language/ULanguageManager.h"
#include "framework/screen/UPanelBase.h"
#include "support/ScreenRootsTest.h"
#include "uikit/Popup.h"

using engine::Canvas;
using engine::Node;
using engine::Ref;

class ProbeDialog : public UPanelBase<ProbeDialog> {
public:
    using UPanelBase::OpenSelf;

    // True if this call started the close, false if one was already under way.
    bool Close(engine::Action followUp) { return CloseDialog(node->Get<Popup>(), std::move(followUp)); }
};
ENGINE_REGISTER(ProbeDialog);

namespace {

class ScreenTest : public ScreenRootsTest {
protected:
    ScreenTest() {
        for (const std::string name : {"A", "B", "C"})
            WriteContent("UIPrefabs/" + name + ".json", R"({"UScreen": {}})");
        WriteContent("UIPrefabs/Pop.json", R"({"UScreen": {"panelType": "弹窗界面"}})");
        WriteContent("UIPrefabs/Once.json", R"({"UScreen": {"canReturn": false, "destoryOnLoad": true}})");
        WriteContent("UIPrefabs/ProbeDialog.json", R"({"extends": "Widgets/Dialog", "ProbeDialog": {}})");
    }

    void Open(std::initializer_list<std::string> names) {
        for (const std::string& name : names) manager->OpenPanel(name);
    }
    int Order(const std::string& path) const { return At(path)->Get<Canvas>()->sortingOrder; }
    int NormalTop() const { return manager->GetPanelRootsLayer(UPanelType::普通界面); }
};

TEST_F(ScreenTest, OpeningAgainReusesTheObjectAndBringsItToTheFront) {
    Open({"A", "B"});
    const Ref<Node> first = At("A");
    EXPECT_EQ(first->Size(), engine::Vec2(1280, 720));
    EXPECT_LT(Order("A"), Order("B"));

    Open({"A"});
    EXPECT_EQ(At("A"), first);
    EXPECT_EQ(manager->TopPanelName(), "A");
    EXPECT_GT(Order("A"), Order("B"));

    // Destroyed and opened again with no frame in between, so the manager must build a new object
    // and not pick up the dying one. `first` turns empty once the old one is gone.
    manager->HidePanel("A", true);
    Open({"A"});
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsShown("A"));
}

TEST_F(ScreenTest, BackKeyWalksTheStack) {
    Open({"A", "B", "Once", "Pop"});
    // Hidden but not destroyed, A keeps its place on the stack: it still counts as shown, and Back
    // returns to it after B. Once has `canReturn` false and drops out when hidden.
    manager->HidePanel("A", false);
    manager->HidePanel("Once", false);
    EXPECT_EQ(At("Pop")->Parent()->Name(), "_PopupRoot");
    EXPECT_TRUE(manager->IsPanelShown("A"));
    EXPECT_FALSE(manager->IsPanelShown("Once"));

    const int orderOfB = Order("B");
    Back();
    EXPECT_FALSE(IsShown("Pop"));
    EXPECT_EQ(Order("B"), orderOfB) << "closing a pop-up reopens nothing";
    Back();
    EXPECT_FALSE(IsShown("B"));
    EXPECT_TRUE(IsShown("A"));
    Back();
    Back();
    EXPECT_FALSE(manager->HasPanelShown());
}

TEST_F(ScreenTest, BackActionReplacesTheBackStepAndDiesWithItsScreen) {
    Open({"A"});
    int backs = 0;
    At("A")->Get<UScreen>()->specialBackFunction = [&] { ++backs; };
    Back();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(IsShown("A"));

    // With this flag set, Back does not run the screen's own action. The last expectation covers
    // this Back and the one on the rebuilt A, and neither may add to the count.
    manager->useOnCloseEvent = true;
    Back();
    manager->useOnCloseEvent = false;
    manager->HidePanel("A", true);
    Step();
    Open({"A"});
    Back();
    EXPECT_EQ(backs, 1);
}

TEST_F(ScreenTest, BadTemplatesAreLoggedAndOpenNothing) {
    WriteContent("UIPrefabs/Bare.json", "{}");
    Open({"Absent", "Bare"});
    EXPECT_FALSE(manager->HasPanelShown());
    EXPECT_EQ(At("UIScene/Canvas/_NormalRoot")->ChildCount(), 0);
    EXPECT_EQ(CountLogged("找不到预制体UIPrefabs/Absent,请检查路径或名称"), 1);
    EXPECT_EQ(CountLogged("Bare上没有面板脚本！"), 1);
    // Taken before Instance is asked below, so its message is not among these. Of the two logged
    // so far, one counts as a problem.
    EXPECT_EQ(TakeProblems().size(), 1u);

    EXPECT_FALSE(ProbeDialog::Instance());
    EXPECT_EQ(CountLogged("缺少实例ProbeDialog"), 1);
}

TEST_F(ScreenTest, SweepsStopWhereTheyShould) {
    Open({"A", "B", "C", "Once"});
    // Closes from the top down and stops at B, which stays open.
    manager->CleanUIPanel("B");
    EXPECT_EQ(manager->TopPanelName(), "B");
    EXPECT_FALSE(IsShown("C"));
    // No screen has this name, so the sweep runs on to the bottom one and leaves that open.
    manager->CleanUIPanel("Unknown");
    EXPECT_EQ(manager->GetCurrentOpenPanel(UPanelType::普通界面), "A");

    manager->DestroyAllPanel();
    Step();
    EXPECT_TRUE(Screens().empty());
    // The manager still hands out C although no screen is left open. Once, marked `destoryOnLoad`,
    // is gone from the scene.
    EXPECT_TRUE(manager->GetShownPanel("C"));
    EXPECT_FALSE(Find("Once"));
}

TEST_F(ScreenTest, OpeningLayersTwiceAndHidingUndoesOneShift) {
    WriteContent("UIPrefabs/Layered.json",
                 R"({"UScreen": {}, "Canvas": 0, "children": [{"name": "Front", "active": false, "Canvas": 5}]})");
    Open({"Layered"});
    // The first shift adds 1, taking 0 and 5 to 1 and 6. The second adds the top so far, 6, giving
    // 7 and 12. Front counts although it is inactive, so the root's top is 12.
    EXPECT_EQ(std::tuple(Order("Layered"), Order("Layered/Front"), NormalTop()), std::tuple(7, 12, 12));
    // Takes back the second shift of 6 and leaves the first, hence 1 and 6.
    manager->HidePanel("Layered", false);
    EXPECT_EQ(std::tuple(Order("Layered"), Order("Layered/Front"), NormalTop()), std::tuple(1, 6, 6));

    Open({"Layered", "A"});
    const int top = NormalTop();
    manager->HidePanel("Layered", false);
    EXPECT_EQ(NormalTop(), top) << "a screen below the top leaves the root's order alone";

    Open({"Pop"});
    EXPECT_GT(Order("Pop"), 10000);
}

TEST_F(ScreenTest, FixedChildLayerIsSetOnceAndThenShifted) {
    WriteContent("UIPrefabs/Fixed.json",
                 R"({"UScreen": {}, "children": [{"name": "Part", "UResetPanelChilrenLayer": 50}]})");
    Open({"Fixed"});
    Step();
    // The component removes itself after setting the layer. From then on the part moves with its
    // screen, so the gap between them has to survive another opening.
    EXPECT_FALSE(At("Fixed/Part")->Get<UResetPanelChilrenLayer>());
    const int gap = Order("Fixed/Part") - Order("Fixed");
    EXPECT_GT(gap, 0);
    Open({"A", "Fixed"});
    EXPECT_EQ(Order("Fixed/Part") - Order("Fixed"), gap);
}

TEST_F(ScreenTest, LabelsFollowALanguageChangeOnTheNextShowing) {
    WriteContent("Language/aa.txt", "greeting=Hello");
    WriteContent("Language/bb.txt", "greeting=Hallo");
    WriteContent("UIPrefabs/Words.json",
                 R"({"UScreen": {}, "children": [{"name": "Label", "Text": "", "ULanguageItem": "greeting"}]})");
    ULanguageManager::SetLanguage("aa");
    Open({"Words"});
    Step();
    ULanguageManager::SetLanguage("bb");
    // Kept and not destroyed, so it is the same label that has to take up the new language when
    // shown again.
    manager->HidePanel("Words", false);
    Open({"Words"});
    EXPECT_EQ(TextAt("Words/Label"), "Hallo");
}

TEST_F(ScreenTest, OnlyTheFirstCloseCountsAndItRunsOnRealTime) {
    const Ref<ProbeDialog> dialog = ProbeDialog::OpenSelf();
    engine::Time::SetScale(0.0f);
    // One entry for each follow-up, telling whether the dialog was still shown. A single false
    // means that it ran once, after the dialog had gone.
    std::vector<bool> shownAtFollowUp;
    const auto followUp = [&] { shownAtFollowUp.push_back(IsShown("ProbeDialog")); };
    EXPECT_TRUE(dialog->Close(followUp));
    Wait(0.2f);
    EXPECT_FALSE(dialog->Close(followUp));
    EXPECT_TRUE(IsShown("ProbeDialog"));

    Wait(1.0f);
    EXPECT_EQ(shownAtFollowUp, std::vector{false});
    EXPECT_FALSE(dialog);
}

TEST_F(ScreenTest, APendingCloseNeverTakesANewlyOpenedDialog) {
    int followUps = 0;
    // The dialog is opened again while this close is pending. The follow-up still runs, but the
    // reopened dialog must outlive it.
    ProbeDialog::OpenSelf()->Close([&] { ++followUps; });
    const Ref<ProbeDialog> reopened = ProbeDialog::OpenSelf();
    Wait(1.0f);
    EXPECT_EQ(followUps, 1);
    ASSERT_TRUE(reopened);

    reopened->Close([&] { ++followUps; });
    // Destroys the dialog before its close is done, so the close can neither run its follow-up nor
    // touch the dialog opened next.
    manager->HidePanel<ProbeDialog>(true);
    ProbeDialog::OpenSelf();
    Wait(1.0f);
    EXPECT_EQ(followUps, 1) << "a dialog destroyed from outside drops its follow-up";
    EXPECT_TRUE(IsShown("ProbeDialog"));
}

TEST_F(ScreenTest, SharedDialogReportsItsOpeningBlocksTapsAndClosesByItsButton) {
    WriteContent("UIPrefabs/Below.json",
                 R"({"UScreen": {}, "children": [{"name": "Btn", "pos": [-600, 0], "size": 50, "Button": {}}]})");
    Open({"Below"});
    int opened = 0;
    ProbeDialog::OpenSelf()->node->Get<Popup>()->Open([&] { ++opened; });
    Wait(1.0f);
    EXPECT_EQ(opened, 1);
    // The button is near the left edge of the screen, so whatever blocks it has to reach well
    // beyond the centre.
    EXPECT_FALSE(CanTap(At("Below/Btn")));

    Drive("tap ProbeDialog/CloseBtn\ngone ProbeDialog");
    EXPECT_TRUE(CanTap(At("Below/Btn")));
}

TEST_F(ScreenTest, ParticlesIgnoreTheTimeScaleOnlyOnRequest) {
    WriteContent("UIPrefabs/Plain.json", R"({"UScreen": {}, "children": [{"name": "Fx", "Particles": {"rate": 20}}]})");
    WriteContent("UIPrefabs/Lively.json",
                 R"({"extends": "UIPrefabs/Plain", "UScreen": {"needPraticleIgnoreTimeScale": true}})");
    engine::Time::SetScale(0.0f);
    Open({"Plain", "Lively"});
    Wait(0.5f);
    EXPECT_EQ(At("Plain/Fx")->Get<engine::Particles>()->Count(), 0);
    // 20 a second for half a real second makes 10, give or take one at a frame's edge. Plain has
    // the same particles without the flag and emits none at time scale 0.
    EXPECT_NEAR(At("Lively/Fx")->Get<engine::Particles>()->Count(), 10, 1);
}

}  // namespace

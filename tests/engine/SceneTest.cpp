/*
 * Exercises the scene layer: component life cycle, node lookup, routines and delays, events,
 * copying, templates, placement and scene loading. Most tests build nodes from JSON text, step
 * frames and then compare what a probe component wrote into a shared journal or what was logged as
 * a problem. Both the journal and the problems are emptied when taken, so a check covers what
 * happened since the last take. A test that needs a clean start therefore takes the journal once
 * and drops the result.
 */
#include <gmock/gmock.h>

#include "engine/core/Slots.h"
#include "engine/io/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Kept in a slot outside the scene, so lines can still be added and read once the component that
// wrote them is destroyed.
struct Journal {
    std::vector<std::string> lines;
};

// Leaves an empty list behind, so the next call returns just the newer steps.
std::vector<std::string> TakeJournal() {
    return std::exchange(Slot<Journal>().lines, {});
}

/// Writes its steps into the journal.
class Probe : public Component {
public:
    // A described type nested in a list, used to see that references and enums inside rows are
    // read, copied and reported like direct fields.
    struct Row {
        static void Describe(Type<Row>& type) { type.Field("target", &Row::target).Field("ease", &Row::ease); }
        Ref<Node> target;
        Ease ease = Ease::Linear;
    };

    static void Describe(Type<Probe>& type) {
        // The main field is what a bare value fills: "Probe": -1 sets number without naming it.
        type.MainField("number", &Probe::number).Field("other", &Probe::other).Field("rows", &Probe::rows);
        type.Field("hides", &Probe::hides).Field("onPoke", &Probe::onPoke).Handler("Add", &Probe::Add);
    }

    // Reads the node's name, so it needs a live node. Code that runs after the node is destroyed
    // writes to the slot directly.
    void Note(const std::string& step) { Slot<Journal>().lines.push_back(node->Name() + " " + step); }
    void Add(int amount) { number += amount; }
    void OnCreate() override {
        Note("create");
        // Hiding the node from within its own creation must keep OnEnable from running, which is
        // why Shy shows up in the journal with "create" alone.
        if (hides) node->SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Counts before its first wait, so starting it already adds one. It has no end of its own and
    // runs until it is stopped or its component goes.
    Routine Count(float seconds) {
        for (;;) {
            ++number;
            co_await Seconds(seconds);
        }
    }
    Routine DestroySelf() {
        // Waits until a test sets number above 0, which lets the test choose the frame of the
        // destruction.
        co_await Until([this] { return number > 0; });
        node->DestroyNow();
        // The node is gone here, but the routine has not reached a wait yet, so the component's
        // own members must still be readable.
        if (IsDoomed()) Slot<Journal>().lines.push_back("ran on to " + std::to_string(number));
        co_await NextFrame();
        // Must not be reached: the routine ends at the wait above. The line would give it away in
        // the journal.
        Slot<Journal>().lines.push_back("outlived its object");
    }
    Routine Fail() {
        co_await NextFrame();
        // Throws when other is null. The wait before it makes the failure happen inside a later
        // frame instead of in the StartRoutine call.
        other->Add(1);
    }
    Routine AwaitFailure() {
        // The exception passes from the awaited routine into this one, so the note below must not
        // appear.
        co_await Fail();
        Note("went on");
    }

    int number = 0;
    bool hides = false;
    Ref<Probe> other;
    std::vector<Row> rows;
    Event<int> onPoke;

private:
    void OnFrame() override {
        // Gives tests a frame step that fails on demand, by setting number below 0.
        if (number < 0) throw std::runtime_error("negative");
    }
};
ENGINE_REGISTER(Probe);

using SceneTest = EngineTest;

TEST_F(SceneTest, StepsRunDescendantsFirstAndDestructionWaitsForTheFrameEnd) {
    const Ref<Node> root = Build(R"({"name": "A", "Probe": {}, "children": [
        {"name": "B", "Probe": {}}, {"name": "Off", "active": false, "Probe": {}}, {"name": "Shy", "Probe": {"hides": true}}]})");
    // Children come before their parent, and a node is both created and enabled before the next
    // one's turn. Off is inactive from the start, so its component is not even created.
    EXPECT_THAT(TakeJournal(), ElementsAre("B create", "B enable", "Shy create", "A create", "A enable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("B first", "A first"));
    root->SetActive(false);
    root->SetActive(true);
    Step();
    // Showing the nodes again repeats enable but not the first-frame step.
    EXPECT_THAT(TakeJournal(), ElementsAre("B disable", "A disable", "B enable", "A enable"));

    // Destroy takes effect at the end of the frame. Until then the reference still counts as set,
    // but lookups already pass the node over, so the name finds the new node.
    root->Destroy();
    const Ref<Node> namesake = Node::Create("A");
    EXPECT_TRUE(root);
    EXPECT_EQ(Node::Find("A"), namesake);
    EXPECT_FALSE(World::FindOfType<Probe>());
    Step();
    // The whole tree is disabled before any of it is destroyed. Shy was not enabled and so only
    // gets "destroy"; Off was not created and writes nothing.
    EXPECT_THAT(TakeJournal(), ElementsAre("B disable", "A disable", "B destroy", "Shy destroy", "A destroy"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Name(), std::logic_error);
}

TEST_F(SceneTest, OnlyRelativePathsReachHiddenNodes) {
    const Ref<Node> root = Build(R"({"name": "A", "children": [
        {"name": "Twin", "active": false, "children": [{"name": "Leaf"}, {"name": "Only"}]},
        {"name": "Twin", "children": [{"name": "Leaf"}]}]})");
    // The first Twin is inactive, so the search takes the second, with a plain name as with a path
    // from the root. Only is active itself but sits below a hidden node and is not found either.
    // FindChild, starting from a known node, does reach it.
    EXPECT_EQ(Node::Find("Twin"), root->Child(1));
    EXPECT_EQ(Node::Find("/A/Twin/Leaf"), root->Child(1)->Child(0));
    EXPECT_FALSE(Node::Find("Only"));
    EXPECT_EQ(root->FindChild("Twin/Only"), root->Child(0)->Child(1));
}

TEST_F(SceneTest, AFailingStepOrRoutineIsLoggedAndTheFrameGoesOn) {
    // A refers to B, and B has number -1, so B's frame step throws.
    const Ref<Node> root = Build(R"({"name": "A", "Probe": {"other": "B"}, "children": [{"name": "B", "Probe": -1}]})");
    const Ref<Probe> probe = root->Get<Probe>();
    probe->StartRoutine(probe->Count(0.0f));
    Step();
    // One count came at the start and one in this frame, so the routine ran on although B failed
    // in the same frame. A wait of 0 seconds still lasts until the next frame.
    EXPECT_EQ(probe->number, 2);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("negative, in OnFrame of Probe on A/B")));

    // Destroying B empties A's reference and also ends B's own failures, which leaves the
    // routine's as the one problem to expect.
    probe->other->node->DestroyNow();
    TakeJournal();
    probe->StartRoutine(probe->AwaitFailure());
    Step(2);
    // Two routines are nested, but the failure is logged once.
    EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr("null reference"), HasSubstr("in routine of Probe on A"))));
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(SceneTest, TheThreeKindsOfDelayDifferInWhatStopsThem) {
    const Ref<Probe> probe = Node::Create("A")->Add<Probe>();
    int calls = 0, tweenCalls = 0;
    probe->StartRoutine(probe->Count(0.5f));
    // Counted from now, the calls are due at 0.5, 1, 1.25, 2 and 2.5 s. The waits below reach 1 s,
    // then 1.5 s hidden, then 2 s, which makes 2, 3 and 4 calls.
    for (const float seconds : {0.5f, 1.0f, 1.25f, 2.0f, 2.5f}) probe->CallLater(seconds, [&] { ++calls; });
    Wait(1.0f);
    // Counts fall at 0, 0.5 and 1 s.
    EXPECT_EQ(probe->number, 3);
    EXPECT_EQ(calls, 2);

    probe->node->SetActive(false);
    Wait(0.5f);
    probe->node->SetActive(true);
    Wait(0.5f);
    EXPECT_EQ(probe->number, 3) << "a routine stops for good";
    EXPECT_EQ(calls, 4) << "a delayed call goes on while hidden";

    Time::SetScale(0.0f);
    // With time at a standstill the component's own calls wait, but the tween's delay runs on: the
    // 0.5 s call comes during the wait. The 2 s call is lost because its owner is removed first,
    // as is the component's call due at 2.5 s.
    for (const float seconds : {0.5f, 2.0f}) Tween::DelayedCall(probe, seconds, [&] { ++tweenCalls; });
    Wait(1.0f);
    EXPECT_EQ(calls, 4);
    Time::SetScale(1.0f);
    probe->RemoveNow();
    Wait(2.0f);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(tweenCalls, 1);
}

TEST(Ticker, TakesEachStepInItsFrameAndAStallAsOneStep) {
    struct Case {
        int framesASecond;
        float step;
        int framesAStep;
    };
    // The cases give frames a second, the step in seconds and the frames a step must take, such as
    // 60 * 0.2 = 12. Frame times like 1/60 are not exact in float, so a plain sum could slip by a
    // frame over 1000 steps.
    for (const Case& c : {Case{60, 1.0f, 60}, {50, 1.0f, 50}, {144, 1.0f, 144}, {60, 0.2f, 12}, {30, 0.2f, 6}}) {
        SCOPED_TRACE(testing::Message() << c.framesASecond << " " << c.step);
        Ticker ticker;
        // Collects the frames where the answer was wrong either way, a missed tick as well as an
        // early one.
        std::vector<int> late;
        for (int frame = 1; frame <= 1000 * c.framesAStep; ++frame) {
            if (ticker.Tick(1.0f / static_cast<float>(c.framesASecond), c.step) != (frame % c.framesAStep == 0))
                late.push_back(frame);
        }
        EXPECT_THAT(late, IsEmpty());
    }

    Ticker ticker;
    // Thirty seconds at once give a single tick and leave nothing over, so the next tick needs a
    // full second again.
    EXPECT_TRUE(ticker.Tick(30.0f));
    EXPECT_FALSE(ticker.Tick(0.5f)) << "the rest of a stall is dropped";
    EXPECT_TRUE(ticker.Tick(0.5f));
    // Setting the ticker to a full step makes it due at once, even for a frame of no length. A
    // negative frame time gives no tick.
    ticker.Set(1.0f);
    EXPECT_TRUE(ticker.Tick(0.0f));
    EXPECT_FALSE(ticker.Tick(-1.0f));
}

TEST_F(SceneTest, ARoutineThatDestroysItsObjectRunsOnToItsNextWait) {
    const Ref<Probe> probe = Node::Create("A")->Add<Probe>();
    const Job job = probe->StartRoutine(probe->DestroySelf());
    // Number is still 0, so the routine is waiting in its Until and the job is running.
    Step(3);
    EXPECT_TRUE(job.IsRunning());
    TakeJournal();
    probe->number = 7;
    Step(3);
    // The destruction happens inside the DestroyNow call, so its two lines come before the
    // routine's own. The job handle can still be asked afterwards.
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "A destroy", "ran on to 7"));
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(SceneTest, ListenersRunBoundFirstOverASnapshotAndDieWithTheirOwner) {
    // The named raw-string delimiter is needed because Add(100) followed by a quote would end a
    // plain raw string.
    const Ref<Node> root = Build(R"json({"name": "A", "Probe": {"onPoke": ["Add", "Add(100)"]}})json");
    const Ref<Probe> probe = root->Get<Probe>();
    const Ref<Node> mortal = Node::Create("Mortal");
    std::vector<int> seen;
    // The first listener clears the event and destroys the owner of the second while the event is
    // being sent. The third must still run, since the round works from a snapshot, but the second
    // must not.
    probe->onPoke.Add(probe, [&](int) {
        seen.push_back(probe->number);
        probe->onPoke.Clear();
        mortal->DestroyNow();
    });
    probe->onPoke.Add(mortal, [&](int) { seen.push_back(-1); });
    probe->onPoke.Add(probe, [&](int value) { seen.push_back(value); });
    probe->onPoke.Invoke(5);
    probe->onPoke.Invoke(1);
    // The bound handlers run first: Add takes the sent 5 and the other its fixed 100, so the
    // listener sees 105.
    EXPECT_THAT(seen, ElementsAre(105, 5));
    // Clear removes what code added but not what the template bound, so the second round adds 1 +
    // 100 to 105.
    EXPECT_EQ(probe->number, 206);
}

TEST_F(SceneTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    const Ref<Node> root = Build(R"({"name": "Root", "Probe": {}, "children": [
        {"name": "A", "Probe": {"other": "..", "onPoke": "B:Add", "rows": [{"target": "B", "ease": "OutBack"}]},
         "children": [{"name": "B", "active": false, "Probe": {}}]}]})");
    // Changed after the build, so the copy has to take over the present value and not the one from
    // the template.
    root->At<Probe>("A/B")->number = 4;
    const Ref<Probe> copy = root->At("A")->Clone(root)->Get<Probe>();
    // Reaches the copied B, which goes from 4 to 5 although it is inactive. The original B stays
    // at 4, so the binding was moved to the copy along with the row's target.
    copy->onPoke.Invoke(1);
    EXPECT_EQ(copy->node->Name(), "A");
    EXPECT_EQ(copy->other, root->Get<Probe>());
    EXPECT_EQ(copy->rows.at(0).target, copy->node->At("B"));
    EXPECT_EQ(copy->rows.at(0).ease, Ease::OutBack);
    EXPECT_EQ(copy->node->At<Probe>("B")->number, 5);
    EXPECT_EQ(root->At<Probe>("A/B")->number, 4);
}

TEST_F(SceneTest, TemplatesExtendEmbedAndRepeat) {
    // "$n" stands for the parameter's value, while "${n}" is put into a longer text. The null
    // parameter leaves the reference empty unless the user of the template sets it.
    WriteContent("Base.json",
                 R"({"params": {"n": 1, "gone": null}, "size": [200, 100], "Probe": {"number": "$n", "other": "$gone"},
        "children": [{"name": "Panel", "margin": [10, 20, 30, 0], "children": [{"name": "Title${n}"}, {"name": "Extra"}]}]})");
    // Three layers meet here: the base, changes to nodes inside it through "at", and added
    // children. The repeated cells use the same base, with the list item as n; i counts from 1, so
    // Cell3 gets 6.
    const Ref<Node> root = Build(R"({"extends": "Base", "with": {"n": 7}, "Probe": {"other": "Cell3"},
        "at": {"Panel/Extra": {"remove": true}, "Panel": {"children": [{"name": "First", "index": 0}]}},
        "children": [{"name": "Cell${i}", "extends": "Base", "with": {"n": "$item"}, "repeat": [4, 5, 6],
                      "pos": [10, 0], "step": [50, -40], "columns": 2}]})");
    EXPECT_EQ(root->Get<Probe>()->number, 7);
    EXPECT_EQ(root->Get<Probe>()->other->number, 6);
    // With two columns, Cell2 lies one step to the right at 10 + 50 and Cell3 starts the second
    // row at y -40.
    EXPECT_EQ(root->At("Cell2")->AnchoredPosition(), Vec2(60, 0));
    EXPECT_EQ(root->At("Cell3")->AnchoredPosition(), Vec2(10, -40));
    const Ref<Node> panel = root->At("Panel");
    // Margins are left, top, right and bottom: 200 - 10 - 30 = 160 and 100 - 20 - 0 = 80. The
    // unequal margins shift the centre by (10 - 30) / 2 and (0 - 20) / 2.
    EXPECT_EQ(panel->Size(), Vec2(160, 80));
    EXPECT_EQ(panel->LocalPosition(), Vec3(-10, -10));
    ASSERT_EQ(panel->ChildCount(), 2);
    // Index 0 puts First ahead of the inherited title, and Extra has been removed.
    EXPECT_EQ(panel->Child(0)->Name() + panel->Child(1)->Name(), "FirstTitle7");
}

// The start builds the kept templates ahead, side by side. What it builds is what a screen would have built, and a
// mistake is logged where the template is then used, as it would have been.
TEST_F(SceneTest, TemplatesBuiltAheadAreBuiltAlikeAndTheirMistakesAreLoggedWhereTheyAreUsed) {
    WriteContent("Base.json", R"({"params": {"n": 1}, "Probe": {"number": "$n"},
        "children": [{"name": "Cell${i}", "repeat": 2, "children": [{"name": "Inner${n}"}]}]})");
    WriteContent("Good.json", R"({"extends": "Base", "with": {"n": 7}, "at": {"Cell2": {"index": 0}}})");
    WriteContent("Bad.json", R"({"children": [{"name": "Culprit", "extends": "Nowhere"}]})");
    // Bad is kept without complaint as well, since its unknown base does not matter until it is
    // used.
    for (const char* path : {"Base", "Good", "Bad"})
        ASSERT_FALSE(Blueprint::Keep(Blueprint::Read(Resources::Folders(), path)));
    Blueprint::Prepare();
    EXPECT_THAT(TakeProblems(), IsEmpty());

    const Ref<Node> good = Instantiate("Good");
    EXPECT_EQ(good->Get<Probe>()->number, 7);
    ASSERT_EQ(good->ChildCount(), 2);
    // The index moves Cell2 ahead of its sibling, so the change made through "at" must survive
    // being built ahead.
    EXPECT_EQ(good->Child(0)->Name() + good->Child(1)->Name(), "Cell2Cell1");
    EXPECT_TRUE(good->At("Cell1/Inner7"));
    EXPECT_THAT(TakeProblems(), IsEmpty());
    Instantiate("Bad");
    EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr("Bad.json"), HasSubstr("no template \"Nowhere\""))));
}

TEST_F(SceneTest, AMistakeInATemplateNamesItsFileAndNode) {
    // The first text is pasted into the Culprit node, and the second must appear in the one
    // message logged. Pair is repeated, so there are two nodes called Twin and a reference by that
    // name is ambiguous. The long number must be quoted with the digits as written.
    const std::pair<std::string, const char*> cases[] = {
        {R"("Probee": {})", "no component \"Probee\""},
        {R"("Probe": {"numbr": 1})", "no field \"numbr\""},
        {R"("Probe": {"number": 1.5})", "a whole number"},
        {R"("Probe": {"number": 12345678901234567890})", "a whole number, not 12345678901234567890"},
        {R"("Probe": {"onPoke": "Ad"})", "no handler \"Ad\""},
        {R"("Probe": {"other": "Nobody"})", "no node \"Nobody\""},
        {R"("Probe": {"rows": [{"target": "Twin"}]})", "could be"},
        {R"("Probe": {"rows": [{"ease": "Wobbly"}]})", "one of Linear"},
        {R"("postion": [1, 2])", "no key \"postion\""},
        {R"("extends": "Nowhere")", "no template \"Nowhere\""},
    };
    int number = 0;
    for (const auto& [keys, message] : cases) {
        const std::string file = "Broken" + std::to_string(++number);
        WriteContent(file + ".json", R"({"children": [{"name": "Pair", "repeat": 2, "children": [{"name": "Twin"}]},
                                                      {"name": "Culprit", )" +
                                         keys + "}]}");
        // Two pairs and Culprit: a mistake costs the faulty key but not the node or its siblings.
        EXPECT_EQ(Instantiate(file)->ChildCount(), 3);
        EXPECT_THAT(TakeProblems(),
                    ElementsAre(AllOf(HasSubstr(file + ".json"), HasSubstr("Culprit"), HasSubstr(message))));
    }
    // A template that extends itself has to end in a message instead of an endless descent.
    WriteContent("Loop.json", R"({"extends": "Loop"})");
    Instantiate("Loop");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("extends itself")));
}

TEST_F(SceneTest, PlacementGoesThroughAnchorsScalesAndTurns) {
    const Ref<Node> root = Build(R"({"anchor": "stretch", "children": [
        {"name": "Turned", "anchor": "top-left", "pos": [40, -60], "scale": 2, "rotation": 90, "children": [{"name": "A", "pos": [50, 0, -200]}]},
        {"name": "Flipped", "rotation": [0, 180, 0], "children": [{"name": "B", "pos": [100, 0]}]},
        {"name": "Flat", "scale": 0}]})");
    const Ref<Node> a = root->At("Turned/A");
    // The figures fit a root of 1280 by 720, whose corner is at (-640, 360). Turned lies at (-600,
    // 300); A's 50 is doubled and turned upward, giving (-600, 400). World units are a hundredth
    // of that.
    EXPECT_EQ(a->Position(), Vec3(-6, 4, -2));
    EXPECT_EQ(root->At("Flipped/B")->Position(), Vec3(-1, 0));

    // Keeping the world placement folds the old parent's scale and turn into the node's own
    // values.
    a->SetParent(root, Keep::World);
    EXPECT_EQ(a->LocalPosition(), Vec3(-600, 400, -200));
    EXPECT_EQ(a->LocalScale(), Vec3::All(2));
    EXPECT_NEAR(a->LocalRotation().z, 90.0f, 1e-3f);

    // A parent of scale 0 cannot be divided out. The position falls back to 0 and the scale stays
    // as it was, rather than becoming infinite or NaN.
    a->SetParent(root->At("Flat"), Keep::World);
    EXPECT_EQ(a->LocalPosition().XY(), Vec2());
    EXPECT_EQ(a->LocalScale(), Vec3::All(2));
    // The new parent is a descendant of root, so the move would close a circle.
    EXPECT_THROW(root->SetParent(a), std::logic_error);
}

TEST_F(SceneTest, ASceneLoadSparesKeptRootsAndCanBeHeld) {
    WriteContent("Scenes/0.json", R"({"children": [{"name": "Kept", "Probe": 1}, {"name": "Old"}]})");
    WriteContent("Scenes/1.json", R"({"children": [{"name": "New"}]})");
    // An unknown field is refused when the override is given, before any scene is loaded.
    EXPECT_THROW(Scenes::Override("Probe.numbr=3"), std::invalid_argument);
    // Has to come before the load: the scene file says 1 and the override replaces it while the
    // scene is built.
    Scenes::Override("Probe.number=3");
    Scenes::Load(0);
    EXPECT_EQ(World::FindOfType<Probe>()->number, 3);
    Node::Find("/Kept")->KeepAcrossScenes();

    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(1);
    // Set before the first step so that the load cannot complete. However many frames run,
    // progress then stays at 0.9 and the old scene remains.
    load->allowActivation = false;
    Step(20);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(Node::Find("Old"));
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    // The switch removes Old, but Kept survives because it was marked to stay before the load.
    EXPECT_TRUE(Node::Find("Kept") && Node::Find("New") && !Node::Find("Old"));
}

}  // namespace
}  // namespace engine

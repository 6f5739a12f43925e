/*
 * Checks tweens, sequences, the Tweener component and the Animator by stepping simulated time and
 * reading back where nodes end up. Two small components serve as probes: one is called by name
 * from animator events, the other is attached to an animator state. A shared JSON text describes
 * the animated node that both animator tests build. Since the expected figures follow from
 * durations and waits, changing a wait means working out the positions after it again.
 */
#include <gmock/gmock.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweener.h"
#include "engine/scene/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Records animator events. The cues are appended to one string, so a test sees their order as well
// as any that come twice or not at all.
class CueListener : public Component {
public:
    // The name given here is the one the event rows in the JSON text use to reach the method.
    static void Describe(Type<CueListener>& type) { type.Handler("Hear", &CueListener::Hear); }
    void Hear(const std::string& cue) { heard += cue; }
    std::string heard;
};
ENGINE_REGISTER(CueListener);

// Attached to the Hop state through its "behaviours" key; the test fetches it back from the
// animator by type.
class StateWatcher : public StateBehaviour {
public:
    void OnStateEnter(Animator&) override { ++entries; }
    // Keeps just the latest value, so after a wait it holds the time of the last update.
    void OnStateUpdate(Animator&, float normalizedTime) override { progress = normalizedTime; }
    int entries = 0;
    float progress = 0.0f;
};
ENGINE_REGISTER(StateWatcher);

class AnimationTest : public EngineTest {
protected:
    static float X(Ref<Node> node) { return node->AnchoredPosition().x; }
};

TEST(Ease, EveryEaseIsContinuousFromZeroToOne) {
    // The loop casts numbers to eases and stops before Ease::Step, so an ease placed after Step in
    // the enum would not be checked.
    for (int number = 0; number < static_cast<int>(Ease::Step); ++number) {
        // Starting from 0 makes the first comparison check that the ease begins near 0. After
        // that, two samples a thousandth apart may differ by at most 0.02.
        float before = 0.0f;
        for (int i = 0; i <= 1000; ++i) {
            const float value = Evaluate(static_cast<Ease>(number), static_cast<float>(i) / 1000.0f);
            ASSERT_NEAR(value, std::exchange(before, value), 0.02f) << "ease " << number << " at " << i;
        }
    }
    // The middle key is the peak: the curve must meet it exactly and fall right after it, without
    // overshooting. Past the last key at 3 the value stays at that key's 1.
    const Curve hill{{{0, 0}, {1, 4}, {3, 1}}};
    EXPECT_EQ(hill.Evaluate(1.0f), 4.0f);
    EXPECT_LT(hill.Evaluate(1.1f), 4.0f);
    EXPECT_EQ(hill.Evaluate(9.0f), 1.0f);
}

TEST_F(AnimationTest, ATweenReadsItsStartAfterTheDelayAndEndsExactly) {
    const Ref<Node> node = Node::Create("A");
    int completed = 0;
    // The node is hidden throughout, so this also shows that a tween runs on an inactive node.
    node->SetActive(false);
    const Tween tween = node->TweenAnchoredPositionX(0.1f, 1.0f).Delay(0.5f).OnComplete(node, [&] { ++completed; });
    Wait(0.25f);
    // The move happens a quarter second into the half-second delay. At 1.0 s the tween is half
    // done, and 1000.1 - 0.75 * 1000 = 250.1. Had the start been read when the tween was made, x
    // would be near 0.
    node->SetAnchoredPosition({1000.1f, 5.0f});
    Wait(0.75f);
    EXPECT_NEAR(X(node), 250.1f, 0.1f) << "out-quad is three quarters done at half time";
    Wait(0.5f);
    // Compared exactly, because adding up a start near 1000 and a difference can miss 0.1 in
    // float. The y set during the delay must be left alone.
    EXPECT_EQ(node->AnchoredPosition(), Vec2(0.1f, 5.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(AnimationTest, TweensEndQuietlyWithTheirTargetOrWhenKilled) {
    const Ref<Node> node = Node::Create("A"), doomed = Node::Create("B");
    int completed = 0;
    const auto count = [&] { ++completed; };
    // Target and callback owner are crossed on purpose. The first tween loses its target and the
    // second loses the owner of its callback, so neither may count, yet the second must still
    // bring its own target to scale 2.
    doomed->TweenScale(2.0f, 0.5f).OnComplete(node, count);
    node->TweenScale(2.0f, 0.5f).OnComplete(doomed, count);
    // The sequence belongs to the surviving node but holds a shake of the doomed one, so it has to
    // cope with a part whose target disappears midway.
    Tween::Sequence(node).Append(doomed->ShakeRotation(0.5f, {0, 0, 10}));
    Step(3);
    doomed->DestroyNow();
    Wait(1.0f);
    EXPECT_EQ(node->LocalScale(), Vec3::All(2.0f));
    EXPECT_EQ(completed, 0);

    // A plain kill leaves x where it is and skips the callback. Passing true finishes the tween
    // instead, so x is 10 and the callback has run once, with nothing more happening during the
    // wait.
    node->TweenAnchoredPositionX(10.0f, 1.0f).OnComplete(node, count);
    EXPECT_EQ(node->KillTweens(), 1);
    EXPECT_EQ(X(node), 0.0f);
    node->TweenAnchoredPositionX(10.0f, 1.0f).OnComplete(node, count);
    node->KillTweens(true);
    Wait(2.0f);
    EXPECT_EQ(X(node), 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationTest, SequencesPlayInOrderAndLoop) {
    for (const Loop loop : {Loop::Restart, Loop::Yoyo}) {
        const Ref<Node> node = Node::Create("A");
        int calls = 0;
        // One pass lasts 0.5 + 0.5 + 0.5 = 1.5 s, which is six samples. The joined scale tween
        // starts together with the second move, at 1.0 s, and adds no length.
        Tween::Sequence(node)
            .Append(node->TweenAnchoredPositionX(10.0f, 0.5f).Ease(Ease::Linear))
            .AppendCallback([&] { ++calls; })
            .AppendInterval(0.5f)
            .Append(node->TweenAnchoredPositionX(30.0f, 0.5f).Ease(Ease::Linear))
            .Join(node->TweenScale(2.0f, 0.25f))
            .Loops(2, loop);
        std::vector<int> path;
        for (int quarter = 0; quarter < 12; ++quarter) {
            Wait(0.25f);
            path.push_back(RoundToInt(X(node)));
        }
        // The sixth sample falls on the seam between passes. Restart already shows the new pass at
        // 0 there, while Yoyo shows the turning point 30 and then walks the same path back.
        if (loop == Loop::Restart) {
            EXPECT_THAT(path, ElementsAre(5, 10, 10, 10, 20, 0, 5, 10, 10, 10, 20, 30));
        } else {
            EXPECT_THAT(path, ElementsAre(5, 10, 10, 10, 20, 30, 20, 10, 10, 10, 5, 0));
        }
        // The backward pass of Yoyo does not run the callback, and it takes the scale back to 1.
        EXPECT_EQ(calls, loop == Loop::Restart ? 2 : 1);
        EXPECT_EQ(node->LocalScale().x, loop == Loop::Restart ? 2.0f : 1.0f);
    }
}

TEST_F(AnimationTest, ATweenerAlwaysPlaysFromTheRestPose) {
    const Ref<Node> node = Build(R"({"pos": [5, 0], "Tweener": {"property": "x", "shake": 20, "duration": 0.5}})");
    // Each restart interrupts a shake that is still under way. If the displaced x were taken as
    // the new base, the errors would add up and the final x would not be exactly 5.
    for (int tap = 0; tap < 5; ++tap) {
        node->Get<Tweener>()->Restart();
        Step(4);
        EXPECT_GT(X(node), 15.0f);
    }
    Wait(0.5f);
    EXPECT_EQ(X(node), 5.0f);
}

// Event rows hold a time, a handler name and its argument. The plus in "Body:+x" adds the track to
// the resting x, so Hop ends at 100 + 40 = 140. Hide names Idle as its next state, and the
// transition out of Idle waits for the value 2.
constexpr const char* Walker = R"({"CueListener": {}, "children": [{"name": "Body", "pos": [100, 0]}],
    "Animator": {"states": {
        "Idle": {"length": 1, "loop": true, "events": [[0, "Hear", "a"], [1, "Hear", "b"]]},
        "Hop": {"ease": "Linear", "tracks": {"Body:+x": [[0, 0], [1, 40]]}, "events": [[1, "Hear", "z"]], "behaviours": {"StateWatcher": {}}},
        "Hide": {"length": 0.5, "next": "Idle", "tracks": {"Body:active": false}}},
      "transitions": [{"from": ["Idle"], "to": "Hop", "when": 2}]}})";

TEST_F(AnimationTest, AnimatorEventsFireOnceEvenAcrossALongFrame) {
    const Ref<Node> node = Build(Walker);
    const Ref<Animator> animator = node->Get<Animator>();
    // The time adds up to 3.25 s. The first call gives "a" at 0, and reaching 1 s gives "b" and
    // then the "a" of the next round. The last call crosses 2 s and 3 s in one go and must still
    // deliver both pairs.
    for (const float seconds : {0.0f, 0.5f, 0.5f, 2.25f}) animator->Advance(seconds);
    EXPECT_EQ(std::exchange(node->Get<CueListener>()->heard, ""), "abababa");

    // Hop starts halfway, so two more seconds bring the normalized time to 2.5. It counts on past
    // 1 although the state does not loop, while "z" fires once and Body stays at the end of its
    // track.
    animator->Play("Hop", 0.5f);
    Wait(2.0f);
    EXPECT_EQ(node->Get<CueListener>()->heard, "z");
    EXPECT_TRUE(animator->IsIn("Hop"));
    EXPECT_EQ(X(node->At("Body")), 140.0f);
    const Ref<StateWatcher> watcher = animator->Behaviours<StateWatcher>().at(0);
    EXPECT_EQ(watcher->entries, 1);
    EXPECT_NEAR(watcher->progress, 2.5f, 1e-3f);
}

TEST_F(AnimationTest, AnimatorTransitionsActOnWritesAndActivationRestartsTheDefault) {
    const Ref<Node> node = Build(Walker), body = node->At("Body");
    const Ref<Animator> animator = node->Get<Animator>();
    animator->SetInteger("state", 2);
    Wait(1.0f);
    // Hide has no x track, so Body fades from 140 back to its resting 100 and is at 120 halfway
    // through. The active flag cannot be blended and has switched already.
    animator->CrossFade("Hide", 0.5f);
    Wait(0.25f);
    EXPECT_NEAR(X(body), 120.0f, 0.1f);
    EXPECT_FALSE(body->ActiveSelf());
    Wait(0.5f);
    EXPECT_TRUE(animator->IsIn("Idle")) << "the held value must not pull it back";
    EXPECT_TRUE(body->ActiveSelf());

    // Writing the same value again counts as a new write and sets off the transition. While the
    // animator is disabled it leaves Body at 7, and enabling it keeps Hop; hiding and showing the
    // node goes back to Idle.
    animator->SetInteger("state", 2);
    animator->SetEnabled(false);
    body->SetAnchoredPosition({7.0f, 0.0f});
    Wait(0.5f);
    EXPECT_EQ(X(body), 7.0f);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsIn("Hop"));
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_TRUE(animator->IsIn("Idle"));
}

}  // namespace
}  // namespace engine

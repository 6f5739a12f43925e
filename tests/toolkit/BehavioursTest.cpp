/*
 * Builds small trees from JSON, lets time run with Step or Wait, and compares the behaviours'
 * effect with values worked out by hand. Sixty steps make one second, which turns speeds into
 * expected positions, angles and offsets. The bundled content lies underneath, so materials can
 * use its textures. Messages that a behaviour logs are counted through CountLogged.
 */
#include "engine/ui/Particles.h"
#include "support/EngineTest.h"
#include "toolkit/behaviours/Motion.h"
#include "toolkit/behaviours/Rendering.h"

using engine::Node;
using engine::Ref;

namespace {

using BehavioursTest = ContentTest;

TEST_F(BehavioursTest, FollowerCopiesOnlyItsAxesAndReportsALostTarget) {
    const Ref<Node> root = Build(R"({"children": [{"name": "Leader", "pos": [100, 200], "rotation": 30},
        {"name": "Follower", "pos": [-50, 0], "KelvoFollow": {"target": "Leader", "isPosX": false}}]})");
    Step();
    // With isPosX off the follower keeps its own x of -50 and takes only the leader's y of 200;
    // the rotation is copied as well.
    EXPECT_NEAR(engine::Distance(root->At("Follower")->LocalPosition(), {-50, 200}), 0.0f, 0.01f);
    EXPECT_NEAR(root->At("Follower")->LocalRotation().z, 30.0f, 0.01f);
    root->At("Leader")->DestroyNow();
    Step();
    EXPECT_EQ(CountLogged("跟随目标为空"), 1);
}

TEST_F(BehavioursTest, MoversUseTheirOwnOrTheWorldsAxes) {
    const Ref<Node> own = Build(R"({"rotation": 90, "KelvoMonoMove": [1, 0]})");
    const Ref<Node> world = Build(R"({"rotation": 90, "KelvoMonoMove": {"moveSpeed": [1, 0], "moveSpace": 1}})");
    const Ref<Node> spinner = Build(R"({"KelvoMonoRotation": [0, 0, 45]})");
    Step(60);
    // One second at speed 1 along the node's own x axis, which the turn of 90 degrees points
    // upwards, ends at (0, 1). With moveSpace 1 the turn is ignored and the node ends at (1, 0).
    // The tolerance allows for a step more or less, about 0.017.
    EXPECT_NEAR(engine::Distance(own->Position(), {0, 1}), 0.0f, 0.02f);
    EXPECT_NEAR(engine::Distance(world->Position(), {1, 0}), 0.0f, 0.02f);
    EXPECT_NEAR(spinner->LocalRotation().z, 45.0f, 1.0f);
}

TEST_F(BehavioursTest, LifeIsRealTimeAndStartsAgainOnEachShowing) {
    // With game time standing still, only a life counted in real time can run out.
    engine::Time::SetScale(0.0f);
    const Ref<Node> doomed = Build(R"({"autoDestroy": 1})");
    const Ref<Node> hiding = Build(R"({"autoDestroy": {"life": 1, "isHide": true}})");
    // The second round shows that hiding resets the life: the node is visible again for 0.9
    // seconds and gone by 1.1.
    for (int showing = 0; showing < 2; ++showing) {
        hiding->SetActive(true);
        Wait(0.9f);
        EXPECT_TRUE(hiding->ActiveSelf());
        Wait(0.2f);
        EXPECT_FALSE(hiding->ActiveSelf());
    }
    EXPECT_FALSE(doomed);
}

TEST_F(BehavioursTest, ScrollingWrapsAndLeavesTheSharedMaterialAsItWas) {
    WriteContent("Water.json", R"({"texture": "coin1", "offset": [0.5, 0.25]})");
    const auto shared = engine::Material::Load("Water");
    const Ref<Node> scroller = Build(R"({"Quad": "Water", "KelvoUVAnim": [1, 0]})");
    const Ref<Node> copy = Build(R"({"Quad": "Water", "VarloUvAnimation": {"fScrollSpeedY": 2, "fTilingX": 3}})");
    Step(45);
    // 45 steps are 0.75 seconds: the start of 0.5 plus 0.75 gives 1.25, which wraps to 0.25. The y
    // offset has no speed and keeps its value exactly.
    EXPECT_NEAR(shared->mainTextureOffset.x, 0.25f, 0.02f);
    EXPECT_EQ(shared->mainTextureOffset.y, 0.25f);
    // This one scrolls a material of its own: 0.75 seconds at speed 2 give 1.5, without the 0.25
    // that the shared material starts from.
    EXPECT_NEAR(copy->Get<engine::Quad>()->SharedMaterial()->mainTextureOffset.y, 1.5f, 0.04f);

    scroller->DestroyNow();
    // The first scroller works on the shared material itself, so its end must put the old offset
    // back. The scale of 1 shows that the other node's tiling of 3 never reached it.
    EXPECT_EQ(shared->mainTextureOffset, engine::Vec2(0.5f, 0.25f));
    EXPECT_EQ(shared->mainTextureScale.x, 1.0f);
}

TEST_F(BehavioursTest, QueueAndOrderReachEveryOwnRenderer) {
    const Ref<Node> node = Build(R"({"Quad": {"materials": [{}, {}]}, "Trail": {"materials": [{}]},
                                     "KelvoRenderQueue": 3100, "KelvoSortingOrder": {}})");
    Build(R"({"KelvoRenderQueue": {}})");
    Step();
    const Materials materials = node->Get<KelvoRenderQueue>()->GetMaterial();
    // Two materials of the quad and one of the trail. The count is asserted first, because the
    // loop below would pass on an empty list.
    ASSERT_EQ(materials.size(), 3u);
    for (const auto& material : materials) EXPECT_EQ(material->renderQueue, 3100);
    EXPECT_EQ(node->Get<engine::Trail>()->sortingOrder, 200);
    EXPECT_EQ(CountLogged("当前对象找不到 渲染对象"), 1);
}

TEST_F(BehavioursTest, TrailIsCutOnlyAfterAShortHiding) {
    Wait(2.0f);
    const Ref<Node> node = Build(R"({"Trail": {"time": 1}, "TrailRendererClear": {}})");
    // Answers the trail's time right after the node is shown again, before a step can change it:
    // 0.01 means cut, 1 means left alone.
    const auto lengthAfterHiding = [&](float seconds) {
        node->SetActive(false);
        Wait(seconds);
        node->SetActive(true);
        return node->Get<engine::Trail>()->time;
    };
    EXPECT_EQ(lengthAfterHiding(0.5f), 0.01f);
    // The node is hidden while its time is still cut to 0.01, so the long hiding must bring back
    // the original 1 and not keep the short value.
    EXPECT_EQ(lengthAfterHiding(1.5f), 1.0f) << "hidden in the middle of a cut";
    EXPECT_EQ(lengthAfterHiding(0.5f), 0.01f);
    // A cut lasts only a few frames; after three steps the trail has its full time again.
    Step(3);
    EXPECT_EQ(node->Get<engine::Trail>()->time, 1.0f);
}

TEST_F(BehavioursTest, WalkerVisitsItsGoalsInALoop) {
    const Ref<Node> walker = Build(R"({"children": [{"name": "East", "pos": [100, 0]}, {"name": "Home"},
        {"name": "Walker", "TestPlayerControl": {"voList": [{"time": 1, "trans": "East"}, {"time": 2, "trans": "Home"}]}}]})")
                                 ->At("Walker");
    // The waits add up to 0.5, 1.5 and 3.25 seconds. The way east takes one second and the way
    // home two: halfway east is 50, a quarter of the way home is 75, and 0.25 seconds into the
    // second round is 25.
    for (const auto& [seconds, x] : {std::pair{0.5f, 50.0f}, {1.0f, 75.0f}, {1.75f, 25.0f}}) {
        Wait(seconds);
        EXPECT_NEAR(walker->AnchoredPosition().x, x, 5.0f);
    }
}

TEST_F(BehavioursTest, AWatcherFacesTheCameraUnlessItHasATarget) {
    const Ref<Node> root = Build(R"({"children": [{"name": "Camera", "pos": [300, 0], "Camera": {}},
        {"name": "Mark", "pos": [0, 0, -50]}, {"name": "A", "KelvoLookAt": {}}, {"name": "B", "KelvoLookAt": "Mark"}]})");
    Step();
    // Facing is read from the node's z axis: A turns towards the camera at x 300, while B turns
    // towards the mark at z -50 and ignores the camera.
    EXPECT_NEAR(root->At("A")->TransformDirection({0, 0, 1}).x, 1.0f, 0.001f);
    EXPECT_NEAR(root->At("B")->TransformDirection({0, 0, 1}).z, -1.0f, 0.001f);
}

TEST_F(BehavioursTest, APoseShowsInTheFrameItIsAskedFor) {
    const Ref<Node> node = Build(R"({"KelvoAnimator": {"anim": "Slide", "time": 0.25}, "Animator": {"states": {
        "Idle": {}, "Slide": {"ease": "Linear", "tracks": {"x": [[0, 0], [2, 100]]}}}}})");
    node->Get<KelvoAnimator>()->PlayAnim();
    // No step runs in between, so PlayAnim itself must apply the pose. The time is a share of the
    // length: 0.25 of two seconds is 0.5 seconds, where x is 25.
    EXPECT_EQ(node->AnchoredPosition().x, 25.0f);
}

}  // namespace

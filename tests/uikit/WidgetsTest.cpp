/*
 * Checks the reusable parts of the interface: sprite and material loading, text with pictures,
 * flying coins, the countdown, and several small animations. The tests build a node from JSON,
 * start the component, and sample sprites, sizes, scales or states at chosen moments. Most waits
 * are placed between two expected changes, so that a frame more or less does not matter. Where a
 * loader is tested, the content files it reads are written first.
 */
#include "data/progress/PlayerDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaterialRenderer.h"
#include "support/ScreenRootsTest.h"
#include "uikit/CoinFly.h"
#include "uikit/CountDownTime.h"
#include "uikit/LoadMaterialManager.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/MyRichText.h"
#include "uikit/PlayerAnim.h"
#include "uikit/ScaleAnim.h"

using engine::Image;
using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

using WidgetsTest = ScreenRootsTest;

TEST_F(WidgetsTest, SpritesAreFoundThroughTheIndex) {
    // The flat list holds each set's name followed by its sprites: A with a0 and wide, then B with
    // tall. A sprite is requested by its own name, and the index tells which folder it is in.
    WriteContent("LoadSprite/SpriteIndex.json",
                 R"({"groupList": [3, 3, 5], "dataList": ["A", "a0", "wide", "B", "tall"]})");
    WriteContent("LoadSprite/A.json", R"({"sprList": ["a0", "wide"]})");
    WriteContent("LoadSprite/B.json", R"({"sprList": ["tall"]})");
    WriteContent("LoadSprite/A/wide.svg", R"(<svg width="200" height="100"/>)");
    WriteContent("LoadSprite/B/tall.svg", R"(<svg width="100" height="200"/>)");
    const Ref<Image> image = Build(R"({"name": "Pic", "size": 10, "Image": {}})")->Get<Image>();

    LoadSpriteManager::LoadSpriteSetWidth(image, "wide", false, true, 50.0f);
    // The picture is 200 by 100, so a width of 50 brings the height to 25.
    EXPECT_EQ(image->node->Size(), Vec2(50, 25));
    LoadSpriteManager::LoadSpriteByName(image, "tall", true);
    EXPECT_EQ(image->node->Size(), Vec2(100, 200));

    LoadSpriteManager::LoadSpriteByName(image, "", false);
    EXPECT_TRUE(image->GetSprite());
    EXPECT_EQ(CountLogged("需要加载的Sprite名称错误：IMG: Pic"), 1);
    // B does occur in the index, but as the name of a set. The image loses its sprite and keeps
    // its former size.
    LoadSpriteManager::LoadSpriteSetWidth(image, "B", false, true, 50.0f);
    EXPECT_FALSE(image->GetSprite()) << "a set's name is no sprite";
    EXPECT_EQ(image->node->Size(), Vec2(100, 200));
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(WidgetsTest, MaterialCoversTheCanvas) {
    WriteContent("LoadMaterial/sky.json", R"({"texture": "coin1"})");
    const Ref<Node> quad = Build(R"({"scale": [1, 1, 7], "Quad": {}})");
    LoadMaterialManager::SetMaterialByName(quad, "sky", false);
    // Width and height take on the canvas size, while the depth of 7 is left alone.
    EXPECT_EQ(quad->LocalScale(), engine::Vec3(1280, 720, 7));

    LoadMaterialManager::SetMaterialByName(quad, "sea");
    EXPECT_EQ(CountLogged("该路径下加载不到材质球：LoadMaterial/sea"), 1);
    // A material that cannot be found leaves the previous one in place.
    EXPECT_EQ(quad->Get<engine::Quad>()->SharedMaterial(), engine::Material::Load("LoadMaterial/sky"));
    TakeProblems();
}

TEST_F(WidgetsTest, RichTextPlacesPooledPicturesOnItsTags) {
    const Ref<MyRichText> label =
        MyRichText::CreateAndReplaceRichText(Build(R"({"size": [800, 100], "Text": {}})")->Get<engine::Text>());
    const Ref<Node> node = label->node;
    // The first tag names no picture. It still takes up room in the layout, so the two pictures
    // belong to placeholders 1 and 2, not 0 and 1.
    label->SetText(
        "买 <quad size=10 width=1/> <color=#ff0000>a</color><quad emoji=coin1 size=40 width=1.5 downOffset=6/>"
        " b <quad emoji=diamond size=30 width=1 downOffset=-2/>");
    Step();
    ASSERT_EQ(node->ChildCount(), 2);
    // The width is a factor of the size: 40 times 1.5 gives 60.
    EXPECT_EQ(node->Child(0)->Size(), Vec2(60, 40));
    // The offset is added to the y of the placeholder's centre, with its sign: 6 here and -2 for
    // the next picture.
    EXPECT_EQ(node->Child(0)->LocalPosition().XY(), label->Layout().placeholders.at(1).Center() + Vec2(0, 6));
    EXPECT_EQ(node->Child(1)->LocalPosition().XY(), label->Layout().placeholders.at(2).Center() + Vec2(0, -2));
    // The three glyphs are 买, a and b; spaces and tags yield none.
    EXPECT_EQ(label->Layout().glyphs.size(), 3u);
    // A copy of the label takes its pictures along and must not create a second set.
    EXPECT_EQ(node->Clone()->ChildCount(), 2);

    label->SetText("<quad emoji=ticket size=20 width=1 downOffset=0/>");
    Step();
    EXPECT_EQ(node->Child(0)->Get<Image>()->GetSprite().Name(), "ticket");
    // With one tag left, the first picture is reused with another sprite and the second is
    // switched off but kept for later.
    EXPECT_FALSE(node->Child(1)->ActiveSelf());
}

TEST_F(WidgetsTest, CoinsFlyOneAfterAnotherAndReportTheLastArrival) {
    const Ref<Node> root = Build(R"({"CoinFly": {}, "children": [{"name": "Coin${i}", "repeat": 3},
        {"name": "Spark", "active": false}, {"name": "Purse", "pos": [400, 300]}]})");
    const CoinFly::Nodes coins{root->Child(0), root->Child(1), root->Child(2)};
    const Ref<CoinFly> flight = root->Get<CoinFly>();
    flight->InitCoinFlyData(coins, {{1, 0}, {2, 0}, {3, 0}}, {root->At("Spark")});

    int ends = 0;
    // The second run shows that a flight can be repeated. A coin switches itself off on arrival,
    // so the coins are switched on again first.
    for (int run = 1; run <= 2; ++run) {
        for (const Ref<Node>& coin : coins) coin->SetActive(true);
        flight->StartCoinFly(root->At("Purse"), [&] { ++ends; });
        ASSERT_TRUE(WaitUntil([&] { return !coins[1]->ActiveSelf(); }, 2.0f));
        // The middle coin has arrived but the last one has not, so this run's callback must still
        // be outstanding.
        EXPECT_EQ(ends, run - 1);
        Wait(1.0f);
        EXPECT_EQ(ends, run);
        // The coin is back at its own start position, ready for the next flight.
        EXPECT_EQ(coins[2]->LocalPosition(), engine::Vec3(3, 0));
    }
    EXPECT_TRUE(root->At("Spark")->ActiveSelf());
}

TEST_F(WidgetsTest, CountdownShowsEveryNumberFullSizeAndEndsOnce) {
    const Ref<Node> node = Build(R"({"active": false, "Image": {}, "CountDownTime": {}})");
    int ends = 0;
    node->Get<CountDownTime>()->SetCountDownTime(3, 2.0f, [&] { ++ends; });
    for (const std::string number : {"3", "2", "1"}) {
        // Each number must follow the previous one within 1.1 s, in falling order.
        ASSERT_TRUE(WaitUntil([&] { return node->Get<Image>()->GetSprite().Name() == number; }, 1.1f));
        Step();
        // The full size is 2.0, and one step after a number appears it may have lost no more than
        // a tenth of that.
        EXPECT_GT(node->LocalScale().x, 1.8f) << number;
    }
    // Long enough for a second callback to show up, if there were one.
    Wait(3.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(WidgetsTest, FlipBookRunsWhileTheGameIsStopped) {
    // With a scale of 0 game time stands still, so the frames must advance by real time.
    engine::Time::SetScale(0.0f);
    const Ref<Image> image = Build(R"({"Image": "coin1", "SpriteFrameAnim": ["1", "2", "3"]})")->Get<Image>();
    Wait(0.1f);
    // The image keeps its own sprite for one interval, then runs through the list and starts over.
    // Samples at 0.1, 0.31, 0.52, 0.73 and 0.94 s each fall inside a different interval of about
    // 0.2 s.
    for (const char* name : {"coin1", "1", "2", "3", "1"}) {
        EXPECT_EQ(image->GetSprite().Name(), name);
        Wait(0.21f);
    }
}

TEST_F(WidgetsTest, PulseReturnsToTheFirstScaleAndShakeHoldsWhileHidden) {
    const Ref<Node> node = Build(R"({"scale": 0.5, "ScaleAnim": {}, "ButtonShakeCmpt": {}})");
    node->Get<ScaleAnim>()->SetTranScaleAnim(engine::Vec3::All(2.0f), 0.2f);
    // The scale nears its peak of 2.0 after 0.2 s and is back at exactly 0.5 after 0.53 s.
    Wait(0.2f);
    EXPECT_GT(node->LocalScale().x, 1.7f);
    Wait(0.33f);
    EXPECT_EQ(node->LocalScale().x, 0.5f);

    node->SetActive(false);
    const engine::Vec3 held = node->LocalRotation();
    Wait(5.0f);
    // The node must have been hidden in the middle of a shake; with a rotation of zero, the next
    // check would prove nothing.
    EXPECT_NE(held, engine::Vec3());
    EXPECT_EQ(node->LocalRotation(), held);
    node->SetActive(true);
    Wait(1.1f);
    EXPECT_EQ(node->LocalRotation(), engine::Vec3()) << "the shake went on, and has ended by now";
}

TEST_F(WidgetsTest, PlaylistSkipsUsedUpEntriesAndShowsEachStatesParts) {
    const Ref<Node> model = Build(R"({
        "Animator": {"states": {"A": {"length": 1, "behaviours": {"PlayerStateMachine": "A"}},
                                "B": {"length": 1, "behaviours": {"PlayerStateMachine": "B"}}}},
        "PlayerAnimCtrl": {"anim": ".", "animList": [{"animName": "A", "waitTime": 1},
                                                     {"animName": "B", "waitTime": 1, "playCount": 1}]},
        "PlayerAnimBone": {"allBoneTranList": ["Pan"],
                           "animBoneList": [{"animName": "A"}, {"animName": "B", "showTranList": ["Pan"]}]},
        "children": [{"name": "Pan"}]})");
    const Ref<engine::Animator> animator = model->Get<engine::Animator>();
    // Shifts the samples to the middle of each one-second state.
    Wait(0.5f);
    // B may play once and is skipped after that, while A has no limit and repeats. Pan is visible
    // only during B, because A's entry does not list it.
    for (const std::string state : {"A", "B", "A", "A", "A"}) {
        EXPECT_EQ(animator->CurrentState(), state);
        EXPECT_EQ(model->At("Pan")->ActiveSelf(), state == "B");
        Wait(1.0f);
    }

    // The flag is shared by the whole process, so the loop ends with false and leaves it cleared.
    for (const bool frozen : {true, false}) {
        PlayerDataManager::isInGuide() = frozen;
        Step();
        EXPECT_EQ(animator->speed, frozen ? 0.0f : 1.0f);
    }
}

}  // namespace

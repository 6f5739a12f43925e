// The bundled tutorial under a player who does not do as told.

#include <random>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/records/UDataGuide.h"
#include "drive/Guidance.h"
#include "engine/base/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "guidance/GuideLayout.h"
#include "guidance/NoticeGuide.h"
#include "guidance/OptionalGuideUI.h"
#include "support/GameTest.h"
#include "uikit/KeepInSight.h"

namespace {

using engine::Format;

/// Where a player stands when a lesson begins, and the saved step once it has been learnt.
struct Lesson {
    int levelsWon, savedBefore, savedAfter;
    bool inLevel;
};

constexpr Lesson kServing{0, 0, 15, false}, kCombining{1, 15, 23, true}, kAlbum{2, 23, 31, false},
    kCombos{2, 31, 42, true}, kUpgrading{4, 42, 60, false}, kCooks{6, 60, 80, false}, kBurning{9, 80, 101, true};

struct Moment {
    Lesson lesson;
    int step;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << "step " << moment.step;
}

std::vector<Moment> EveryStep() {
    const std::pair<Lesson, std::vector<int>> chains[] = {{kServing, {1, 2, 10, 11, 12, 13, 14, 15}},
                                                          {kCombining, {20, 21, 22, 23}},
                                                          {kAlbum, {30, 31}},
                                                          {kCombos, {40, 41, 42}},
                                                          {kUpgrading, {50, 60}},
                                                          {kCooks, {70, 80, 81}},
                                                          {kBurning, {100, 101}}};
    std::vector<Moment> moments;
    for (const auto& [lesson, steps] : chains) {
        for (const int step : steps) moments.push_back({lesson, step});
    }
    return moments;
}

class TutorialTest : public GameTest {
protected:
    /// Starts the game just before the lesson, and follows it until `step` waits for its tap.
    void Reach(const Lesson& lesson, int step) {
        options.game.overrides.push_back(Format("LoadingGameUI.levelOpen={0}", lesson.levelsWon));
        Drive(Format("save guideStep {0}\ninclude common/map.drive", lesson.savedBefore));
        if (lesson.inLevel) Drive("include common/next-level.drive");
        drive::FollowGuidance(*this, step);
    }

    /// From wherever the player is, the next level can be won, and the lesson counts as learnt by then.
    void ExpectAWayOn(const Lesson& lesson) {
        Drive(Format("campaign {0}", lesson.levelsWon + 1));
        EXPECT_GE(PlayerDataManager::GetGuideStep(), lesson.savedAfter);
        EXPECT_FALSE(PlayerDataManager::isInGuide());
        EXPECT_EQ(CountLogged("路径查找失败"), 0);
    }

    void TapAnyButton() {
        const auto buttons = engine::Ui::Tappable();
        if (!buttons.empty()) Click(engine::Ui::CentreOf(*buttons[random() % buttons.size()]));
    }

    std::mt19937 random{1};
};

class TutorialStepTest : public TutorialTest, public testing::WithParamInterface<Moment> {};

struct Drawn {
    std::string name;
    engine::Rect rect;
};

bool Covers(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 2.0f;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

engine::Rect CanvasRect(const engine::Node& node) {
    engine::Rect local = node.LocalRect();
    const engine::Ref<engine::Text> text = node.Get<engine::Text>();
    // A label without a size of its own is as large as its text, around its pivot.
    if (text && (local.width <= 0 || local.height <= 0)) {
        const engine::Vec2 extent = text->Layout().extent;
        local = {-extent.x / 2, -extent.y / 2, extent.x, extent.y};
    }
    return node.LocalToCanvas().Bounds(local);
}

/// What is drawn at or below the node, picture by picture and label by label.
void CollectDrawn(const engine::Ref<engine::Node>& node, std::vector<Drawn>& drawn) {
    if (!node || !node->ActiveInHierarchy()) return;
    const engine::Ref<engine::Text> text = node->Get<engine::Text>();
    if (node->Get<engine::Image>() || (text && !text->GetText().empty())) {
        drawn.push_back({drive::Session::PathOf(*node), CanvasRect(*node)});
    }
    for (const engine::Ref<engine::Node>& child : node->Children()) CollectDrawn(child, drawn);
}

/// Every order bubble on show, and the same bubble at each of the other seats, since a guest sits where chance puts
/// it.
std::vector<Drawn> OrdersAtEverySeat(const drive::Session& game) {
    engine::Ref<engine::Node> orders = game.Find("GameUI/NPCFoodGroup");
    if (!orders) orders = game.Find("NoticeGuide/Lifted/NPCFoodGroup");
    std::vector<Drawn> drawn;
    if (!orders || !orders->ActiveInHierarchy()) return drawn;
    std::vector<engine::Ref<engine::Node>> seats;
    for (const engine::Ref<engine::Node>& child : orders->Children()) {
        if (child->Name().starts_with("FoodGroup")) seats.push_back(child);
    }
    for (const engine::Ref<engine::Node>& shown : seats) {
        if (!shown->ActiveInHierarchy()) continue;
        for (const engine::Ref<engine::Node>& seat : seats) {
            engine::Rect rect = CanvasRect(*shown);
            rect.x += seat->LocalToCanvas().origin.x - shown->LocalToCanvas().origin.x;
            drawn.push_back({"the order at " + seat->Name(), rect});
        }
    }
    return drawn;
}

TEST_P(TutorialStepTest, SurvivesARestartOnTheNextDay) {
    Reach(GetParam().lesson, GetParam().step);
    Restart(86400);
    ExpectAWayOn(GetParam().lesson);
}

TEST_P(TutorialStepTest, SurvivesStrayInput) {
    Reach(GetParam().lesson, GetParam().step);
    SetFocus(false);
    SetFocus(true);
    Back();
    for (int taps = 0; taps < 20 && NoticeGuide::HasInstance(); ++taps) {
        TapAnyButton();
        Step(static_cast<int>(random() % 10));
    }
    ExpectAWayOn(GetParam().lesson);
}

INSTANTIATE_TEST_SUITE_P(Bundled, TutorialStepTest, testing::ValuesIn(EveryStep()));

class TutorialLookTest : public TutorialTest, public testing::WithParamInterface<std::tuple<Moment, std::string>> {};

// The guide and its bubble stay clear of what the step lifts and of the guests' orders.
TEST_P(TutorialLookTest, TheGuideCoversNeitherTheLiftedElementsNorAnOrder) {
    const auto& [moment, language] = GetParam();
    options.game.language = language;
    Reach(moment.lesson, moment.step);
    std::vector<Drawn> guide, subjects = OrdersAtEverySeat(*this);
    for (const char* part : {"NoticeGuide/Guide", "NoticeGuide/Bubble", "NoticeGuide/Picture"})
        CollectDrawn(At(part), guide);
    CollectDrawn(At("NoticeGuide/Lifted"), subjects);
    ASSERT_FALSE(guide.empty());
    for (const Drawn& part : guide) {
        for (const Drawn& subject : subjects) {
            EXPECT_FALSE(Covers(part.rect, subject.rect)) << part.name << " covers " << subject.name;
        }
    }
}

// What is drawn at or below a control is a button that a player sees, unless that control takes taps across the
// whole screen, as a backdrop does. The kitchen's stations take taps on bare rectangles beside their pictures.
bool IsButton(const engine::DrawList::Shown& shown) {
    const engine::Ref<engine::Control> control = shown.node->GetInParents<engine::Control>();
    if (!control) return false;
    const engine::Rect whole = CanvasRect(*control->node);
    return whole.width < engine::CanvasWidth || whole.height < engine::CanvasHeight;
}

// The guide, its bubble and its picture stand whole on the screen, and leave in sight every button, word, number,
// picture kept in sight (as the goal's stars) and cook's or guest's face of the screen that the step explains and of
// what lies over it; and the bubble's tail points at her.
TEST_P(TutorialLookTest, TheGuideStandsWholeOnScreenAndCoversNoButtonWordNorFaceBeneath) {
    const auto& [moment, language] = GetParam();
    options.game.language = language;
    Reach(moment.lesson, moment.step);
    ASSERT_TRUE(NoticeGuide::HasInstance() && NoticeGuide::Instance()->DisplayedStep());
    const auto overlay = NoticeGuide::Instance();
    const UDataGuide& row = *overlay->DisplayedStep();
    const engine::Ref<engine::Node> screen = Find(row.selectTran.substr(0, row.selectTran.find('/')));
    ASSERT_TRUE(screen);
    std::vector<Drawn> guide;
    for (const char* part : {"NoticeGuide/Guide", "NoticeGuide/Bubble", "NoticeGuide/Picture"})
        CollectDrawn(At(part), guide);
    ASSERT_FALSE(guide.empty());
    const engine::Rect canvas{-engine::CanvasWidth / 2, -engine::CanvasHeight / 2, engine::CanvasWidth,
                              engine::CanvasHeight};
    for (const Drawn& part : guide) {
        const engine::Rect inside = engine::Overlap(part.rect, canvas);
        EXPECT_TRUE(inside.width >= part.rect.width - 0.5f && inside.height >= part.rect.height - 0.5f)
            << part.name << " at " << part.rect.x << ", " << part.rect.y << ", " << part.rect.width << " x "
            << part.rect.height << " leaves the screen";
    }

    const auto within = [](const engine::Node* node, const engine::Node& root) { return node && node->IsUnder(root); };
    std::vector<Drawn> beneath;
    bool reached = false;
    for (const engine::DrawList::Shown& shown : engine::DrawList::Collect().Showing()) {
        reached = reached || within(shown.node, *screen);
        if (reached && !within(shown.node, *overlay->node) &&
            (shown.words || shown.node->Name() == "Face" || IsButton(shown) ||
             shown.node->GetInParents<KeepInSight>())) {
            beneath.push_back({drive::Session::PathOf(*shown.node), shown.rect});
        }
    }
    ASSERT_FALSE(beneath.empty());
    for (const Drawn& part : guide) {
        for (const Drawn& subject : beneath) {
            EXPECT_FALSE(Covers(part.rect, subject.rect))
                << part.name << " at " << part.rect.x << ", " << part.rect.y << " covers " << subject.name << " at "
                << subject.rect.x << ", " << subject.rect.y << ", " << subject.rect.width << " x "
                << subject.rect.height;
        }
    }

    // The bubble's tail shows while she does, and points at her: followed on from its tip, it soon reaches her.
    std::vector<Drawn> her;
    CollectDrawn(At("NoticeGuide/Guide"), her);
    const engine::Ref<engine::Node> tail = At("NoticeGuide/Bubble/Tail");
    EXPECT_EQ(tail->ActiveInHierarchy(), !her.empty() && At("NoticeGuide/Bubble")->ActiveInHierarchy());
    if (her.empty() || !tail->ActiveInHierarchy()) return;
    std::vector<engine::Rect> parts;
    for (const Drawn& part : her) parts.push_back(part.rect);
    const engine::Rect whole = GuideLayout::Around(parts);
    // Unturned, the tail points down.
    const engine::Rect own = tail->LocalRect();
    const engine::Vec2 base = tail->LocalToCanvas().Apply(own.Center());
    const engine::Vec2 tip = tail->LocalToCanvas().Apply({own.Center().x, own.y});
    const engine::Vec2 along = (tip - base) / (tip - base).Length();
    constexpr float kReach = 110.0f, kNear = 16.0f;
    bool reaches = false;
    for (float way = 0.0f; way <= kReach && !reaches; way += 2.0f) {
        const engine::Vec2 point = tip + along * way;
        reaches = point.x > whole.x - kNear && point.x < whole.Max().x + kNear && point.y > whole.y - kNear &&
                  point.y < whole.Max().y + kNear;
    }
    EXPECT_TRUE(reaches) << "the tail at " << tip.x << ", " << tip.y << " points " << along.x << ", " << along.y
                         << " past the guide at " << whole.x << ", " << whole.y << ", " << whole.width << " x "
                         << whole.height;
}

INSTANTIATE_TEST_SUITE_P(Bundled, TutorialLookTest,
                         testing::Combine(testing::ValuesIn(EveryStep()),
                                          testing::Values(std::string("en"), std::string("zh_Hans"))));

// The only time in a lesson when the overlay is down and the whole level takes taps.
TEST_F(TutorialTest, TheKitchenMayBeUsedOrLeftWhileThePattyCooks) {
    const auto startPatty = [&] {
        drive::FollowGuidance(*this, 12);
        drive::TapGuidance(*this);
    };
    Reach(kServing, 1);
    startPatty();
    Drive(
        "back\nwait 20\nabsent NoticeGuide\ntap PauseWindows/QuitBtn\ntap ConfirmUI/NormalBtn\nuntil MenuUI\ngone "
        "LoadingUI");
    Drive("include common/next-level.drive");

    // A second bun, a second patty whose timer ends during the next step, and a try at clearing the first plate.
    startPatty();
    Drive("tap GameUI/10001/ClickBtn\ntap GameUI/10004/ClickBtn\ntap GameUI/10008/ClickBtn");
    const engine::Vec2 plate = engine::Ui::CentreOf(*At("GameUI/10002/Num_1/ClickBtn"));
    Click(plate);
    Click(plate);
    Drive("follow 13\nwait 10");
    ExpectAWayOn(kServing);
}

TEST_F(TutorialTest, ALostFirstLevelTeachesItsLessonAgain) {
    Reach(kServing, 15);
    Drive(R"(follow
             play 0
             tap UseItemUI/DeclineBtn
             saved guideStep 2
             tap WinUI/RetryBtn
             follow 10)");
    ExpectAWayOn(kServing);
}

// The map asks for the upgrade lesson at every visit until it is learnt, so it has to work on any tab.
TEST_F(TutorialTest, TheUpgradeLessonEndsForAPlayerWhoHasUpgradedAlready) {
    Reach(kUpgrading, 50);
    for (const UDataStuff* station : DataManagerFood::GetStuffDataListByType(1, 1)) {
        PlayerDataManager::SetStuffLv(station->id, station->levelMax);
    }
    Drive("give 2 1000\nfollow 60\nfollow\nabsent OptionalGuideUI");
    ExpectAWayOn(kUpgrading);
}

TEST_F(TutorialTest, TheUpgradeFingerKeepsToItsTabAndGoesWithItsScreen) {
    Reach(kUpgrading, 60);
    Drive(R"(follow
             tap LevelUp/Tabs/10005/TitleButton
             absent OptionalGuideUI/Finger
             tap LevelUp/Tabs/10001/TitleButton
             present OptionalGuideUI/Finger
             tap LevelUp/CloseBtn
             absent OptionalGuideUI
             tap MenuUI/NextArrow/../Level
             tap LevelInfoUI/UpgradeBtn
             until LevelUp)");
    OptionalGuideUI::Show(1);
    Drive("tap LevelUp/CloseBtn\nabsent OptionalGuideUI");
}

}  // namespace

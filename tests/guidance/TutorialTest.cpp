// The bundled tutorial under a player who does not do as told.

#include <random>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerNPC.h"
#include "data/records/UDataGuide.h"
#include "data/records/UDataNPC.h"
#include "drive/Guidance.h"
#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "engine/ui/Control.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "guidance/GuideLayout.h"
#include "guidance/NoticeGuide.h"
#include "guidance/OptionalGuideUI.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/customers/NPCVO.h"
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

/// What a seat shows in the level's `group` (under `path`) as the children named `prefix` and a number, wherever it is
/// on show, and the same at each of the other seats, since a guest sits where chance puts it: its order and the coins
/// it leaves.
std::vector<Drawn> AtEverySeat(const drive::Session& game, const std::string& path, const std::string& prefix) {
    engine::Ref<engine::Node> group = game.Find("GameUI/NPCFoodGroup" + path);
    if (!group) group = game.Find("NoticeGuide/Lifted/NPCFoodGroup" + path);
    std::vector<Drawn> drawn;
    if (!group || !group->ActiveInHierarchy()) return drawn;
    std::vector<engine::Ref<engine::Node>> seats;
    for (const engine::Ref<engine::Node>& child : group->Children()) {
        if (child->Name().starts_with(prefix)) seats.push_back(child);
    }
    for (const engine::Ref<engine::Node>& shown : seats) {
        std::vector<Drawn> parts;
        CollectDrawn(shown, parts);
        if (parts.empty()) continue;
        std::vector<engine::Rect> rects;
        for (const Drawn& part : parts) rects.push_back(part.rect);
        for (const engine::Ref<engine::Node>& seat : seats) {
            engine::Rect rect = GuideLayout::Around(rects);
            rect.x += seat->LocalToCanvas().origin.x - shown->LocalToCanvas().origin.x;
            drawn.push_back({"what " + shown->Name() + " shows, at " + seat->Name(), rect});
        }
    }
    return drawn;
}

/// The faces of guests at every seat, since a guest sits where chance puts it, and guests come and go while a step
/// waits: of every guest on show, as it is drawn now, moved to each seat, and of a guest of each kind that the level
/// seats, standing at each seat.
std::vector<Drawn> FacesAtEverySeat(const drive::Session& game) {
    const engine::Ref<engine::Node> guests = game.Find("GameUI/3D/NPCGroup");
    std::vector<Drawn> drawn;
    if (!guests) return drawn;
    const auto faces = [&](const engine::Node& under) {
        std::vector<engine::DrawList::Shown> found;
        for (const engine::DrawList::Shown& shown : engine::DrawList::Collect().Showing()) {
            if (shown.node->Name() == "Face" && shown.node->IsUnder(under)) found.push_back(shown);
        }
        return found;
    };
    const auto moved = [](const engine::DrawList::Shown& face, engine::Vec2 by, int seat) {
        const engine::Rect rect{face.rect.x + by.x, face.rect.y + by.y, face.rect.width, face.rect.height};
        return Drawn{Format("the face of {0} at seat {1}", drive::Session::PathOf(*face.node), seat + 1), rect};
    };
    const GameUI& level = *GameUI::Instance();
    const auto& seats = level.npcMgr->GetAllNpcVO();
    for (const engine::DrawList::Shown& face : faces(*guests)) {
        const engine::Node* seat = face.node;
        while (seat->Parent().Get() != guests.Get()) seat = seat->Parent().Get();
        for (const auto& other : seats) {
            drawn.push_back(moved(face, other->SeatedToCanvas().origin - seat->LocalToCanvas().origin, other->ind));
        }
    }
    const std::optional<engine::Affine> toGuests = guests->LocalToCanvas().Inverse();
    for (const int kind : level.levelMgr->GetNpcLib()) {
        for (const auto& seat : seats) {
            const engine::Ref<engine::Node> guest =
                engine::Instantiate("NPC/" + DataManagerNPC::GetNPC(kind)->prefab, guests);
            const engine::Vec2 away = seat->SeatedToCanvas().origin - guest->LocalToCanvas().origin;
            const engine::Vec2 by = toGuests->ApplyToVector(away);
            guest->SetLocalPosition(guest->LocalPosition() + engine::Vec3(by.x, by.y, 0.0f));
            for (const engine::DrawList::Shown& face : faces(*guest)) drawn.push_back(moved(face, {}, seat->ind));
            guest->DestroyNow();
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

/// What the guide, her bubble and her picture draw.
std::vector<Drawn> Guide(const drive::Session& game) {
    std::vector<Drawn> guide;
    for (const char* part : {"NoticeGuide/Guide", "NoticeGuide/Bubble", "NoticeGuide/Picture"})
        CollectDrawn(game.At(part), guide);
    return guide;
}

void ExpectNoneCovers(const std::vector<Drawn>& guide, const std::vector<Drawn>& subjects) {
    ASSERT_FALSE(guide.empty());
    for (const Drawn& part : guide) {
        for (const Drawn& subject : subjects) {
            EXPECT_FALSE(Covers(part.rect, subject.rect))
                << part.name << " at " << part.rect.x << ", " << part.rect.y << " covers " << subject.name << " at "
                << subject.rect.x << ", " << subject.rect.y << ", " << subject.rect.width << " x "
                << subject.rect.height;
        }
    }
}

// The guide and its bubble stay clear of what the step lifts, and of the guests' orders, faces and coins at every seat.
TEST_P(TutorialLookTest, TheGuideCoversNeitherTheLiftedElementsNorAGuestAtAnySeat) {
    const auto& [moment, language] = GetParam();
    options.game.language = language;
    Reach(moment.lesson, moment.step);
    std::vector<Drawn> subjects = AtEverySeat(*this, "", "FoodGroup"), faces = FacesAtEverySeat(*this),
                       coins = AtEverySeat(*this, "/NpcGoldParent", "Gold");
    if (Find("GameUI")) {
        ASSERT_FALSE(faces.empty());
    }
    for (const std::vector<Drawn>* more : {&faces, &coins}) subjects.insert(subjects.end(), more->begin(), more->end());
    CollectDrawn(At("NoticeGuide/Lifted"), subjects);
    ExpectNoneCovers(Guide(*this), subjects);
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
    const std::vector<Drawn> guide = Guide(*this);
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
    // Nor does her bubble hide her face.
    std::vector<Drawn> bubble;
    CollectDrawn(At("NoticeGuide/Bubble"), bubble);
    for (const Drawn& part : her) {
        if (!part.name.ends_with("/Face")) continue;
        // The tail points at her, and its tip may touch her.
        for (const Drawn& words : bubble) {
            EXPECT_TRUE(words.name.ends_with("/Tail") || !Covers(words.rect, part.rect))
                << words.name << " covers her face";
        }
    }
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

/// A step and a place of its bubble and guide, as its row once had them, over the guests in the middle seats.
struct OverTheGuests {
    Moment moment;
    std::string rowNow, rowThen;
};

void PrintTo(const OverTheGuests& row, std::ostream* out) {
    *out << "step " << row.moment.step;
}

class TutorialRowTest : public TutorialTest, public testing::WithParamInterface<OverTheGuests> {};

// Wherever a row puts them, the guide and her bubble keep off the face of a guest at any seat, and not only at the
// seats taken as the step shows: guests come and go while it waits.
TEST_P(TutorialRowTest, TheGuideKeepsOffTheGuestsFacesAtEverySeatWhereverTheRowPutsHer) {
    const OverTheGuests& row = GetParam();
    WriteContent({"CFG/UDataGuide.json", row.rowNow, row.rowThen});
    Reach(row.moment.lesson, row.moment.step);
    const std::vector<Drawn> faces = FacesAtEverySeat(*this);
    ASSERT_FALSE(faces.empty());
    ExpectNoneCovers(Guide(*this), faces);
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, TutorialRowTest,
    testing::Values(OverTheGuests{{kServing, 13},
                                  R"("describPos": "-254;-130;0", "modelName": "Tansy", "modelPos": "-567;-300;0")",
                                  R"("describPos": "-85;6;0", "modelName": "Tansy", "modelPos": "-420;-202;0")"},
                    OverTheGuests{{kCombining, 23},
                                  R"("describPos": "550;-143;0", "modelName": "Tansy", "modelPos": "210;-265;0")",
                                  R"("describPos": "110;110;0", "modelName": "Tansy", "modelPos": "-225;-5;0")"}));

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

// The bundled tutorial under a player who does not do as told.

#include <random>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "drive/Guidance.h"
#include "engine/base/Strings.h"
#include "engine/ui/Ui.h"
#include "guidance/NoticeGuide.h"
#include "guidance/OptionalGuideUI.h"
#include "support/GameTest.h"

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

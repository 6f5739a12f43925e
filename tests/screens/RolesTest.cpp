/*
 * Checks how experience settles into skill levels, how RoleUI and RolePushUI show, sell and award
 * cooks and levels, and how both read damaged saves. Some tests call SkillProgress directly,
 * others run scripts through Drive, in which "save" writes a raw value under a key and "saved"
 * checks one. Saved values outlive a pass of a loop, so a pass that needs a certain start writes
 * it first. The final test plays the models and skill banners of all cooks.
 */
#include <limits>
#include <tuple>

#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerRole.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/SDKManager.h"
#include "screens/EconomyTest.h"
#include "screens/roles/RolePushUI.h"
#include "screens/roles/RoleUI.h"
#include "screens/roles/SkillProgress.h"
#include "uikit/MonitorAnimEvent.h"

namespace {

using RolesTest = EconomyTest;

TEST_F(RolesTest, SettlingTurnsThePoolIntoLevels) {
    const UDataSkill& skill = *DataManagerRole::FindSkillDataById(2000);
    // Each step goes on from the one before; the skill needs 100, 200 and 300.
    struct Step {
        int pool, gained, level, leftover, poolLeft;
    };
    // 60 is short of 100 and is kept as leftover. 60 + 240 pays for 100 and 200, which gives level
    // 3 with nothing over. 950 pays the last 300 and keeps 650. At level 4 nothing more is taken,
    // so the 70 stay in the pool.
    for (const Step& step :
         {Step{60, 0, 1, 60, 0}, Step{240, 2, 3, 0, 0}, Step{950, 1, 4, 650, 0}, Step{70, 0, 4, 650, 70}}) {
        DataManager::setCount(CurrentType::EXP, step.pool);
        EXPECT_EQ(SkillProgress(skill).SettlePool(), step.gained) << step.pool;
        // A second object reads the state anew, which shows that SettlePool saved its result and
        // did not just change its own fields.
        const SkillProgress saved(skill);
        EXPECT_EQ(saved.Level(), step.level) << step.pool;
        EXPECT_EQ(saved.Leftover(), step.leftover) << step.pool;
        EXPECT_EQ(DataManager::getCount(CurrentType::EXP), step.poolLeft) << step.pool;
    }
}

TEST_F(RolesTest, PacksWaitForTheBarAndPagingDropsItsRun) {
    const auto bar = [this] { return At("RoleUI/Skill/Bar/Fill")->Get<engine::Image>()->Fill(); };
    DataManager::setCount(CurrentType::Diamond, 100);
    DataManager::setCount(1001, 1);
    RoleUI::ShowUI();
    EXPECT_EQ(TextAt("RoleUI/Skill/Effect"), "Quick.\nFrom 6.");

    Tap("RoleUI/DiamondLevelBtn");
    // This is halfway through the bar's run, so the second pack is refused and only 10 of the 100
    // diamonds are spent.
    Wait(0.3f);
    Press("RoleUI", "OnDiamondLevelUpClick");
    EXPECT_EQ(Diamonds(), 90) << "two levels keep the bar busy for 0.6 s";

    // Paging in the middle of the run has to end it. The wait goes past the time when the run
    // would have finished, and neither its fill nor its LevelUp sign may appear on the next cook.
    Press("RoleUI", "OnRightChangeClilck");
    Wait(1);
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_FALSE(IsShown("RoleUI/Skill/LevelUp"));

    Tap("RoleUI/DiamondLevelBtn");
    Wait(1);
    EXPECT_EQ(Diamonds(), 80);
    // The pack ends 50 points into a level that takes 300.
    EXPECT_FLOAT_EQ(bar(), 50.0f / 300);
    EXPECT_TRUE(IsShown("RoleUI/Skill/LevelUp"));
}

TEST_F(RolesTest, ACarriedCookThatIsNotInTheTableGivesWayToTheFirst) {
    // None of these ids is in the table, whether above, below or negative. Each is read as 1000,
    // and RoleUI opens on that cook with no BuyBtn.
    for (const char* saved : {"1009", "-5", "999"}) {
        SCOPED_TRACE(saved);
        Drive(std::string("save LinUp ") + saved);
        EXPECT_EQ(PlayerDataManager::GetLinUpHero(), 1000);
        RoleUI::ShowUI();
        Drive("wait 0.5\nexpect RoleUI/Name/Title Ollie\nabsent RoleUI/BuyBtn\nback\ngone RoleUI\nuntil MenuUI");
    }
}

TEST_F(RolesTest, ASavedSkillLevelOutsideItsTableShowsAndCountsAsTheNearest) {
    const UDataSkill& skill = *DataManagerRole::FindSkillDataById(2000);
    // The numbers below rest on these two table values: the top level is 4, and the uses a day are
    // the level plus 1. A saved 9 therefore reads as level 4 with 5 uses, and -5 as level 1 with
    // 2.
    ASSERT_EQ(std::pair(skill.maxLevel, skill.initTime), std::pair(4, 1));
    for (const auto& [saved, level] : {std::pair{"9", 4}, {"2147483647", 4}, {"-5", 1}, {"-2147483648", 1}, {"3", 3}}) {
        SCOPED_TRACE(saved);
        Drive(std::string("save DataManagerL2000 ") + saved);
        RoleUI::ShowUI();
        Drive("wait 0.5");
        EXPECT_EQ(TextAt("RoleUI/Skill/Level"), "Lv. " + std::to_string(level));
        EXPECT_EQ(TextAt("RoleUI/Skill/Uses"), "Uses a day: " + std::to_string(level + 1));
        EXPECT_EQ(IsShown("RoleUI/Skill/Mastered"), level == 4);
        EXPECT_EQ(PlayerDataManager::GetSkillUsesLeft(skill), level + 1);
        EXPECT_EQ(DataManager::getPayParam(skill, UDealPayReason::升级, 1), level + 1);
        Drive("back\ngone RoleUI");
    }
    // Experience saved at the ends of an int settles without passing them, and below none is none.
    for (const auto& [saved, level, leftover] :
         {std::tuple{std::numeric_limits<int>::max(), 4, std::numeric_limits<int>::max() - 600},
          {std::numeric_limits<int>::min(), 1, 60}}) {
        // Both passes start from level 1 with 60 in the pool. The highest int stays at the highest
        // when 60 is added, then pays 100 + 200 + 300 = 600 for level 4. The lowest counts as 0,
        // so 60 remain at level 1.
        DataManager::setLevel(skill, 1);
        PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::SkillLevelUpExp, skill.id, saved);
        DataManager::setCount(CurrentType::EXP, 60);
        SkillProgress(skill).SettlePool();
        EXPECT_EQ(std::pair(SkillProgress(skill).Level(), SkillProgress(skill).Leftover()), std::pair(level, leftover));
    }
    // Level 3 gives 4 uses a day, the 4 in the check below.
    Drive("save DataManagerL2000 3");
    // Uses of today, saved as fewer than none, give no more than the day's.
    for (const int used : {-5, std::numeric_limits<int>::min(), 2, std::numeric_limits<int>::max()}) {
        PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::SkillUseTimes, skill.id, used);
        // The inner max is needed in the check itself: 4 minus the lowest int would overflow. For
        // -5 the result is 4, for 2 it is 2, and for the highest int it is 0.
        EXPECT_EQ(PlayerDataManager::GetSkillUsesLeft(skill), std::max(0, 4 - std::max(0, used))) << used;
    }
}

TEST_F(RolesTest, AVideoOnTheHighestSavedCountOfVideosHiresTheCook) {
    Drive("save RoleWatchTimes 2147483647");
    RoleUI::ShowUI();
    // One more than the saved count would not fit an int, yet the video still has to complete the
    // hire. RoleUI then sets the count back to 0.
    Drive(R"(wait 0.5
             tap RoleUI/LeftBtn
             tap RoleUI/LeftBtn
             tap RoleUI/VideoHireBtn
             include common/watch-video.drive
             tap RoleDisPlayUI/ConfirmBtn
             item 1002 1
             saved RoleWatchTimes 0)");
}

// Fewer than none, from a damaged save, are none: neither screen asks for more videos than the cook takes, and the
// next video counts as the first.
TEST_F(RolesTest, VideosSavedAsFewerThanNoneCountAsNone) {
    for (const char* saved : {"-5", "-2147483648"}) {
        SCOPED_TRACE(saved);
        Drive(std::string("save RoleWatchTimes ") + saved);
        RoleUI::ShowUI();
        Drive(R"(wait 0.5
                 tap RoleUI/LeftBtn
                 tap RoleUI/LeftBtn)");
        EXPECT_THAT(At("RoleUI/VideoHireBtn/Text")->Get<engine::Text>()->GetText(), testing::StartsWith("Watch 3 "));
        Drive("tap RoleUI/VideoHireBtn\ninclude common/watch-video.drive\nsaved RoleWatchTimes 1\ntap RoleUI/BackBtn");

        // The first half left the count at 1, so the damaged value is written again for the other
        // screen.
        Drive(std::string("save RoleWatchTimes ") + saved);
        ASSERT_TRUE(RolePushUI::Show(VideoType::NORMAL_看视频获取铁帽冈, DataManagerRole::ROLE_TMG));
        Drive(R"(expect RolePushUI/VideosLeft 3
                 tap RolePushUI/WatchBtn
                 include common/watch-video.drive
                 saved RoleWatchTimes 1
                 expect RolePushUI/VideosLeft 2
                 tap RolePushUI/CloseBtn
                 gone RolePushUI)");
    }
    // The highest count goes no further with another video, and the cook is hired.
    Drive("save RoleWatchTimes 2147483647");
    ASSERT_TRUE(RolePushUI::Show(VideoType::NORMAL_看视频获取铁帽冈, DataManagerRole::ROLE_TMG));
    // Unlike the hire through RoleUI, this one leaves the count at its highest value.
    Drive(R"(tap RolePushUI/WatchBtn
             include common/watch-video.drive
             saved RoleWatchTimes 2147483647
             item 1002 1)");
}

TEST_F(RolesTest, EveryCookHasWorkingModelsAndASkillAnimationThatEndsOnce) {
    for (const UDataRole* role : DataManagerRole::GetAllRoleList()) {
        engine::Instantiate("Players/" + role->roleModel)->Get<engine::Animator>()->Play("胜利动作");
        engine::Instantiate("Players/Game/" + role->roleModel);

        const std::string id = engine::ToText(role->id);
        const engine::Ref<engine::Node> banner = engine::Instantiate("UIPrefabs/GameSkill/" + id, At("LoginUI"));
        int ends = 0;
        // The callback refers to a local of this pass, so the wait must outlast the animation.
        // Those 12 seconds also give a second, unwanted end the time to be counted.
        banner->Get<MonitorAnimEvent>()->InitEvent([&] { ++ends; });
        banner->Get<engine::Animator>()->CrossFade(id, 0.1f);
        Wait(12);
        EXPECT_EQ(ends, 1) << role->name;
        // Once the animation is over, the banner must not cover the button of the screen it was
        // hung on.
        EXPECT_TRUE(CanTap(At("LoginUI/StartBtn"))) << role->name;
    }
}

}  // namespace

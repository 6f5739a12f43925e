/*
 * Drives the pre-level dialog the way a player does and checks what a start costs and carries:
 * stamina, cook, skill and, for the endless level, tickets. SetUp brings the game to the map with
 * known progress and stamina, Open shows the dialog, and Drive runs scripted taps and checks, one
 * step to a line. Counts are set directly before a start and compared after it, so a charge taken
 * twice, too early or for a refused start shows up as a wrong number.
 */
#include <limits>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/progress/PowerTimeManager.h"
#include "data/queries/DataManagerRole.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/LevelInfoUI.h"
#include "support/GameTest.h"

namespace {

constexpr int kLevel = 15;
constexpr int kEndless = 801;
constexpr int kOtter = 1000, kBadger = 1001, kOtterSkill = 2000;

class LevelInfoTest : public GameTest {
protected:
    void SetUp() override {
        options.game.contentFolders.push_back(DINER_SOURCE_DIR "/tests/fixtures/no-tutorial");
        // The level is set between the two scripts, so that the map is entered with that progress
        // already made.
        Drive("save guideStep 999\ninclude common/title.drive");
        PlayerDataManager::SetChapterLevel(1, kLevel);
        Drive("include common/map.drive");
        PlayerDataManager::SetGamePower(20);
        // A whole refill period lies ahead, so that no point comes in while a test compares
        // Power() with an exact number.
        PowerTimeManager::instance()->SetStartTime(PlayerDataManager::recoverTime);
    }

    void Open(int level = kLevel) {
        LevelInfoUI::Show(1, level, [this] { ++closes; });
        // Start is refused while the dialog is still opening, so the tests wait that out before
        // they tap.
        Wait(0.5f);
    }

    // Clicks at once, where the node is now, to catch a button while the dialog is opening or
    // closing.
    void ClickNow(const std::string& path) { Click(engine::Ui::CentreOf(*At(path))); }
    // With 99 uses on record the skill counts as spent, and Start offers to sell it through
    // BuyTipsUI.
    void UseUpSkill() { Prefs().SetStringPlayerPrefVal(PlayerPrefKey::SkillUseTimes, kOtterSkill, 99); }

    static PlayerPrefManager& Prefs() { return PlayerPrefManager::Instance(); }
    static int Cost(int level = kLevel) { return DataManagerLevel::GetLevelForId(1, level)->powerCost; }
    static int Power() { return PlayerDataManager::GetGamePower(); }
    static int Tickets() { return DataManager::getCount(CurrentType::challenge); }
    // Null when the level was started without a skill.
    static const UDataSkill* Carried() { return LevelInfoManager::Instance().SkillData(); }

    // Runs of the callback given to Show: a start leaves it at 0, closing the dialog adds one.
    int closes = 0;
};

TEST_F(LevelInfoTest, ShowsTheStarsAndSpendsStaminaOnce) {
    PlayerDataManager::SetPassLevelStar(*DataManagerLevel::GetLevelForId(1, kLevel), 2);
    // Just enough for one start, so a second charge could not be paid and would bring up BuyUI.
    PlayerDataManager::SetGamePower(Cost());
    Open();
    EXPECT_EQ(At("LevelInfoUI/Star2")->Get<engine::Image>()->GetSprite().Name(), "roleui_bigstar");
    EXPECT_EQ(At("LevelInfoUI/Star3")->Get<engine::Image>()->GetSprite().Name(), "roleui_bigstar1");

    Drive("tap LevelInfoUI/StartBtn\ntap LevelInfoUI/StartBtn\nback\nabsent BuyUI\nuntil GameUI");
    EXPECT_EQ(Power(), 0);
    EXPECT_FALSE(PlayerDataManager::GetUsePowerTime().empty());
    EXPECT_EQ(Carried(), DataManagerRole::FindSkillDataById(kOtterSkill));
    EXPECT_EQ(closes, 0);
}

TEST_F(LevelInfoTest, StaminaIsCheckedBeforeTheCookAndUnlimitedStaminaIsFree) {
    // One point short, and with an unowned cook in view: BuyUI has to come up here, not the offer
    // to sell the cook.
    PlayerDataManager::SetGamePower(Cost() - 1);
    Open();
    Drive("tap LevelInfoUI/RightBtn\ntap LevelInfoUI/StartBtn\nuntil BuyUI\ntap BuyUI/CloseBtn\ngone BuyUI");
    EXPECT_EQ(PlayerDataManager::GetLinUpHero(), kOtter) << "looking at an unowned cook does not line it up";

    // Unlimited stamina needs both a start time and a length. With it the same tap gets past the
    // stamina check and on to the cook, and the points stay at Cost() - 1.
    Prefs().SavePlayerprefStringVal(PlayerPrefKey::InfinitePowerStarTime, PlayerDataManager::NowText());
    DataManager::setCount(CurrentType::PowerTime, 60);
    DataManager::setCount(CurrentType::Diamond, 5000);
    Drive(
        "tap LevelInfoUI/StartBtn\nuntil BuyTipsUI\ntap BuyTipsUI/ConfirmBtn\nuntil RoleDisPlayUI\nwait 3\nback\ngone "
        "RoleDisPlayUI");
    EXPECT_EQ(PlayerDataManager::GetLinUpHero(), kBadger);
    Drive("tap LevelInfoUI/StartBtn\nuntil GameUI");
    EXPECT_EQ(Power(), Cost() - 1);
}

TEST_F(LevelInfoTest, ACookBoughtHereIsOwnedOnceWhicheverButtonSoldIt) {
    DataManager::setCount(CurrentType::Diamond, 5000);
    Open();
    const std::string welcome = "until RoleDisPlayUI\nwait 3\nback\ngone RoleDisPlayUI\n";
    // 1001 is sold by the buy button and 1002 by Start; the item step after each expects a count
    // of 1, which a double purchase would break.
    Drive("tap LevelInfoUI/RightBtn\ntap LevelInfoUI/BuyBtn\n" + welcome + "item 1001 1");
    Drive("tap LevelInfoUI/RightBtn\ntap LevelInfoUI/StartBtn\ntap BuyTipsUI/ConfirmBtn\n" + welcome + "item 1002 1");
    EXPECT_EQ(PlayerDataManager::GetLinUpHero(), 1002);
}

TEST_F(LevelInfoTest, StartIsRefusedWhileTheDialogOpensOrCloses) {
    // Shown without Open, whose wait would let the opening finish. The first click lands 0.2
    // seconds in, the second right after Back, and the second Back must not run the callback
    // again.
    LevelInfoUI::Show(1, kLevel, [this] { ++closes; });
    Wait(0.2f);
    ClickNow("LevelInfoUI/StartBtn");
    Wait(0.5f);
    Back();
    ClickNow("LevelInfoUI/StartBtn");
    Back();
    Drive("wait 3\nabsent LevelInfoUI\nabsent GameUI\npresent MenuUI");
    EXPECT_EQ(Power(), 20);
    EXPECT_EQ(closes, 1);
}

TEST_F(LevelInfoTest, ASpentSkillCanBeBoughtButAFailedPurchaseSpendsNothing) {
    UseUpSkill();
    DataManager::setCount(CurrentType::Diamond, 0);
    Open();
    Drive("tap LevelInfoUI/StartBtn\ntap BuyTipsUI/ConfirmBtn\nwait 3\npresent LevelInfoUI");
    EXPECT_EQ(Power(), 20);

    // Back is pressed only if the failed purchase led to the shop; otherwise it would close the
    // dialog that the next step needs.
    if (IsShown("ShopUI")) Back();
    // The balance is the price of exactly one purchase, so the skill can be bought once and not
    // twice.
    DataManager::setCount(CurrentType::Diamond,
                          DataManager::getPayItem(kOtterSkill, UDealPayReason::购买)->priceInDiamond);
    Drive("tap LevelInfoUI/StartBtn\ntap BuyTipsUI/ConfirmBtn\nuntil GameUI\nitem 1 0");
    EXPECT_NE(Carried(), nullptr);
    EXPECT_EQ(Power(), 20 - Cost());
}

TEST_F(LevelInfoTest, DecliningASpentSkillStartsWithoutIt) {
    UseUpSkill();
    Open();
    // Back on the offer declines it but does not cancel the start, so stamina is still paid.
    Drive("tap LevelInfoUI/StartBtn\nuntil BuyTipsUI\nwait 1\nback\nuntil GameUI");
    EXPECT_EQ(Carried(), nullptr);
    EXPECT_EQ(Power(), 20 - Cost());
}

class EntriesWithoutASkill : public LevelInfoTest, public testing::WithParamInterface<const char*> {};

// A saved count of 2 makes this the third entry without a skill: carrying is switched back on and
// the count returns to 0, though this entry itself still goes without. From 2147483647 the outcome
// must be the same, where adding one would overflow an int.
TEST_P(EntriesWithoutASkill, TheThirdSwitchesCarryingBackOn) {
    Drive(std::string("save RoleIsCarrySkill 0\nsave NotUseSkillTime ") + GetParam());
    Open();
    Drive(
        "absent LevelInfoUI/Check\ntap LevelInfoUI/StartBtn\nuntil GameUI\nsaved RoleIsCarrySkill 1\nsaved "
        "NotUseSkillTime 0");
    EXPECT_EQ(Carried(), nullptr);
}

// Two entries before, and the highest count that a save can hold, which is past the third entry too.
INSTANTIATE_TEST_SUITE_P(LevelInfo, EntriesWithoutASkill, testing::Values("2", "2147483647"),
                         [](const auto& row) { return std::to_string(row.index); });

TEST_F(LevelInfoTest, MissingPricesNeitherCrashNorBlockAnOwnedCook) {
    // The cooks other than the first, and the skills, have no price.
    WriteContent("CFG/UDatapayConfig.json", BundledPrices([](int id) { return id > 1000 && id < 3000; }));
    // Full stamina has nothing to refill, so the restart cannot change the number compared below.
    PlayerDataManager::SetGamePower(PlayerDataManager::maxPower);
    Restart();
    Drive("include common/map.drive");
    DataManager::setCount(kOtter, 1);
    UseUpSkill();
    Open();
    // The cook to the right is neither owned nor priced, so Start makes no offer and takes no
    // stamina.
    Drive("tap LevelInfoUI/RightBtn\ntap LevelInfoUI/StartBtn\nwait 2\nabsent BuyTipsUI");
    EXPECT_EQ(Power(), PlayerDataManager::maxPower);
    // Back at the owned cook, the spent skill has no price to offer it at, so the level starts
    // without it.
    Drive("tap LevelInfoUI/LeftBtn\ntap LevelInfoUI/StartBtn\nuntil GameUI");
    EXPECT_EQ(Carried(), nullptr);
}

TEST_F(LevelInfoTest, AFreeEndlessAttemptTakesNoTicketAndNoSkill) {
    DataManager::setCount(CurrentType::challenge, 2);
    const int free = DataManagerLevel::GetEndless(1)->chanllengeCnt;
    // One free attempt is left, which with the 2 tickets makes 3 tries. The start uses the free
    // one and leaves the tickets alone.
    PlayerDataManager::AddEndLessChallengeTime(kEndless, free - 1);
    Open(kEndless);
    // The space after the number keeps 3 from matching 30 or more.
    EXPECT_THAT(TextAt("LevelInfoUI/Tries"), testing::StartsWith("Tries left: 3 "));
    Drive("tap LevelInfoUI/StartBtn\nuntil GameUI");
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(PlayerDataManager::GetEndlessChallengeTime(kEndless), free);
    EXPECT_EQ(Carried(), nullptr);
}

TEST_F(LevelInfoTest, DamagedTicketsAndAttemptsTellNoMoreTriesThanThereAre) {
    const int free = DataManagerLevel::GetEndless(1)->chanllengeCnt;
    struct Case {
        const char* tickets;
        const char* used;
        // Tickets plus the free attempts still left. The highest ticket count stays at the int
        // limit instead of wrapping round, and attempts used beyond the free ones do not eat into
        // the tickets: 2 tickets remain 2 tries.
        int tries;
    };
    // Attempts used below none give the day's free attempts and no more.
    for (const Case& c : {Case{"2147483647", "", std::numeric_limits<int>::max()},
                          {"0", "801_-2147483648", free},
                          {"0", "801_-5;801_1", free},
                          {"2", "801_2147483647;801_1", 2}}) {
        SCOPED_TRACE(testing::Message() << c.tickets << " tickets, used " << c.used);
        // Written into the save as text, since the cases include negative counts and two entries
        // for one level.
        Drive(std::string("save DataManagerC4 ") + c.tickets + "\nsave endLessChanllgeCnt \"" + c.used + "\"");
        Open(kEndless);
        EXPECT_THAT(TextAt("LevelInfoUI/Tries"), testing::StartsWith("Tries left: " + std::to_string(c.tries) + " "));
        Drive("back\ngone LevelInfoUI");
    }
}

TEST_F(LevelInfoTest, ATicketIsTakenOnlyWhenTheEndlessLevelStarts) {
    DataManager::setCount(CurrentType::challenge, 0);
    DataManager::setCount(CurrentType::Diamond, 500);
    // 50 attempts use up the free ones, so the single ticket bought below reads as 1 try.
    PlayerDataManager::AddEndLessChallengeTime(kEndless, 50);
    PlayerDataManager::SetGamePower(0);
    Open(kEndless);
    // Tickets and stamina are both at 0, and the first BuyUI sells the ticket: tickets are checked
    // before stamina.
    Drive("tap LevelInfoUI/StartBtn\ntap BuyUI/BuyBtn\ngone BuyUI\nwait 1.5\nabsent LevelInfoUI/NewTicket");
    EXPECT_THAT(TextAt("LevelInfoUI/Tries"), testing::StartsWith("Tries left: 1 "));

    Drive("tap LevelInfoUI/StartBtn\ntap BuyUI/CloseBtn\ngone BuyUI");
    EXPECT_EQ(Tickets(), 1) << "short stamina stopped the start";

    PlayerDataManager::SetGamePower(Cost(kEndless));
    Drive("tap LevelInfoUI/StartBtn\nuntil GameUI");
    EXPECT_EQ(Tickets(), 0);
    // An attempt paid with a ticket is counted as well, so 50 becomes 51.
    EXPECT_EQ(PlayerDataManager::GetEndlessChallengeTime(kEndless), 51);
}

}  // namespace

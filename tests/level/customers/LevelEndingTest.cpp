/*
 * Checks how a level ends: by a win, by a loss, or by an offer to continue that puts it back into
 * play. The tests choose a losing condition with LoseBy or a clock with MakeTimed, bring the level
 * to its end, and use Continue to accept the offer. Many of them make two events overlap, such as
 * a customer leaving behind a notice or a loss in the frame of a time-out, so the order of their
 * steps matters.
 */
#include "data/DataManager.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataStage.h"
#include "engine/base/Strings.h"
#include "level/RunningLevel.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "level/kitchen/StuffBindVO.h"
#include "level/kitchen/StuffItemVO.h"
#include "uikit/LocalizationManager.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

class LevelEnding : public RunningLevel {
protected:
    void SetUp() override {
        RunningLevel::SetUp();
        // With items in stock the offer's button uses one. At a count of 0 it would open the shop
        // instead, and Continue would not bring the level back.
        GiveContinueItems(5);
    }

    void ThrowFoodAway() {
        // Reports a discarded dish straight to the customer manager, so a test can lose by
        // DiscardNum at an exact moment without cooking anything.
        Customers().foodDisObj(Screen().node);
        Customers().foodDiscardNum(1);
    }
    void Continue() { Drive("until UseItemUI\ntap UseItemUI/UseBtn"); }
    static int EffectOf(EndItemType type) {
        return DataManagerShop::GetStageDataByType(static_cast<int>(type))->itemEffect;
    }
};

TEST_F(LevelEnding, ReachingTheTargetWinsOnlyOnceTheLastCustomerHasLeft) {
    level->NPCCount = 2;
    Play();
    ServeOne();
    Wait(8.0f);
    // The first customer has been served, but the second is still to be dealt with, so the level
    // must be running.
    EXPECT_TRUE(Customers().IsPlaying());
    Drive("until WinUI/WinTitle");
    EXPECT_EQ(Customers().TotleNpcNum(), 2);
}

TEST_F(LevelEnding, ALastCustomerWhoStormsOutLosesTheLevel) {
    LoseBy(LevelLostCondition::NPCAngerLeaveNum);
    level->NPCCount = 2;
    Play();
    ServeOne();
    // Going back from the fail notice leads to the offer and does not leave the level.
    Drive("until FailUI\nback\nabsent FailUI\npresent UseItemUI");
    Continue();
    // Forgiven, and with nobody left to serve.
    Drive("until WinUI/WinTitle\nabsent UseItemUI");
}

TEST_F(LevelEnding, ALastCustomerWhoFinishesBehindTheFailNoticeChangesNothing) {
    LoseBy(LevelLostCondition::DiscardNum);
    Play();
    Await(NPCState::WAIT);
    Serve(Burger);
    Await(NPCState::EatFood);
    ThrowFoodAway();
    // The customer finishes eating during this wait. The departure is counted, as the next check
    // shows, but the win is held back until the loss has been forgiven.
    Drive("wait 15\nabsent WinUI\npresent UseItemUI/Again");
    EXPECT_EQ(Customers().leaveTotleNum(), 1);
    Continue();
    Drive("until WinUI/WinTitle");
}

TEST_F(LevelEnding, ALastCustomerWhoLeavesDuringAPauseEndsTheLevelAfterIt) {
    Play();
    Await(NPCState::WAIT);
    Serve(Burger);
    Await(NPCState::EatFood);
    // The first back pauses the level and the second resumes it. The wait in between is long
    // enough for a win to show if the pause did not hold it.
    Drive("back\nwait 15\nabsent WinUI\nback\nuntil WinUI/WinTitle");
}

TEST_F(LevelEnding, MoreCustomersComeAndASlipDuringTheEndSequenceIsForgiven) {
    LoseBy(LevelLostCondition::DiscardNum);
    level->levelTarget = "50;60;70";
    Play();
    ServeOne();
    // The last customer has been served and the target is out of reach, so the end sequence is
    // under way. The discard must not replace the offer of guests with a loss.
    ThrowFoodAway();
    Drive("until UseItemUI/Guests");
    Continue();
    Wait(3.0f);
    EXPECT_TRUE(Customers().IsPlaying());

    Drive("until UseItemUI/Guests");
    // One customer came with the level and the rest with the item, so a single continue adds
    // exactly the item's effect.
    EXPECT_EQ(Customers().leaveTotleNum(), 1 + EffectOf(EndItemType::Target_NotEnought));
    Continue();
    EXPECT_THAT(Customers().ItemUseCntDic(), ElementsAre(Pair(2, 2)));
}

TEST_F(LevelEnding, TheOfferOfGuestsTellsHowNearTheGoalIsAndWhatItsButtonDoes) {
    const auto say = [](const char* key) { return LocalizationManager::GetLocalizationText(key); };
    const int bells = DataManagerShop::GetStageDataByType(static_cast<int>(EndItemType::Target_NotEnought))->itemId;
    level->levelTarget = "10;11;12";
    // With a goal of 10, 7 orders still count as near and 6 as far.
    for (const auto& [orders, hint] : {std::pair{7, "ContinueGuestsHint"}, {6, "ContinueGuestsFarHint"}}) {
        SCOPED_TRACE(orders);
        Play();
        Customers().setOrderNum(orders);
        Drive("until UseItemUI/Guests");
        EXPECT_EQ(TextAt("UseItemUI/Guests/Hint"), say(hint));
        EXPECT_EQ(TextAt("UseItemUI/UseBtn/Text"), say("ContinueUse"));
        Drive("tap UseItemUI/DeclineBtn\nuntil WinUI");
    }

    Play();
    DataManager::setCount(bells, 0);
    Drive("until UseItemUI/Guests");
    EXPECT_EQ(TextAt("UseItemUI/UseBtn/Text"), say("ContinueBuy"));
    Drive("tap UseItemUI/UseBtn\nuntil BuyUI");
    // The label changes while the offer stays open, so it has to follow the item count and not
    // just the count at opening.
    DataManager::setCount(bells, 1);
    EXPECT_EQ(TextAt("UseItemUI/UseBtn/Text"), say("ContinueUse"));
}

TEST_F(LevelEnding, AQuickContinueIsNotStoppedByALateCoinFlight) {
    level->NPCCount = 4;
    level->levelTarget = "50;60;70";
    Play();
    WaitUntil([] { return CountSeats(NPCState::WAIT) == 4; });
    while (Serve(Burger)) Step();
    Drive("until UseItemUI");
    // Continue would wait for the button and tap it. The direct call comes as soon as the offer
    // exists, while coins may still be flying, and their landing must not stop the level again.
    Customers().OnUseItemClick(EndItemType::Target_NotEnought);
    Wait(3.0f);
    EXPECT_EQ(Screen().GetGameState(), GameStateType::Running);
    EXPECT_TRUE(Customers().IsPlaying());
}

TEST_F(LevelEnding, MoreTimeRestartsTheClockAndTheArrivals) {
    MakeTimed(3.0f);
    Play();
    Drive("until UseItemUI/Time\nabsent FailUI");
    const int arrived = Customers().TotleNpcNum();
    Continue();
    // The clock starts again from the item's effect, as it had run down to nothing.
    EXPECT_EQ(Screen().GetDownTime(), EffectOf(EndItemType::TIME_NotEnough));
    ServeOne();
    EXPECT_GT(Customers().TotleNpcNum(), arrived);
    Drive("until WinUI/WinTitle");
}

TEST_F(LevelEnding, GoldPaidAfterTheClockCountsOnTheBarAndInTheResultAlike) {
    MakeTimed(30.0f);
    level->winCondition = static_cast<int>(LevelWinCondition::GoldNum);
    // Any payment of 2 or more lights two stars, and the third stays out of reach. Bar and result
    // must both show this.
    level->levelTarget = "1;2;100000";
    Play();
    Await(NPCState::WAIT);
    ASSERT_TRUE(Serve(Burger));
    Await(NPCState::EatFood);
    // The clock runs out while the customer eats, and the customer pays during the end sequence.
    Screen().SetDownTime(1);
    // Waiting for either screen lets a missed win fail at the check for WinTitle below and not in
    // a timeout here.
    ASSERT_TRUE(WaitUntil([this] { return IsShown("WinUI") || IsShown("UseItemUI"); }));

    const int gold = Customers().GetGoldNum();
    ASSERT_GT(gold, 0);
    EXPECT_TRUE(IsShown("WinUI/WinTitle")) << "the first threshold was reached";
    EXPECT_EQ(TextAt("GameUI/Bar/Progress"), engine::ToText(gold) + "/100000");
    for (const int star : {1, 2, 3}) {
        SCOPED_TRACE(star);
        const std::string name = "Star" + engine::ToText(star);
        EXPECT_EQ(IsShown("GameUI/Bar/Stars/" + name + "/Lit"), star < 3);
        EXPECT_EQ(IsShown("WinUI/Stars/" + name), star < 3);
    }
}

TEST_F(LevelEnding, ALossInTheLastFrameIsNotAlsoATimeOut) {
    MakeTimed(2.0f);
    LoseBy(LevelLostCondition::DiscardNum);
    Play();
    // Counts the frames of one tick, from 2 to 1, and then runs one frame less. If a tick took 60
    // frames, 59 more would leave the clock at 1 with the next frame due to end it. The discard
    // therefore falls together with the time-out.
    int framesPerTick = 0;
    for (; Screen().GetDownTime() == 2; ++framesPerTick) Step();
    Step(framesPerTick - 1);
    ASSERT_EQ(Screen().GetDownTime(), 1);
    ThrowFoodAway();
    Drive("until UseItemUI/Again");
    Continue();
    // The time-out is offered separately, after the loss has been forgiven.
    Drive("until UseItemUI/Time");
}

TEST_F(LevelEnding, AContinueClearsBurntFoodAndCalmsAngryCustomers) {
    LoseBy(LevelLostCondition::StickNum);
    MakeTimed(90.0f);
    Play();
    const StuffItemVO& pan = *Screen().stuffMgr->FindStuff(Grill)->GetItemVO(0);
    // Nobody takes the patty off the grill, so it burns and loses the level.
    Drive("tap GameUI/Stuff/10004/ClickBtn\nuntil FailUI");
    EXPECT_EQ(pan.GetItemState(), StuffItemState::DISUSE);
    Continue();
    EXPECT_EQ(pan.GetItemState(), StuffItemState::NONE);

    LoseBy(LevelLostCondition::NPCAngerNum);
    Play();
    const NPCVO& seat = Await(NPCState::AngerWait);
    Continue();
    Wait(1.0f);
    EXPECT_EQ(seat.state, NPCState::WAIT);
    // After one second a refilled slider is still near 0.95, which a customer who was merely kept
    // from leaving could not reach.
    EXPECT_GT(seat.GetSliderTime(), 0.9f);
    EXPECT_TRUE(Customers().IsPlaying());
}

TEST_F(LevelEnding, ARevivalContinuesOnceForFree) {
    Carry(1003);
    LoseBy(LevelLostCondition::DiscardNum);
    MakeTimed(90.0f);
    Play();
    ThrowFoodAway();
    // The level returns to Running without a tap, and no item is booked as used. The second
    // discard below gets the ordinary offer.
    ASSERT_TRUE(WaitUntil([] { return Screen().GetGameState() == GameStateType::Running; }, 10.0f));
    EXPECT_THAT(Customers().ItemUseCntDic(), testing::IsEmpty());
    Drive("tap GameUI/Stuff/10004/ClickBtn");

    ThrowFoodAway();
    Drive("until UseItemUI");
}

}  // namespace

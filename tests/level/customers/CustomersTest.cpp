/*
 * Plays short levels and checks a customer's path from the door to an empty seat, what the
 * customer pays and when the next one arrives. A test first edits the level or the data tables,
 * then calls Play, waits with Await until a seat reaches a state, and acts through Serve. Await's
 * seat is held by reference, so later reads see its current state. Several expected numbers rest
 * on a full patience of 20 seconds, which the slider shows as a fraction.
 */
#include <limits>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerNPC.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataFood.h"
#include "data/records/UDataNPC.h"
#include "data/records/UDataStuff.h"
#include "engine/base/Strings.h"
#include "level/RunningLevel.h"
#include "level/customers/NPCFoodGroupVO.h"

using testing::ElementsAre;

namespace {

class Seats : public RunningLevel {
protected:
    /// The states that the seat goes through until it is free again.
    std::vector<NPCState> Follow(const NPCVO& seat) {
        // The list opens with the state at the time of the call, so a test that has just awaited
        // WAIT expects WAIT first. NONE is recorded as well, because the push comes before the
        // return. If the wait runs out, NONE is missing and the comparison in the test fails.
        std::vector<NPCState> states{seat.state};
        WaitUntil([&] {
            if (seat.state != states.back()) states.push_back(seat.state);
            return seat.state == NPCState::NONE;
        });
        return states;
    }

    static std::string Part(const char* kind, const NPCVO& seat) {
        // Seats count from 0 but their nodes from 1, so the coins of the seat with ind 0 are at
        // GameUI/Gold1.
        return engine::Format("GameUI/{0}{1}", kind, seat.ind + 1);
    }
};

using enum NPCState;

TEST_F(Seats, ACustomerWhoIsServedEatsCheersAndLeavesCoins) {
    level->NPCCount = 2;
    level->npcLib = {8001};
    Play();
    NPCVO& seat = Await(ENTER);
    EXPECT_FALSE(Serve(Burger)) << "still walking in";
    Await(WAIT);
    EXPECT_FALSE(Serve(Juice));
    ASSERT_TRUE(Serve(Burger));
    EXPECT_FALSE(Serve(Burger)) << "one is on its way";
    EXPECT_THAT(Follow(seat), ElementsAre(WAIT, EatFood, Happy, happyLeave, NONE));

    const int gold = Customers().GetGoldNum();
    EXPECT_GT(gold, 0);
    EXPECT_EQ(TextAt(Part("Gold", seat)), "+" + engine::ToText(gold));
    EXPECT_FALSE(IsShown(Part("FoodGroup", seat)));
    Tap(Part("Gold", seat));
    Drive("gone " + Part("Gold", seat));
    EXPECT_EQ(Customers().GetGoldNum(), gold) << "the coins are only for show";

    ServeOne();
    EXPECT_EQ(At("GameUI/NpcParent")->ChildCount(), 0) << "the first model came again";
}

TEST_F(Seats, AHurriedCustomerDoesNotStayToCheer) {
    level->NpcAddSpeed = true;
    Play();
    NPCVO& seat = Await(WatchMenu);
    ASSERT_TRUE(Serve(Burger));
    EXPECT_THAT(Follow(seat), ElementsAre(WatchMenu, EatFood, happyLeave, NONE));
}

TEST_F(Seats, ACustomerWhoIsNotServedAlwaysLeaves) {
    MakeTimed(90.0f);
    Play();
    EXPECT_THAT(Follow(Await(ENTER)), ElementsAre(ENTER, WatchMenu, WAIT, AngerWait, AngerLoop, AngerLeave, NONE));
    EXPECT_EQ(Customers().GetGoldNum(), 0);

    // Even one who is calm to the very end.
    Edit(DataManagerNPC::GetNPC(8001)).angerTime = 0.0f;
    // Without any angerTime the path loses AngerLoop, but AngerWait still ends in AngerLeave.
    Play();
    EXPECT_THAT(Follow(Await(ENTER)), ElementsAre(ENTER, WatchMenu, WAIT, AngerWait, AngerLeave, NONE));
}

TEST_F(Seats, ADishGoesToTheLeastPatientAndBuysTime) {
    level->NPCCount = 2;
    // A semicolon separates customers and an underscore the dishes of one order, so both customers
    // want two burgers.
    level->fixFood = "9002_9002;9002_9002";
    Play();
    NPCVO& first = Await(AngerLoop);
    const NPCVO& second = Await(WAIT);
    const float before = first.GetSliderTime();

    ASSERT_TRUE(Serve(Burger));
    Wait(0.6f);
    // The dish adds 0.25 while 0.6 of 20 seconds cost 0.03, so the slider ends about 0.22 higher.
    EXPECT_NEAR(first.GetSliderTime(), before + 0.25f - 0.6f / 20.0f, 0.005f);
    EXPECT_EQ(first.state, WAIT);

    // The first dish has made the first customer the more patient one, so this burger goes to the
    // second. A served entry reads 0, while the first customer's other burger is still open.
    ASSERT_TRUE(Serve(Burger));
    EXPECT_EQ(second.foodGroup->GetNPCFoodList()[0]->GetFoodId(), 0);
    EXPECT_EQ(first.foodGroup->GetNPCFoodList()[1]->GetFoodId(), Burger);
}

TEST_F(Seats, NobodyLeavesWhileADishIsFlyingToThem) {
    Play();
    NPCVO& seat = Await(AngerLoop);
    WaitUntil([&] { return seat.GetSliderTime() < 0.015f; });
    ASSERT_TRUE(Serve(Burger));
    EXPECT_THAT(Follow(seat), ElementsAre(AngerLoop, EatFood, Happy, happyLeave, NONE));
}

TEST_F(Seats, PayFollowsStationLevelsPatienceAndCombo) {
    UDataFood& burger = Edit(DataManagerFood::GetFood(Burger));
    for (const int id : burger.stuff) Edit(DataManagerFood::GetStuff(id)).goldNum = "10;10;10";
    // Level 2 picks the middle price, 10. Neither 1 nor 100 would lead to the order total of 30.
    Edit(DataManagerFood::GetStuff(Patties)).goldNum = "1;10;100";
    PlayerDataManager::SetStuffLv(Patties, 2);
    burger.stuff_gold = engine::ToText(Patties);
    Play();
    Screen().doubleDataArr = {{1, 9.0f}, {2, 9.0f}, {3, 1.25f}, {4, 9.0f}, {5, 2.0f}};
    NPCVO& seat = Await(WAIT);
    ASSERT_EQ(seat.foodGroup->GetOrderGoldNum(), 30);

    // Pay shrinks with the patience used up but not below half: after 5 of 20 seconds 30 becomes
    // 22.5 and is cut to 22, and after 12 seconds it is 15 instead of 12. Combo 1 ignores its
    // factor of 9. Combo 3 turns 15 into 18.75, cut to 18, and combo 7 uses the factor 2 of the
    // highest entry, 5.
    const struct {
        float secondsWaited;
        int combo, gold;
    } cases[] = {{0, 1, 30}, {5, 1, 22}, {12, 1, 15}, {25, 1, 15}, {12, 3, 18}, {0, 7, 60}};
    for (const auto& order : cases) {
        seat.SetWaitTimeFull(order.secondsWaited);
        Customers().SetDoubleHitNum(order.combo);
        EXPECT_EQ(seat.CalculateNpcGetGoldCnt(), order.gold) << order.secondsWaited << " s, combo " << order.combo;
    }
}

TEST_F(Seats, TheLargestPricesAndCombosPayTheLargestIntAndNoFurther) {
    constexpr int kMost = std::numeric_limits<int>::max();
    UDataFood& burger = Edit(DataManagerFood::GetFood(Burger));
    for (const int id : burger.stuff) Edit(DataManagerFood::GetStuff(id)).goldNum = "2147483647";
    burger.stuff_gold = engine::ToText(Patties);
    Play();
    Screen().doubleDataArr = {{1, 1.0f}, {2, 2.0f}};
    NPCVO& seat = Await(WAIT);
    EXPECT_EQ(seat.foodGroup->GetOrderGoldNum(), kMost);
    // The order is already worth the largest int, so the factor 2 would overflow if the product
    // were not capped.
    Customers().SetDoubleHitNum(2);
    EXPECT_EQ(seat.CalculateNpcGetGoldCnt(), kMost);
    Customers().setGoldNum(kMost);
    Customers().setGoldNum(kMost);
    EXPECT_EQ(Customers().GetGoldNum(), kMost);
}

TEST_F(Seats, DishesInQuickSuccessionMakeACombo) {
    level->fixFood = "9002_9002_9002";
    Play();
    Await(WAIT);
    // The second dish comes 4.9 seconds after the first and raises the combo to 2. The third comes
    // after 5.1 seconds and starts again at 1. The count still reads 2 once those 5.1 seconds are
    // over, so it falls with the next dish and not with the clock.
    for (const auto& [gap, combo] : {std::pair{4.9f, 1}, {5.1f, 2}, {1.0f, 1}}) {
        ASSERT_TRUE(Serve(Burger));
        Wait(gap);
        EXPECT_EQ(Customers().GetDoubleHitNum(), combo);
    }
}

TEST_F(Seats, ALikeNeedsHalfThePatience) {
    level->winCondition = static_cast<int>(LevelWinCondition::FavorNum);
    level->NPCCount = 2;
    level->npcLib = {8001};
    Play();
    const NPCVO& seat = Await(WAIT);
    EXPECT_TRUE(IsShown(Part("Favor", seat)));
    Wait(9.5f);
    EXPECT_FALSE(IsShown(Part("Favor", seat)));
    ServeOne();
    // Under FavorNum the finish number counts likes, so the customer who was served late adds
    // nothing and the next one adds 1.
    EXPECT_EQ(Customers().GetFinishNum(), 0);
    ServeOne();
    EXPECT_EQ(Customers().GetFinishNum(), 1);
}

TEST_F(Seats, ArrivalsKeepTheirGapsAndNeedAFreeModel) {
    level->NPCCount = 10;
    level->npcLib = {8001, 8001, 8001};
    level->initWait = 5.0f;
    level->npcCnt = 2;
    Play();
    // The waits add up to 4.8, 5.2, 9.8, 10.2, 12.2 and 24.2 seconds. The first two customers come
    // at 5 and 10, the third soon after, and a fourth has to wait because all three entries of
    // npcLib are in use.
    for (const auto& [seconds, arrived] :
         {std::pair{4.8f, 0}, {0.4f, 1}, {4.6f, 1}, {0.4f, 2}, {2.0f, 3}, {12.0f, 3}}) {
        Wait(seconds);
        EXPECT_EQ(Customers().TotleNpcNum(), arrived) << "at " << Customers().GetGameRunTime();
    }
}

TEST_F(Seats, EndlessPatienceShrinksInStepsDownToItsFloor) {
    UseLevel(801);
    UDataEndLessLevel& endless = Edit(DataManagerLevel::GetEndless(1));
    endless.startReduce = 5;
    endless.invertCnt = 3;
    endless.reduceTime = 2.0f;
    endless.minTime = 8.0f;
    endless.startProp = endless.finialProp = "1_100";
    Play();
    const NPCVO& seat = Await(ENTER);
    // Customers 5 to 7 share one step and customer 8 begins the next, which takes reduceTime off:
    // 19 becomes 17. By customer 99 the patience has stopped at minTime.
    for (const auto& [customer, patience] : {std::pair{4, 20.0f}, {5, 19.0f}, {7, 19.0f}, {8, 17.0f}, {99, 8.0f}}) {
        // The call takes a difference: with 1 customer so far, 3 more make the seat count as
        // customer 4.
        Customers().setNpcCreateNum(customer - Customers().TotleNpcNum());
        EXPECT_FLOAT_EQ(seat.CalculateNPCWaitTime(), patience) << "customer " << customer;
    }
}

}  // namespace

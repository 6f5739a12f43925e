/*
 * Draws customer orders straight from the order generator, without a running level, and checks
 * their dishes and sizes. Each test changes the plain level or endless record of the fixture, then
 * calls Prepare to hand both to the generator and start afresh. The orders that follow depend on
 * those before them, through the fixed openings, the run limit and the caps on dishes, so the
 * order of the draws matters. Tests of random sizes count thousands of orders and allow a margin.
 */
#include "level/GameLevelMgr.h"

#include <map>

#include "data/DataManager.h"
#include "data/records/UDataEndLessLevel.h"
#include "support/EngineTest.h"

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int Burger = 9002, LettuceBurger = 9003, Special = 9006, Juice = 9008;

class Orders : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        DataManager::Init();
        level.level = 1;
        level.foodLib = {Burger, LettuceBurger};
        level.countLib = "1_4";
    }

    // Call it again after changing the records, as the second half of the first test does, so that
    // the generator starts over with the new settings.
    void Prepare() {
        orders.Init(level, &endless);
        orders.RandomFood();
    }

    /// The dishes of the next orders, one after the other.
    std::vector<int> NextDishes(int count) {
        std::vector<int> dishes;
        // Counts orders, not dishes: an order of three adds three entries, and an empty one adds
        // none.
        while (count-- > 0) {
            for (const int dish : orders.GetFoodList()) dishes.push_back(dish);
        }
        return dishes;
    }

    UDataLevel level;
    UDataEndLessLevel endless;
    GameLevelMgr orders;
};

TEST_F(Orders, OpenWithTheFixedOnesOrElseTheTwoSimplest) {
    // The test rests on the plain burger being the simpler dish, so it stops here if the tables
    // say otherwise.
    ASSERT_LT(GameLevelMgr::CalculateFoodListComplex({Burger}),
              GameLevelMgr::CalculateFoodListComplex({LettuceBurger}));
    // Sizes two and three have weight here, yet both opening orders must be a single burger.
    level.countLib = "1_30;2_3;3_1";
    Prepare();
    EXPECT_THAT(NextDishes(2), ElementsAre(Burger, Burger));

    // A semicolon parts the orders and an underscore the dishes within one: first a juice, then a
    // lettuce burger with a burger.
    level.fixFood = "9008;9003_9002";
    Prepare();
    EXPECT_THAT(orders.GetFoodList(), ElementsAre(Juice));
    EXPECT_THAT(orders.GetFoodList(), ElementsAre(LettuceBurger, Burger));
    EXPECT_THAT(orders.GetFoodListByLevelTime(1), IsEmpty());
}

TEST_F(Orders, SpecialDishesAreDrawnButNeverOpenALevel) {
    // The special stands first in the list, so an opening that simply took the first dish would
    // fail.
    level.foodLib = {Special, LettuceBurger};
    Prepare();
    EXPECT_THAT(NextDishes(2), Each(LettuceBurger));
    EXPECT_THAT(NextDishes(40), testing::Contains(Special));
}

TEST_F(Orders, SizesFollowTheirWeights) {
    // Weights 6, 0 and 2 add up to 8, so singles make 6/8 of 2000, or 1500. The margin of 80 is
    // about four standard deviations. The sum checked last leaves no room for an order of two,
    // whose weight is 0.
    level.countLib = "1_6;2_0;3_2";
    Prepare();
    std::map<size_t, int> bySize;
    for (int i = 0; i < 2000; ++i) ++bySize[orders.GetFoodList().size()];
    EXPECT_NEAR(bySize[1], 1500, 80);
    EXPECT_EQ(bySize[1] + bySize[3], 2000);
}

TEST_F(Orders, NoDishRunsLongerThanAllowed) {
    level.sameFoodNum = 2;
    Prepare();
    const std::vector<int> dishes = NextDishes(300);
    // The dishes are one flat list, so a run is also caught where it crosses from one order to the
    // next. Starting at 2 keeps both look-backs inside the list.
    for (size_t i = 2; i < dishes.size(); ++i) {
        ASSERT_FALSE(dishes[i] == dishes[i - 1] && dishes[i] == dishes[i - 2]) << "at " << i;
    }
}

TEST_F(Orders, CapsHoldUntilDeparturesFreeThem) {
    level.foodLib = {Burger, Juice};
    level.foodScreenNum = "9002_1;9004_50";
    // The fixed burger uses up the cap of one at once, so the 25 orders after it can only be
    // juice.
    level.fixFood = "9002";
    Prepare();
    EXPECT_THAT(orders.GetFoodList(), ElementsAre(Burger));
    EXPECT_THAT(NextDishes(25), Each(Juice));

    // Only once more orders have ended than the window holds.
    for (int left = 0; left < 51; ++left) orders.DelectNpcLeaveFoodList({Burger});
    EXPECT_THAT(NextDishes(5), Each(Juice));
    orders.DelectNpcLeaveFoodList({Burger});
    // The 52nd departure frees one place. The first burger drawn fills it again, so fifteen orders
    // hold exactly one.
    EXPECT_THAT(NextDishes(15), testing::Contains(Burger).Times(1));
}

TEST_F(Orders, RecordsThatLeaveNoChoiceStillAnswer) {
    const struct {
        std::vector<int> foodLib;
        const char* countLib;
        size_t size;
    } cases[] = {
        {{Burger}, "1_0;2_0;3_5", 3},
        {{Burger, Burger}, "1_0;2_0;3_5", 3},
        {{Special}, "1_3", 1},
        {{Burger}, "1_0", 0},
    };
    // A limit of one would forbid the second burger of an order of three. With no other dish to
    // choose, the limit gives way and the size holds. A list of nothing but specials still yields
    // a dish, and weights that are all 0 yield an empty order.
    level.sameFoodNum = 1;
    for (const auto& record : cases) {
        level.foodLib = record.foodLib;
        level.countLib = record.countLib;
        Prepare();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(orders.GetFoodList().size(), record.size) << record.countLib;
    }
}

TEST_F(Orders, EndlessSizesDriftFromTheFirstChancesToTheLast) {
    level.foodLib = {Burger, Juice, Special};
    level.countLib = "1_2;2_4;3_0";
    endless.startProp = "1_80;2_20;3_0";
    endless.finialProp = "1_20;2_80;3_30";
    endless.propVal = 5.0f;
    endless.invertProp = 2;
    Prepare();

    // Customer 10 is 10 / 2 = 5 steps in, and 5 points a step take the singles from 80 down to 55.
    // By customer 500 they rest at the last chance, 20. The figures expected here lie one above
    // these chances: 81, 56 and 21 in a hundred, or 1620, 1120 and 420 of 2000.
    for (const auto& [customer, singlesInAHundred] : {std::pair{1, 81}, {10, 56}, {500, 21}}) {
        int singles = 0;
        for (int i = 0; i < 2000; ++i) {
            const GameLevelMgr::Order order = orders.GetEndLessLevelFoodList(customer, 801);
            ASSERT_THAT(order.size(), AnyOf(1u, 2u));
            ASSERT_THAT(order, Each(AnyOf(Burger, Juice)));
            singles += order.size() == 1;
        }
        EXPECT_NEAR(singles, singlesInAHundred * 20, 80) << "customer " << customer;
    }
}

}  // namespace

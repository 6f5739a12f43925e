/*
 * Checks that upgrades bought in the middle of a level reach the stations already in play. Upgrade
 * stores the new level and slot count, queues the station with GameLvUpManager and lets it apply
 * the queue. The tests then compare timers, slots and sprites with those from before, since food
 * that is cooking or lying ready has to survive the change.
 */
#include "level/kitchen/GameLvUpManager.h"

#include "KitchenFixture.h"
#include "level/kitchen/StuffDataManager.h"
#include "level/kitchen/StuffItemBase.h"

namespace {

class GameLvUpManagerTest : public KitchenFixture {
protected:
    /// What a visit to the upgrade screen does.
    void Upgrade(int stuffId, int level, int slots) {
        // The level is paused first, and GameLevelUpLogic has to set it running again. The new
        // values must be stored before the logic runs, because it applies what the player owns.
        GameUI::Instance()->SetGameSate(GameStateType::Pause);
        Own(stuffId, level, slots);
        GameLvUpManager::Instance().AddStuffData(*DataManagerFood::GetStuff(stuffId));
        GameLvUpManager::Instance().GameLevelUpLogic();
        EXPECT_EQ(GameUI::Instance()->GetGameState(), GameStateType::Running);
    }

    static std::string SpriteOf(engine::Ref<engine::Node> node) {
        return node->Get<engine::Image>()->GetSprite().Name();
    }
};

TEST_F(GameLvUpManagerTest, ABetterCookerOpensItsSlotsAndHurriesWhatIsCooking) {
    Open({Burger});
    ASSERT_TRUE(Use(Patties));
    const engine::Ref<StuffTimeModel> timer = Slot(Grill).GettimeModelList()[0];
    // Time already cooked is kept. If the make time fell from 5 to 3 seconds after 1 second of
    // cooking, 2 seconds would be left.
    const float elapsed = static_cast<float>(Station(Grill).item->GetMackTime()) - timer->GetTimeLeft();
    EXPECT_TRUE(IsShown("GameUI/Lock2/3"));

    Upgrade(Grill, 3, 3);
    EXPECT_NEAR(timer->GetTimeLeft(), static_cast<float>(Station(Grill).item->GetMackTime()) - elapsed, 0.001f);
    EXPECT_EQ(SpriteOf(At("GameUI/10003/Num_1/BG/Image")), "grill_3");
    EXPECT_TRUE(!IsShown("GameUI/Lock2/3") && IsShown("GameUI/Lock2/4"));
    // One patty has been cooking since before the upgrade, so two more fill the three slots and
    // the next is refused.
    EXPECT_TRUE(Use(Patties) && Use(Patties));
    EXPECT_FALSE(Use(Patties));
    EXPECT_TRUE(Use(Buns) && Reaches(State::FAIL_TIME, Grill, 2) && Use(Grill, 2)) << "the new slot has a button";
}

TEST_F(GameLvUpManagerTest, BetterPattiesShowInTheCrateOnTheGrillOnThePlatesAndInTheBubbles) {
    Open({Burger});
    Upgrade(Patties, 2, 1);
    EXPECT_TRUE(IsShown("GameUI/10004/LV_2") && !IsShown("GameUI/10004/LV_1"));
    for (const auto& view :
         {Slot(Grill).GetViews()[0], Slot(Plates, 1).GetViews()[1], Kitchen().GetFoodTrans(Burger)}) {
        // The same part is looked up in a grill slot, in the second plate and in the dish model
        // for the bubbles, since each has its own copy of the sprite.
        EXPECT_EQ(SpriteOf(view->At("Stuff_10003_10004")), "patty_2") << view->Path();
    }
    MakeBurger();
}

TEST_F(GameLvUpManagerTest, NewCupsStartPouringAndNewRackPlacesStartEmpty) {
    Open({Juice, Fries});
    ASSERT_TRUE(Use(Fryer) && Reaches(State::COMPLETE, Fryer) && Reaches(State::COMPLETE, Cups));

    Upgrade(Juicer, 2, 2);
    ASSERT_EQ(Station(Cups).GetItemCount(), 2);
    EXPECT_EQ(StateOf(Cups, 0), State::COMPLETE);
    // The finished cup keeps its juice while the added one starts to pour by itself.
    EXPECT_EQ(StateOf(Cups, 1), State::MAKE_TIME);
    EXPECT_LT(Slot(Cups, 0).GetNumTrans()->Position().x, Slot(Cups, 1).GetNumTrans()->Position().x);

    Upgrade(Rack, 3, 3);
    // A rack place is filled when the fryer finishes, so the added one stays empty until the next
    // run.
    EXPECT_THAT(DishesOn(Rack), testing::ElementsAre(Fries, Fries, 0));
    EXPECT_EQ(SpriteOf(Slot(Rack).GetViews()[0]->Child(0)), "fries_3");

    Upgrade(Grill, 2, 4);
    EXPECT_FALSE(Kitchen().FindStuff(Grill)) << "not in this level, so skipped";
    // The queue is emptied even when its station is not in the level, so nothing is applied later.
    EXPECT_TRUE(GameLvUpManager::Instance().GetGameLvUpData().empty());
}

}  // namespace

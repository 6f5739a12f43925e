/*
 * Plays each kind of station by taps: cookers, plates, toppings, dispensers, racks and stands.
 * Open starts a level with the given dishes, Use taps late enough not to form a double tap, and
 * Reaches waits for a slot's state. A cooker slot runs from NONE through MAKE_TIME and FAIL_TIME
 * to DISUSE, and most checks concern what a tap may do in each state. Settings such as levelNumber
 * and guideStep must be made before Open, which builds the level from them.
 */
#include <algorithm>
#include "KitchenFixture.h"

#include "data/queries/DataManagerRole.h"
#include "data/records/UDataGuide.h"
#include "engine/io/Files.h"
#include "framework/sound/USoundManager.h"
#include "level/kitchen/GameLvUpManager.h"
#include "level/kitchen/StuffItemBase.h"
#include "screens/chapters/ChapterDataManager.h"

using testing::ElementsAre;

namespace {

class StationKindsTest : public KitchenFixture {
protected:
    static bool Sizzles() { return USoundManager::IsPlaying(Station(Grill).stuffData().cookAudio); }
    static bool Warns() { return USoundManager::IsPlaying(Station(Grill).stuffData().countDownAudio); }

    /// Waits until the grill's first slot has left `state`, and answers how long that took.
    float SecondsIn(State state) {
        // The answer is exact to about a frame and covers the whole state only if the call comes
        // as the state begins. Two calls in a row work, since the first returns just as the next
        // state starts.
        const float start = engine::Time::Now();
        EXPECT_EQ(StateOf(Grill), state);
        WaitUntil([&] { return StateOf(Grill) != state; });
        return engine::Time::Now() - start;
    }
};

TEST_F(StationKindsTest, ALevelKeepsOnlyTheStationsOfItsDishesAndTheirFeeders) {
    Open({Burger, Juice});
    std::vector<int> kept;
    for (const auto& [id, station] : Kitchen().GetFoodStuffbindVODic()) kept.push_back(id);
    EXPECT_THAT(kept, ElementsAre(Buns, Plates, Grill, Patties, Juicer, Cups));
    // The layout must lose the nodes of the unused stations too, not just their entries in the
    // dictionary.
    EXPECT_EQ(At("GameUI/Level1/Stuff")->ChildCount(), 6);
}

TEST_F(StationKindsTest, ABurgerIsCookedPutTogetherAndServed) {
    // The first customer orders the first dish, so the plain burger is on the menu but is refused
    // until lettuce completes the order.
    Open({LettuceBurger, Burger});
    EXPECT_FALSE(Use(Lettuce)) << "nothing to put it on";
    ASSERT_TRUE(Use(Patties));
    EXPECT_FALSE(Use(Grill)) << "still raw";
    ASSERT_TRUE(Reaches(State::FAIL_TIME, Grill));
    EXPECT_FALSE(Use(Grill)) << "no bun";
    EXPECT_TRUE(Use(Buns) && Use(Grill));
    // The patty leaves the grill only once a plate has taken it. The refused tap above left it
    // there.
    EXPECT_EQ(StateOf(Grill), State::NONE);
    EXPECT_THAT(DishesOn(Plates), ElementsAre(Burger, 0));

    LetCustomersIn();
    EXPECT_FALSE(Use(Plates)) << "not what was ordered";
    EXPECT_TRUE(Use(Lettuce) && Use(Plates));
    EXPECT_THAT(DishesOn(Plates), ElementsAre(0, 0));
    EXPECT_TRUE(WaitUntil([] { return Customers().GetFinishNum() == 1; }, 5.0f));
}

TEST_F(StationKindsTest, AToppingGoesToTheLowestSlotWhoseRecipeItContinues) {
    Open({Burger, PicnicBurger});
    MakeBurger();
    MakeBurger();
    EXPECT_FALSE(Use(Buns)) << "both plates are taken";

    const struct {
        int topping;
        bool taken;
        std::vector<int> plates;
    } steps[] = {
        {Cheese, true, {Cheeseburger, Burger}},
        {Lettuce, true, {Cheeseburger, LettuceBurger}},  // Lettuce does not go on cheese.
        {Lettuce, false, {Cheeseburger, LettuceBurger}},
        {Cheese, true, {Cheeseburger, PicnicBurger}},
    };
    // Cheese takes the lower plate. Lettuce passes over that cheeseburger to the second plate, and
    // a second lettuce finds no plate that can use it. The last cheese skips the first plate and
    // turns the lettuce burger into a picnic burger.
    for (const auto& step : steps) {
        EXPECT_EQ(Use(step.topping), step.taken);
        EXPECT_EQ(DishesOn(Plates), step.plates);
    }
}

TEST_F(StationKindsTest, BurningEndsItsOwnWarningAndLeavesOtherSlotsTheirSizzle) {
    Open({Burger});
    ASSERT_TRUE(Use(Patties) && Reaches(State::FAIL_TIME, Grill));
    EXPECT_TRUE(Warns() && !Sizzles());
    // Entry 0 is the cooking timer and entry 1 the burn timer, whose end turns the display red.
    ASSERT_TRUE(WaitUntil([] { return Slot(Grill).GettimeModelList()[1]->GetTimeLeft() < 0.6f; }));
    EXPECT_TRUE(IsShown("GameUI/10003/Num_1/redState"));
    // A second patty goes on shortly before the first burns. When slot 0 burns, its warning must
    // stop while the sizzle of slot 1 plays on.
    ASSERT_TRUE(Use(Patties) && Reaches(State::DISUSE, Grill));
    EXPECT_TRUE(Sizzles() && !Warns());
    EXPECT_EQ(Customers().foodStickObj, At("GameUI/10003/Num_1/Stick"));

    ASSERT_TRUE(Use(Buns) && Reaches(State::FAIL_TIME, Grill, 1));
    // Use answers false although the tap empties the slot, so the states below have to prove that
    // the burnt patty went and the waiting bun stayed bare.
    EXPECT_FALSE(Use(Grill, 0)) << "one tap bins it, although a bun is waiting";
    EXPECT_EQ(StateOf(Grill), State::NONE);
    EXPECT_THAT(DishesOn(Plates), ElementsAre(BareBun, 0));
    EXPECT_TRUE(Warns()) << "the other slot is still counting down";
    EXPECT_FALSE(Customers().foodDiscardObj) << "counted when it lands";
    Wait(0.4f);
    EXPECT_EQ(Customers().foodDiscardObj, Station(Grill).GetButton(0));
    EXPECT_TRUE(Use(Grill, 1) && !Warns());
}

TEST_F(StationKindsTest, NothingBurnsInTheFirstLevels) {
    levelNumber = 5;
    Open({Burger});
    ASSERT_TRUE(Use(Patties));
    // Reaches gives up after 30 seconds, and here that timeout is the expected result.
    EXPECT_FALSE(Reaches(State::DISUSE, Grill));
    EXPECT_TRUE(Use(Buns) && Use(Grill));
}

TEST_F(StationKindsTest, TheNoBurnSkillMarksTheCookerAndKeepsItsFood) {
    Open({Burger});
    GameUI::Instance()->skillType = SkillType::Add_FoodStick;
    EXPECT_FALSE(IsShown("GameUI/10003/Num_1/TX_buhuguo_3"));
    // Setting the skill alone does not mark the cooker. The mark appears with this call.
    GameLvUpManager::Instance().SetEffectTanActive();
    EXPECT_TRUE(IsShown("GameUI/10003/Num_1/TX_buhuguo_3"));
    ASSERT_TRUE(Use(Patties));
    EXPECT_FALSE(Reaches(State::DISUSE, Grill));
}

TEST_F(StationKindsTest, TheQuickCookingSkillSetsTheMakeTimeAndLeavesTheBurnTime) {
    Prepare({Burger});
    const UDataSkill& skill = *DataManagerRole::FindSkillDataById(2000);
    // The skill is tied to progress in the chapter, so that progress and the chapter are set
    // between Prepare, which boots the data, and Enter, which starts the level.
    PlayerDataManager::SetChapterLevel(1, skill.levelOpen);
    ChapterDataManager::Instance().SetChapter(1);
    Enter(&skill);
    ASSERT_EQ(GameUI::Instance()->skillType, SkillType::Reduce_MackFood);

    ASSERT_TRUE(Use(Patties));
    // The effect value is the whole make time and not an amount taken off it.
    EXPECT_NEAR(SecondsIn(State::MAKE_TIME), skill.effectVal, 0.1f);
    EXPECT_NEAR(SecondsIn(State::FAIL_TIME), Station(Grill).stuffData().failTime, 0.1f);

    // The second argument asks for the tutorial's short run, which the skill's make time
    // overrides.
    Slot(Grill).SetStuffActive(0, true, true);
    EXPECT_NEAR(SecondsIn(State::MAKE_TIME), skill.effectVal, 0.1f) << "even in place of the tutorial's short run";
}

TEST_F(StationKindsTest, OutsideItsTutorialTheBurnLessonsLevelCooksLikeAnyOther) {
    levelNumber = StuffItemBase::BurnLessonLevel;
    Open({Burger});
    // With guideStep at 0 the level number alone must neither put a patty on the grill nor shorten
    // its burn time.
    EXPECT_EQ(StateOf(Grill), State::NONE);
    ASSERT_TRUE(Use(Patties) && Reaches(State::FAIL_TIME, Grill));
    EXPECT_NEAR(SecondsIn(State::FAIL_TIME), Station(Grill).stuffData().failTime, 0.1f);
}

TEST_F(StationKindsTest, TheBurnLessonBurnsOnePattyWithinASecondAndHurriesNoOther) {
    // The test's own content goes over the fixture's, which has no tutorial rows.
    std::ranges::reverse(options.game.contentFolders);
    WriteContent("CFG/UDataGuide.json", R"([{"id": 13100, "step": 100, "guideType": 4, "foodStick": 1, "waitTime": 10,
        "selectTran": "GameUI/LevelParent/Level1/Stuff/10003/Num_1", "clickBtn": "ClickBtn", "scaleVal": 1,
        "describe": "", "describPos": "0;0;0", "modelName": "", "guideAudio": "", "nextStep": 0}])");
    levelNumber = StuffItemBase::BurnLessonLevel;
    guideStep = 100;
    Open({Burger});
    EXPECT_EQ(StateOf(Grill, 1), State::NONE);
    // Half a second of cooking and half a second of burning make up the one second of the lesson.
    EXPECT_NEAR(SecondsIn(State::MAKE_TIME), 0.5f, 0.1f);
    EXPECT_NEAR(SecondsIn(State::FAIL_TIME), 0.5f, 0.1f);
    EXPECT_EQ(StateOf(Grill), State::DISUSE);

    ASSERT_TRUE(PlayerDataManager::isInGuide());
    // The tutorial is still on, but a patty put on without the short run keeps the station's full
    // times.
    Slot(Grill).SetStuffActive(0, false, true);
    EXPECT_NEAR(SecondsIn(State::MAKE_TIME), static_cast<float>(Station(Grill).item->GetMackTime()), 0.1f);
    EXPECT_NEAR(SecondsIn(State::FAIL_TIME), Station(Grill).stuffData().failTime, 0.1f);
}

TEST_F(StationKindsTest, TimersStandStillWhileTheLevelIsPaused) {
    Open({Burger});
    ASSERT_TRUE(Use(Patties));
    const float left = Slot(Grill).GettimeModelList()[0]->GetTimeLeft();
    GameUI::Instance()->SetGameSate(GameStateType::Pause);
    // The wait is longer than the time left, so a timer that ran on during the pause would have
    // finished.
    Wait(left + 1.0f);
    EXPECT_EQ(Slot(Grill).GettimeModelList()[0]->GetTimeLeft(), left);
    GameUI::Instance()->SetGameSate(GameStateType::Running);
    Wait(left + 0.1f);
    EXPECT_EQ(StateOf(Grill), State::FAIL_TIME);
}

TEST_F(StationKindsTest, ADoubleTapBinsADishButNotFoodThatIsCountingDown) {
    Open({Burger});
    ASSERT_TRUE(Use(Patties) && Reaches(State::FAIL_TIME, Grill));
    Use(Grill);
    // This tap follows the last one at once and makes a double tap, which a patty that is counting
    // down must survive.
    QuickTap(Grill);
    EXPECT_EQ(StateOf(Grill), State::FAIL_TIME);

    ASSERT_TRUE(Use(Buns) && Use(Grill));
    Use(Plates);
    Use(Plates);
    EXPECT_EQ(StateOf(Plates), State::COMPLETE) << "two slow taps";
    // The pause inside Use keeps the two taps above apart. This one has no pause and forms a pair
    // with the second of them.
    QuickTap(Plates);
    EXPECT_EQ(StateOf(Plates), State::NONE);
    // The plate is empty at once, and a pooled copy of the dish flies in its place. Hiding it at
    // the end of the flight makes it available again.
    const engine::Ref<engine::Node> flying = Kitchen().FindFoodModelLib().at(Burger).front();
    EXPECT_TRUE(flying->ActiveSelf());
    Wait(0.4f);
    EXPECT_FALSE(flying->ActiveSelf());
    EXPECT_TRUE(Customers().foodDiscardObj);
}

TEST_F(StationKindsTest, FoodIsThrownAwayEvenWithoutABin) {
    decoration = "";
    Open({Burger});
    ASSERT_TRUE(Use(Patties) && Reaches(State::DISUSE, Grill));
    Use(Grill);
    Wait(0.4f);
    EXPECT_EQ(StateOf(Grill), State::NONE);
    EXPECT_TRUE(Customers().foodDiscardObj);
}

TEST_F(StationKindsTest, ACookerWithoutABurntViewStillThrowsAwayAndCountsIt) {
    // This replaces the bundled cooker slot with one that has no Stick node. It has to be written
    // before Open boots the game and loads the layout.
    WriteContent("UIPrefabs/GameLevel/Parts/CookerSlot.json", R"({
        "params": {"id": 0, "from": 0, "burnt": "", "food": [0, 0]},
        "children": [
            {"name": "BG", "children": [{"name": "Image", "Image": {}}]},
            {"name": "Stuff_${id}"},
            {"name": "TimeMake", "extends": "UIPrefabs/GameLevel/Parts/MakeTimer"},
            {"name": "TimeFail", "extends": "UIPrefabs/GameLevel/Parts/BurnTimer"},
            {"name": "ClickBtn", "size": [146, 72], "UButton": {}}]})");
    Open({Burger});
    ASSERT_TRUE(Use(Patties) && Reaches(State::DISUSE, Grill));
    Use(Grill);
    // The slot is free at once, while the discard is counted 0.4 seconds later, as it is when
    // something flies.
    EXPECT_EQ(StateOf(Grill), State::NONE);
    EXPECT_FALSE(Customers().foodDiscardObj) << "it counts only when the flight would have ended";
    Wait(0.4f);
    EXPECT_TRUE(Customers().foodDiscardObj);
}

TEST_F(StationKindsTest, ATutorialAllowsBinningOnlyInTheStepThatTeachesIt) {
    Open({Burger});
    ASSERT_TRUE(Use(Patties) && Reaches(State::DISUSE, Grill));
    PlayerDataManager::isInGuide() = true;
    ASSERT_TRUE(Use(Patties) && Reaches(State::FAIL_TIME, Grill, 1)) << "a timer may end while there is no step";

    UDataGuide other, lesson;
    other.guideType = 2;
    lesson.guideType = 4;
    // The order matters: the first two cases must leave the burnt patty in place, because the
    // third needs it there to bin it.
    const std::pair<const UDataGuide*, State> cases[] = {
        {nullptr, State::DISUSE}, {&other, State::DISUSE}, {&lesson, State::NONE}};
    for (const auto& [step, after] : cases) {
        PlayerDataManager::guideData() = step;
        Use(Grill);
        EXPECT_EQ(StateOf(Grill), after);
    }
    // The steps are local variables, so the stored pointer must be cleared before they go out of
    // scope.
    PlayerDataManager::guideData() = nullptr;
}

TEST_F(StationKindsTest, ADispenserHasACupPerMachineLevelAndRefillsTheOneItServes) {
    Prepare({Juice});
    // The juicer has level 2 but a single slot, so the two cups follow from its level.
    Own(Juicer, 2, 1);
    Enter();
    ASSERT_EQ(Station(Cups).GetItemCount(), 2);
    EXPECT_TRUE(IsShown("GameUI/10007/LV_2") && !IsShown("GameUI/10007/LV_1"));
    EXPECT_FALSE(Use(Cups)) << "still pouring";
    ASSERT_TRUE(Reaches(State::COMPLETE, Cups, 1));
    EXPECT_FALSE(Use(Cups)) << "nobody wants it";

    LetCustomersIn();
    EXPECT_TRUE(Use(Cups));
    // Serving empties the first cup and starts it pouring again without a tap, and the full second
    // cup is left alone.
    EXPECT_EQ(StateOf(Cups, 0), State::MAKE_TIME);
    EXPECT_EQ(StateOf(Cups, 1), State::COMPLETE);
    EXPECT_TRUE(Reaches(State::COMPLETE, Cups, 0));
}

TEST_F(StationKindsTest, OneRunOfTheFryerFillsTheWholeRack) {
    Open({Fries});
    LetCustomersIn();
    EXPECT_FALSE(Use(Rack));
    EXPECT_TRUE(Use(Fryer));
    EXPECT_FALSE(Use(Fryer)) << "already frying";
    ASSERT_TRUE(Reaches(State::COMPLETE, Fryer));
    EXPECT_THAT(DishesOn(Rack), ElementsAre(Fries, Fries));
    EXPECT_TRUE(Use(Rack));
    EXPECT_THAT(DishesOn(Rack), ElementsAre(0, Fries));
    // The second run fills the place that was served from and leaves the other portion as it is.
    ASSERT_TRUE(Use(Fryer) && Reaches(State::COMPLETE, Fryer));
    EXPECT_THAT(DishesOn(Rack), ElementsAre(Fries, Fries));
}

// Each kind that numbers its slots stops at the first number that its layout lacks, for the slots after a gap would be
// numbered apart from their places; the check names the missing node.
TEST_F(StationKindsTest, SlotsEndAtTheFirstNumberThatTheLayoutLacks) {
    // The numbered copies that `copies` begins become Num_1 and Num_3.
    const auto leaveOutNum2 = [](std::string text, const std::string& copies) {
        const std::string from = R"("name": "Num_${i}", "repeat": )" + copies;
        EXPECT_TRUE(engine::Contains(text, from)) << from;
        // The leading digit of the copies is the repeat count. Dropping it with substr puts the
        // list 1, 3 in its place and keeps the text behind it, so this works for counts of one
        // digit.
        return engine::Replace(text, from, R"("name": "Num_${item}", "repeat": [1, 3])" + copies.substr(1));
    };
    const auto bundled = [](const std::string& file) {
        return engine::Files::Read(DINER_SOURCE_DIR "/content/" + file).value_or("");
    };
    WriteContent("UIPrefabs/GameLevel/Level1.json",
                 leaveOutNum2(leaveOutNum2(bundled("UIPrefabs/GameLevel/Level1.json"),
                                           R"(4, "extends": "UIPrefabs/GameLevel/Parts/CookerSlot")"),
                              R"(3, "pos": [-55, 0])"));
    WriteContent("UIPrefabs/GameLevel/Parts/Cups.json",
                 leaveOutNum2(bundled("UIPrefabs/GameLevel/Parts/Cups.json"), R"(3, "children")"));
    Prepare({Burger, Juice, Fries});
    // The player owns more slots than the gap leaves, so a count of 1 can come only from the
    // layout. The cups get their number from the juicer's level, 3.
    Own(Grill, 1, 4);
    Own(Rack, 1, 3);
    Own(Juicer, 3, 1);
    Enter();
    for (const int station : {Grill, Rack, Cups}) {
        SCOPED_TRACE(station);
        EXPECT_TRUE(Find(engine::Format("GameUI/{0}/Num_3", station))) << "the gap is planted";
        // Num_3 exists but is not used, since as the second slot found it would carry a number
        // that does not match its place.
        EXPECT_EQ(Station(station).GetItemCount(), 1);
    }
}

TEST_F(StationKindsTest, TheEggPanHandsItsEggOnByItselfOrLosesIt) {
    Open({EggNoodles}, "Level2");
    ASSERT_TRUE(Use(Broth) && Use(Eggs));
    EXPECT_FALSE(Use(Eggs)) << "the pan is busy";
    // The pan empties without a tap. The bowl holds only broth at this point and cannot take the
    // egg, so it is gone.
    ASSERT_TRUE(Reaches(State::NONE, EggPan));
    const int broth = Station(Bowls).GetFoodId(0);

    ASSERT_TRUE(Use(Noodles) && Reaches(State::FAIL_TIME, Pots) && Use(Pots));
    EXPECT_THAT(Station(Bowls).GetFoodId(0), testing::Not(testing::AnyOf(broth, EggNoodles))) << "the first is lost";
    // Now the bowl has its noodles, so the second egg completes the dish.
    ASSERT_TRUE(Use(Eggs) && Reaches(State::NONE, EggPan));
    EXPECT_THAT(DishesOn(Bowls), ElementsAre(EggNoodles, 0));
}

TEST_F(StationKindsTest, OneDeliveryFillsEveryFreePlaceOfTheCupcakeStand) {
    Open({VanillaCupcake}, "Level901");
    ASSERT_TRUE(Use(Cupcakes) && Use(Vanilla));
    // One tap on the cupcakes fills both places, but the icing goes to a single cupcake, the first
    // plain one.
    EXPECT_THAT(DishesOn(CupcakeStand), ElementsAre(VanillaCupcake, PlainCupcake));
    EXPECT_FALSE(Use(Cupcakes));

    LetCustomersIn();
    // The icing finishes the second cupcake and the first is served. The new delivery then fills
    // just the freed place, so the plain one now comes first.
    ASSERT_TRUE(Use(Vanilla) && Use(CupcakeStand, 0) && Use(Cupcakes));
    EXPECT_THAT(DishesOn(CupcakeStand), ElementsAre(PlainCupcake, VanillaCupcake));
}

TEST_F(StationKindsTest, DishCopiesAreReusedOnceTheyAreHidden) {
    Open({Juice});
    const engine::Ref<engine::Node> first = Kitchen().GetFoodTrans(Juice);
    EXPECT_TRUE(first->At("Stuff_10008_10008")->ActiveSelf()) << "a full cup, although the real one was empty";
    // A copy counts as in use while it is active. Without this line the second request could be
    // given the same node again.
    first->SetActive(true);
    const engine::Ref<engine::Node> second = Kitchen().GetFoodTrans(Juice);
    EXPECT_FALSE(second == first || second->ActiveSelf());
    first->SetActive(false);
    EXPECT_EQ(Kitchen().GetFoodTrans(Juice), first);
    // Burger is not a dish of this level, so there is no model to copy.
    EXPECT_FALSE(Kitchen().GetFoodTrans(Burger));
}

}  // namespace

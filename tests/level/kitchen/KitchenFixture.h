#pragma once

#include "data/progress/PlayerDataManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/kitchen/LevelStuffMgr.h"
#include "level/kitchen/StuffBindVO.h"
#include "screens/boot/LoadingUI.h"
#include "support/GameTest.h"

// The bundled stations and dishes that the tests use.
constexpr int Buns = 10001, Plates = 10002, Grill = 10003, Patties = 10004, Lettuce = 10005, Cheese = 10006;
constexpr int Juicer = 10007, Cups = 10008, Fryer = 10011, Rack = 10012;
constexpr int Broth = 10021, Bowls = 10022, Pots = 10023, Noodles = 10024, Eggs = 10027, EggPan = 10028;
constexpr int Cupcakes = 10051, CupcakeStand = 10052, Vanilla = 10053;
constexpr int BareBun = 9001, Burger = 9002, LettuceBurger = 9003, Cheeseburger = 9004, Fries = 9005;
constexpr int PicnicBurger = 9006, Juice = 9008, EggNoodles = 9015, PlainCupcake = 9034, VanillaCupcake = 9035;

/// A bundled kitchen in a level of the test's own, to which no customer comes until `LetCustomersIn`.
class KitchenFixture : public GameTest {
protected:
    using State = StuffItemState;

    KitchenFixture() { options.game.contentFolders.push_back(DINER_SOURCE_DIR "/tests/fixtures/no-tutorial"); }

    /// Boots the game with a level that serves `dishes`, all stations at level 1. The first customer orders the
    /// first dish.
    void Prepare(const std::vector<int>& dishes, const std::string& layout = "Level1") {
        const std::string row = engine::Format(
            R"("chapter": 1, "foodLib": "{0}", "fixFood": "{1}", "levelPrefab": "{2}", "Decorate": "{3}",
               "npcLib": "8001", "countLib": "1_1", "powerCost": 2, "waveTime": 1, "levelType": 1, "NPCCount": 9, "LevelTime": 0, "winCondition": 3,
               "levelTarget": "1;2;3", "goldAward": "1;1;1", "levelBg": "level_bg_meadow", "desk": "desk_meadow",
               "guideStep": {4})",
            engine::Join(dishes, ","), dishes.front(), layout, decoration, guideStep);
        // The chapter's endless row is one that no test plays.
        WriteContent("CFG/UDataLevel.json",
                     engine::Format(R"([{{"id": 11001, "level": {0}, {1}}}, {{"id": 11801, "level": 801, {2}}}])",
                                    levelNumber, row, EndlessColumns(row)));
        Boot();
        for (const UDataStuff* station : DataManagerFood::GetUDataStuffList()) Own(*station, 1, 2);
    }

    void Enter(const UDataSkill* skill = nullptr) {
        LevelInfoManager::Instance().SetLevel(1, levelNumber);
        LevelInfoManager::Instance().IsCarrySkill(skill != nullptr);
        LevelInfoManager::Instance().uSkillData(skill);
        LoadingUI::LoadGame();
        Drive("until GameUI");
        GameUI::Instance()->test = true;
        ASSERT_TRUE(WaitUntil([] { return GameUI::Instance()->GetGameState() == GameStateType::Enter; }));
    }

    void Open(const std::vector<int>& dishes, const std::string& layout = "Level1") {
        Prepare(dishes, layout);
        Enter();
    }

    static void Own(const UDataStuff& station, int level, int slots) {
        PlayerDataManager::SetStuffLv(station.id, level);
        PlayerDataManager::SetStuffNum(station.id, slots);
    }
    static void Own(int stuffId, int level, int slots) { Own(*DataManagerFood::GetStuff(stuffId), level, slots); }

    /// Lets the first customer in and waits until it has ordered.
    void LetCustomersIn() {
        GameUI::Instance()->test = false;
        ASSERT_TRUE(WaitUntil([] { return Customers().TotleNpcNum() == 1; }));
        GameUI::Instance()->test = true;
        Wait(GameUI::Instance()->parametData.npcMoveTime + 3.0f);
    }

    static LevelStuffMgr& Kitchen() { return *GameUI::Instance()->stuffMgr; }
    static LevelNPCMgr& Customers() { return *GameUI::Instance()->npcMgr; }
    static StuffBindVO& Station(int stuffId) { return *Kitchen().GetFoodStuffbindVODic().at(stuffId); }
    static StuffItemVO& Slot(int stuffId, int ind = 0) { return *Station(stuffId).GetItemVOList().at(ind); }
    static State StateOf(int stuffId, int ind = 0) { return Slot(stuffId, ind).GetItemState(); }
    static std::vector<int> DishesOn(int stuffId) {
        std::vector<int> dishes;
        for (int ind = 0; ind < Station(stuffId).GetItemCount(); ++ind) {
            dishes.push_back(Station(stuffId).GetFoodId(ind));
        }
        return dishes;
    }

    /// Clicks at once, and says whether the tap acted.
    bool QuickTap(int stuffId, int ind = 0) {
        const engine::Vec2 fromCentre = Station(stuffId).GetButton(ind)->LocalToCanvas().origin;
        Click(fromCentre + engine::Vec2(engine::CanvasWidth, engine::CanvasHeight) / 2.0f);
        return PlayerDataManager::isCanClick();
    }
    /// The same, late enough not to count as a double tap.
    bool Use(int stuffId, int ind = 0) {
        Wait(GameUI::Instance()->parametData.delStuffTime + 0.05f);
        return QuickTap(stuffId, ind);
    }
    bool Reaches(State state, int stuffId, int ind = 0) {
        return WaitUntil([&] { return StateOf(stuffId, ind) == state; }, 30.0f);
    }

    /// Puts a plain burger on the first free plate.
    void MakeBurger() { ASSERT_TRUE(Use(Patties) && Use(Buns) && Reaches(State::FAIL_TIME, Grill) && Use(Grill)); }

    /// Food burns from level 6.
    int levelNumber = 6;
    int guideStep = 0;
    std::string decoration = "Decorate1";
};

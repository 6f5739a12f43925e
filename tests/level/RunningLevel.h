#pragma once

#include "data/records/UDataLevel.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/customers/NPCVO.h"
#include "support/GameTest.h"

/// The booted game and one level of chapter 1 whose record the test writes itself, so that tuning the real levels
/// changes no test. Unless the test says otherwise, one customer comes, orders a burger and waits 20 s, the last
/// five of them angrily.
class RunningLevel : public GameTest {
protected:
    static constexpr int Burger = 9002, Juice = 9008;
    static constexpr int Grill = 10003, Patties = 10004;

    void SetUp() override;

    /// A design record, open to change. Every test loads its own tables.
    template <class Record>
    static Record& Edit(const Record* record) {
        return const_cast<Record&>(*record);
    }
    /// Makes the row of that level number the one under test, and gives it the plain settings.
    void UseLevel(int number, int chapter = 1);
    void MakeTimed(float seconds);
    void LoseBy(LevelLostCondition condition) { level->lostCondition = static_cast<int>(condition); }
    /// Takes the role and its skill into the level.
    void Carry(int roleId);
    void Load();
    /// Loads the level and waits out its intro.
    void Play();

    static GameUI& Screen() { return *GameUI::Instance(); }
    static LevelNPCMgr& Customers() { return *Screen().npcMgr; }
    static int CountSeats(NPCState state);
    /// Waits until some seat is in that state.
    NPCVO& Await(NPCState state);
    /// Offers a finished dish, as a tap on its plate does.
    static bool Serve(int foodId);
    /// Serves the next waiting customer its one burger, and waits until it walks out.
    void ServeOne();
    void GiveContinueItems(int count);

    UDataLevel* level = nullptr;
};

#pragma once

#include "data/DataManager.h"
#include "data/SDKSupport.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerLevel.h"
#include "framework/UPlayerUtils.h"
#include "support/EngineTest.h"
#include "toolkit/KelvoLog.h"

/// The game data over tests/fixtures/small-tables: levels 1 to 3 in chapter 1, 4 and 5 in chapter 2, an announced
/// chapter 3 and three activity levels.
class DataTest : public EngineTest {
protected:
    DataTest() {
        auto& folders = options.game.contentFolders;
        folders.insert(folders.begin(), DINER_SOURCE_DIR "/tests/fixtures/small-tables");
    }

    void SetUp() override { Relaunch(); }

    /// Starts anew on the same save, as far as the game data is concerned.
    void Relaunch(double secondsLater = 0.0) {
        IsRunning() ? Restart(secondsLater) : Start();
        LoadGameData();
    }
    /// The same after a crash, which writes nothing on its way out.
    void RelaunchAfterCrash(double secondsLater = 0.0) {
        Crash(secondsLater);
        LoadGameData();
    }

    static const UDataLevel& Level(int number) { return *DataManagerLevel::GetLevelForId(number <= 3 ? 1 : 2, number); }
    static const UDataStuff& Station(int id) { return *DataManagerFood::GetStuff(id); }

private:
    void LoadGameData() {
        KelvoLog::Open();
        engine::Node::Create("SDKSupport")->Add<SDKSupport>();
        DataManager::Init();
    }
};

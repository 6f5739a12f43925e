/*
 * Checks the station rules of StuffDataManager against a small world of its own: four stations,
 * the dishes made at them, two normal levels and an endless one, a kitchen prefab and a price
 * table. SetUp writes these tables first and boots the game afterwards, so the expected numbers
 * can be traced to rows written there. The tests then set station levels, coins and saved counters
 * through the player managers and compare what StuffDataManager answers or saves.
 */
#include "level/kitchen/StuffDataManager.h"

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/GameTest.h"

namespace {

class StuffDataManagerTest : public GameTest {
protected:
    void SetUp() override {
        // Every row gives what the game reads; these tests turn on the chapter, the levels and the priorities.
        const std::string station =
            R"("name": "Station", "chapter": 1, "StuffType": "1_1", "levelMax": 3, "countMax": 1,
          "addNum": 1, "modelType": 2, "goldNum": "1", "makeTime": "0")";
        // 10002 and 10003 tie on priority 3 and go before 10001 with 5: the lower number wins, and
        // table order breaks the tie. 10004 has the lowest number of all but an openLevel of 7, so
        // it would spoil the expected recommendations if closed stations were counted.
        WriteContent("CFG/UDataStuff.json", engine::Format(R"([{{"id": 10000, "StuffType": "0_0"}},
          {{"id": 10001, {0}, "priority": 5, "lvSprite": "a;b"}},
          {{"id": 10002, {0}, "priority": 3, "lvSprite": "a"}},
          {{"id": 10003, {0}, "priority": 3, "lvSprite": "a"}},
          {{"id": 10004, {0}, "priority": 1, "lvSprite": "a", "openLevel": 7}}])",
                                                           station));
        const std::string dish = R"("name": "Dish", "foodDescribe": "", "complex": 1, "foodIcon": "a", "foodScale": 1)";
        // 9003 is served in level 2 but has no desplay, which keeps it out of the saved lists of
        // met dishes.
        WriteContent("CFG/UDataFood.json", engine::Format(R"([{{"id": 9000, "stuff": "10000"}},
          {{"id": 9001, {0}, "stuff": "10001", "desplay": 1}}, {{"id": 9002, {0}, "stuff": "10002", "desplay": 1}},
          {{"id": 9003, {0}, "stuff": "10003"}}, {{"id": 9004, {0}, "stuff": "10004", "desplay": 1}}])",
                                                          dish));
        // 9001 is in both normal levels, so its unlock level must be the earlier one; 9004 is only
        // in the endless level.
        WriteContent("CFG/UDataLevel.json", engine::Format(R"([
          {{"id": 11001, "level": 1, "chapter": 1, {0}, "foodLib": "9001"}},
          {{"id": 11002, "level": 2, "chapter": 1, {0}, "foodLib": "9002,9003,9001"}},
          {{"id": 11801, "level": 801, "chapter": 1, {1}, "foodLib": "9004"}}])",
                                                           kLevelColumns, EndlessColumns(kLevelColumns)));
        // A kitchen of one plate for each station, since the bundled one holds other kinds under these ids.
        std::vector<std::string> plates;
        for (const int id : {10001, 10002, 10003, 10004}) {
            plates.push_back(engine::Format(R"({{"name": "{0}", "children": [{{"name": "Num_1", "children": [
              {{"name": "ClickBtn", "UButton": {{}}}}, {{"name": "BG", "children": [{{"name": "Image", "Image": {{}}}}]}},
              {{"name": "Stuff_{0}", "children": [{{"name": "Stuff_{0}", "Image": {{}}}}]}}]}}]}})",
                                            id));
        }
        WriteContent("UIPrefabs/GameLevel/Level1.json",
                     R"({"children": [{"name": "Stuff", "children": [)" + engine::Join(plates, ",") + "]}]}");
        // The activity's stations are gone with the bundled ones.
        engine::Json settings =
            engine::Json::Parse(
                engine::Files::Read(DINER_SOURCE_DIR "/content/CFG/UDataActivityLevel.json").value_or(""))
                .value_or(engine::Json());
        // Set changes the rows inside settings, so the Dump below keeps everything else in the
        // bundled table as it was.
        for (engine::Json& setting : settings.Items()) {
            if (setting["activityKey"].AsString().starts_with("LevelStuff_")) setting.Set("activityValue", "");
        }
        WriteContent("CFG/UDataActivityLevel.json", settings.Dump());
        // The stations' prices are these tests' own, and the upgrade to level 2 of 10002 the cheapest.
        std::vector<std::string> upgrades;
        // 10002 and 10003 are one coin apart, so a balance of 500 tells which of the two is being
        // priced.
        for (const auto& [id, coins] : {std::pair(10001, 800), {10002, 500}, {10003, 501}, {10004, 800}}) {
            upgrades.push_back(engine::Format(
                R"({{"itemId": {0}, "content": "0_2_{1}_0___0_0_2${0}$2$$|0_3_900_0___0_0_2${0}$3$$"}})", id, coins));
        }
        // The predicate picks the bundled rows to leave out, ids 10001 to 10999, and the rows in
        // upgrades take their place.
        WriteContent("CFG/UDatapayConfig.json",
                     BundledPrices([](int id) { return id > 10000 && id < 11000; }, upgrades));
        // The bundled lessons order dishes that these tables leave out.
        options.game.contentFolders.push_back(DINER_SOURCE_DIR "/tests/fixtures/no-tutorial");
        Boot();
        PlayerDataManager::curChapter() = 1;
    }

    static StuffDataManager& Stations() { return StuffDataManager::Instance(); }
    static PlayerPrefManager& Saved() { return PlayerPrefManager::Instance(); }
};

TEST_F(StuffDataManagerTest, RecommendsTheLowestOpenStationThenByPriorityThenByOrder) {
    // With {1, 2, 1}, 10001 and 10003 share the lowest level and priority 3 beats 5, so 10003 is
    // expected. With {2, 3, 3}, only 10001 is still below levelMax 3. With {3, 3, 3} nothing can
    // be raised, and the null answer is compared as 0.
    const struct {
        int levels[3];
        int recommended;
    } cases[] = {{{1, 1, 1}, 10002}, {{1, 2, 1}, 10003}, {{1, 2, 2}, 10001}, {{2, 3, 3}, 10001}, {{3, 3, 3}, 0}};
    for (const auto& test : cases) {
        for (int i = 0; i < 3; ++i) PlayerDataManager::SetStuffLv(10001 + i, test.levels[i]);
        const UDataStuff* station = Stations().FindRecommondStuffId(1);
        EXPECT_EQ(station ? station->id : 0, test.recommended);
    }
    // The last case left the three open stations at levelMax, so there is no upgrade to point at.
    EXPECT_FALSE(Stations().CheckIsShowRedDot(1));
}

TEST_F(StuffDataManagerTest, TheRedDotUnlocksStationsAndFollowsThePriceOnceTheVideosAreUsedUp) {
    DataManager::setCount(CurrentType::Coin, 499);
    // At 2 watched videos the dot shows although 499 coins are one short of the cheapest upgrade;
    // at 3 the coins decide.
    Saved().SavePlayerprefIntVal(PlayerPrefKey::LevelUpWatchTimes, 2);
    EXPECT_TRUE(Stations().CheckIsShowRedDot(1));
    // Read after the check above, which is what opens the stations: 10001 goes to level 1, while
    // 10004 stays at 0.
    EXPECT_EQ(PlayerDataManager::GetStuffLv(*DataManagerFood::GetStuff(10001)), 1);
    EXPECT_EQ(PlayerDataManager::GetStuffLv(*DataManagerFood::GetStuff(10004)), 0);

    Saved().SavePlayerprefIntVal(PlayerPrefKey::LevelUpWatchTimes, 3);
    EXPECT_FALSE(Stations().CheckIsShowRedDot(1));
    DataManager::setCount(CurrentType::Coin, 500);
    EXPECT_TRUE(Stations().CheckIsShowRedDot(1));
    // With 10002 raised, 10003 is next by priority, and its 501 coins are out of reach of the 500
    // held.
    PlayerDataManager::SetStuffLv(10002, 2);
    EXPECT_FALSE(Stations().CheckIsShowRedDot(1)) << "the next station costs a coin more";
}

TEST_F(StuffDataManagerTest, PicturesFollowTheLevelWithinTheList) {
    const UDataStuff& station = *DataManagerFood::GetStuff(10001);
    // The list "a;b" is read at level - 1, held within its ends: level 0 still gives "a", and
    // level 3, past the second entry, stays on "b".
    for (const auto& [level, picture] : {std::pair(0, "a"), {1, "a"}, {2, "b"}, {3, "b"}}) {
        PlayerDataManager::SetStuffLv(station.id, level);
        EXPECT_EQ(Stations().GetStuffLvSprite(station), picture);
    }
    // The row of 10001 has no picture column but lvSprite, and 10777 has no row at all; both give
    // an empty name.
    EXPECT_EQ(Stations().GetStuffLvLastSprite(10001), "");
    EXPECT_EQ(Stations().GetStuffGameRipeSprite(10777), "");
}

TEST_F(StuffDataManagerTest, ADishIsNewOnlyTheFirstTimeItIsMet) {
    Stations().CheckHaveNewFoodDeLock(DataManagerLevel::GetLevelForId(1, 1));
    Saved().RemovePlayerprefVal(PlayerPrefKey::FoodNewBlockList, 9001);
    // 9001 was taken off the new list but is still on the met list, so meeting it again must not
    // bring it back. The repeated call shows that 9002 is not added twice either.
    Stations().CheckHaveNewFoodDeLock(DataManagerLevel::GetLevelForId(1, 2));
    Stations().CheckHaveNewFoodDeLock(DataManagerLevel::GetLevelForId(1, 2));
    EXPECT_EQ(Saved().GetPlayerprefStringVal(PlayerPrefKey::FoodDeBlockingList), "9001;9002");
    EXPECT_EQ(Saved().GetPlayerprefStringVal(PlayerPrefKey::FoodNewBlockList), "9002");

    EXPECT_EQ(Stations().CalculateFoodDeLockLevel(9001), 1);
    EXPECT_EQ(Stations().CalculateFoodDeLockLevel(9002), 2);
    EXPECT_EQ(Stations().CalculateFoodDeLockLevel(9004), 7) << "in no normal level, so with its station";
}

}  // namespace

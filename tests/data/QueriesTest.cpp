/*
 * Asks the lookup classes over the game's tables for rows by id, type, chapter or position, and
 * checks what they give at the edges: unknown ids, indexes out of range, absent tables and faulty
 * rows. Found rows are compared by id through two small helpers, so a failure prints numbers
 * instead of pointers. Tests that replace tables, or that look at work done during start-up, start
 * the game anew before asking. A few pure calculations on stars, item use and screen shape follow
 * at the end.
 */
#include <climits>

#include "data/DataTest.h"
#include "data/GameCommonLogicMgr.h"
#include "data/queries/ACChapterDataManager.h"
#include "data/queries/DataManagerCollect.h"
#include "data/queries/DataManagerConfig.h"
#include "data/queries/DataManagerGuide.h"
#include "data/queries/DataManagerNPC.h"
#include "data/queries/DataManagerRole.h"
#include "data/queries/DataManagerShop.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;
using QueriesTest = DataTest;

// 0 for no row.
int Id(const UDataBase* row) {
    return row ? row->id : 0;
}

// Unlike Id, this reads each row without a null check, so it suits lists that hold rows only.
template <class Rows>
std::vector<int> Ids(const Rows& rows) {
    std::vector<int> ids;
    for (const UDataBase* row : rows) ids.push_back(row->id);
    return ids;
}

TEST_F(QueriesTest, AChaptersLastRowIsItsEndlessLevel) {
    using Levels = DataManagerLevel;
    EXPECT_EQ(Levels::GetLevelType(800), LevelType::NORMAL);
    EXPECT_EQ(Levels::GetLevelType(801), LevelType::ENDLESS);
    EXPECT_EQ(Levels::GetLevelType(901), LevelType::ACTIVITY);
    // Endless rows are left out of a chapter's count, and the total of 5 is chapter 1's three
    // levels plus chapter 2's two, without the activity's 3.
    EXPECT_THAT((std::array{Levels::GetLevelCount(2), Levels::GetLevelCount(3), Levels::GetLevelCount(901),
                            Levels::GetLevelCount()}),
                ElementsAre(2, 0, 3, 5));
    EXPECT_EQ(Id(Levels::GetLevelForId(2, 1)), 11004);
    EXPECT_EQ(Id(Levels::GetLevelForId(2, 5)), 11005);
    EXPECT_EQ(Id(Levels::GetLevelForId(2, 802)), 11802);
    EXPECT_EQ(Id(Levels::GetEndlessLevel(1)), 11801);
    EXPECT_EQ(Id(Levels::GetChapter(1)), 14001);
    EXPECT_EQ(Id(Levels::GetEndless(2)), 15002);

    std::vector<int> walked;
    const auto walkTo = [&](int last) {
        // Returning true ends the walk. No level is numbered 0, so walkTo(0) visits all of them,
        // while walkTo(2) stops after noting 2.
        return [&walked, last](const UDataLevel& level) { return walked.emplace_back(level.level) == last; };
    };
    Levels::LoopLevel(walkTo(0));
    Levels::LoopLevel(walkTo(2));
    Levels::LoopLevel(901, walkTo(0));
    // The walk over activity 901 yields two levels, although GetLevelCount(901) is 3; the two must
    // not be taken for each other.
    EXPECT_THAT(walked, ElementsAre(1, 2, 3, 4, 5, 1, 2, 901, 902));
}

TEST_F(QueriesTest, AnIdThatNoTableHoldsFindsNothing) {
    // The extremes would expose index arithmetic that overflows, and 112 and 1002 lie just past
    // item 111 and role 1001.
    for (const int id : {INT_MIN, -1, 0, 4, 50, 109, 112, 1002, 2000, 8000, INT_MAX}) {
        SCOPED_TRACE(id);
        const std::vector<const UDataBase*> found = {DataManagerRole::FindRoleData(id),
                                                     DataManagerRole::FindSkillDataById(id),
                                                     DataManagerShop::GetItemDataById(id),
                                                     DataManagerNPC::GetNPC(id),
                                                     DataManagerLevel::GetChapter(id),
                                                     DataManagerLevel::GetEndless(id),
                                                     DataManagerLevel::GetEndlessLevel(id),
                                                     DataManagerLevel::GetLevelForId(id, 1),
                                                     DataManagerCollect::GetForChapter(id, 0),
                                                     DataManagerShop::GetStageDataByType(id),
                                                     DataManagerGuide::FindOptionalGuideDataById(id)};
        EXPECT_THAT(found, testing::Each(nullptr));
        EXPECT_EQ(DataManagerCollect::GetChapterCount(id), 0);
    }
    EXPECT_EQ(DataManagerFood::GetStuff(10000), nullptr);
    EXPECT_EQ(DataManagerFood::GetFood(9000), nullptr);
    // Both food lookups log their miss, one line each.
    EXPECT_EQ(CountLogged("找不到食"), 2);

    EXPECT_EQ(Id(DataManagerShop::GetItemDataById(CurrentType::Power)), 3);
    EXPECT_EQ(Id(DataManagerShop::GetItemDataById(ItemID::GIFT_NOVICE)), 111);
    EXPECT_EQ(Id(DataManagerRole::FindRoleDataByIndex(1)), 1001);
    EXPECT_EQ(Id(DataManagerRole::FindSkillDataById(2002)), 2002);
    EXPECT_EQ(DataManager::getTypeByID(1001), UDataType::UDataRole);
    EXPECT_EQ(DataManager::getTypeByID(1000), UDataType::未定义);
}

// Runs on EngineTest, without the tables of DataTest: Init has to return all the same, and lookups
// then give null or 0.
TEST_F(EngineTest, GameDataStartsWithoutAnyTable) {
    DataManager::Init();
    EXPECT_EQ(DataManagerRole::FindRoleData(1000), nullptr);
    EXPECT_EQ(DataManagerCollect::GetForInd(0), nullptr);
    EXPECT_EQ(DataManagerLevel::GetLevelCount(), 0);
}

TEST_F(QueriesTest, TheRecipeIndexLeadsEveryStationToItsPlate) {
    const DataStuffVO& plate = *DataManagerFood::GetStuffVO(10001);
    // The key of a dish is its ingredients' ids joined by underscores, so 10001 with 10002 makes
    // 9002.
    EXPECT_THAT(plate.foodList, ElementsAre(Pair("10001", 9001), Pair("10001_10002", 9002)));
    EXPECT_THAT(plate.endStuffList, ElementsAre(10001, 10002));
    EXPECT_EQ(DataManagerFood::GetStuffVO(10002)->foodStuffId, 10001);
    // Station 10003 has no plate of its own, hence -1. It gets there in two steps: GetLastStuffId
    // gives 10002, whose plate is 10001.
    EXPECT_EQ(DataManagerFood::GetStuffVO(10003)->foodStuffId, -1);
    EXPECT_EQ(DataManagerFood::GetLastStuffId(10003), 10002);

    EXPECT_THAT(Ids(DataManagerFood::GetAllFoodData()), ElementsAre(9001, 9002));
    EXPECT_THAT(Ids(DataManagerFood::GetAllDisPlayFoodData()), ElementsAre(9002));
    EXPECT_THAT(Ids(DataManagerFood::GetStuffDataListByType(2, 1)), ElementsAre(10002, 10003));
    EXPECT_EQ(Id(DataManagerFood::GetStuffDataByType(1)), 10001);
}

TEST_F(QueriesTest, AFaultyRowStopsTheBuildAndIsNamed) {
    // No station 10077 exists, so the dish cannot be built. The other two tables repeat a key, and
    // the error names the second row, the one that clashes.
    WriteContent("CFG/UDataFood.json", R"([{"id": 9007, "stuff": "10001,10077"}])");
    WriteContent("CFG/UDataActivityLevel.json",
                 R"([{"id": 19001, "activityKey": "a"}, {"id": 19002, "activityKey": "a"}])");
    WriteContent("CFG/UDataGameConfig.json", R"([{"id": 21001, "key": "a"}, {"id": 21002, "key": "a"}])");
    Restart();
    // Init is passed without being called, because ThrowsMessage calls it and catches what it
    // throws.
    EXPECT_THAT(DataManagerFood::Init, ThrowsMessage<std::runtime_error>(HasSubstr("9007")));
    EXPECT_THAT(DataManagerLevel::Init, ThrowsMessage<std::runtime_error>(HasSubstr("19002")));
    EXPECT_THAT(DataManagerConfig::Init, ThrowsMessage<std::runtime_error>(HasSubstr("21002")));
}

TEST_F(QueriesTest, SettingsAndBirthdayBoxes) {
    EXPECT_EQ(DataManagerConfig::GetInt("Days", 9), 5);
    // The second argument is returned only for a key that the table lacks.
    EXPECT_EQ(DataManagerConfig::GetInt("Nights", 9), 9);
    EXPECT_EQ(DataManagerLevel::GetActivityInt(901, "levelGap"), 5);
    EXPECT_EQ(DataManagerLevel::GetActivityInt(902, "levelGap"), 0);

    ACChapterDataManager& boxes = ACChapterDataManager::Instance();
    EXPECT_THAT(boxes.GetBirthAwared().at(1), ElementsAre(testing::FieldsAre(9, 20), testing::FieldsAre(1, 5)));
    // Claims add up from round to round, so the order matters. GetMaxBirthReward gives the lowest
    // box still unclaimed: after 2 it is 1, after 1 it skips the claimed 2 and gives 3, and after
    // 3 nothing is left, which is 0. Claiming 0 changes nothing.
    for (const auto& [claimed, next] : {std::pair{0, 1}, {2, 1}, {1, 3}, {3, 0}}) {
        boxes.GetBirthReward(claimed);
        EXPECT_EQ(boxes.GetMaxBirthReward(), next);
    }
}

TEST_F(QueriesTest, AlbumOrderAndPacking) {
    using Album = DataManagerCollect;
    // The album runs from the highest id down, and an index outside it is moved to the nearest
    // end: -3 acts as 0, 99 as 2.
    EXPECT_THAT(Ids(std::array{Album::GetForInd(-3), Album::GetForInd(1), Album::GetForInd(99)}),
                ElementsAre(20003, 20002, 20001));
    EXPECT_EQ(Album::GetChapterCount(1), 2);
    EXPECT_EQ(Id(Album::GetForChapter(2, 0)), 20001);
    EXPECT_EQ(Album::GetForChapter(1, 2), nullptr);

    // The top byte holds the index, and each number takes four bits counted from the lowest. Slot
    // 2 goes from F to 1, slot 5 becomes F, and the index goes from 5 to 3. Old bits must be
    // cleared first: merely combining them would leave F in slot 2 and 7 as the index.
    const int packed = Album::SetDataInd(Album::SetDataNum(Album::SetDataNum(0x05000F00, 2, 1), 5, 15), 3);
    EXPECT_EQ(packed, 0x03F00100);
    EXPECT_EQ(std::tuple(Album::GetDataInd(packed), Album::GetDataNum(packed, 2)), std::tuple(3, 1));
}

TEST_F(QueriesTest, AnUnbegunAlbumGainsTheCardsOfWonLevelsAndLosesNone) {
    for (const int won : {1, 2, 4}) PlayerDataManager::SetPassLevelStar(Level(won), 2);
    Relaunch();
    // One card for each of the three won levels. Level 4 belongs to chapter 2, so the stars of
    // chapter 1 are 2 + 2.
    EXPECT_EQ(PlayerDataManager::GetCollectStock(), 3);
    EXPECT_EQ(GameCommonLogicMgr::Instance().CalculateChapterStarNum(1), 4);

    // More cards than wins: the start must not cut 7 down to 3.
    PlayerDataManager::SetCollectStock(7);
    Relaunch();
    EXPECT_EQ(PlayerDataManager::GetCollectStock(), 7);

    // With collect data present the album has begun, so a stock of 0 means the cards were used and
    // is not filled again.
    PlayerDataManager::SetCollectData(1);
    PlayerDataManager::SetCollectStock(0);
    Relaunch();
    EXPECT_EQ(PlayerDataManager::GetCollectStock(), 0);
}

TEST_F(QueriesTest, SharedCalculations) {
    const GameCommonLogicMgr& logic = GameCommonLogicMgr::Instance();
    PlayerDataManager::SetPassLevelStar(Level(1), 3);
    PlayerDataManager::SetPassLevelStar(Level(3), 3);
    // Level 2 has no stars, and the sum stops there: the 3 stars of level 3 are not counted.
    EXPECT_EQ(logic.CalculateChapterStarNum(1), 3);
    EXPECT_EQ(logic.CalculateChapterAllStarNum(1), 9);

    // Each item takes three digits, id * 100 + count: 302 for two of item 3, then 112 for twelve
    // of item 1. Four items would need twelve digits, more than an int holds, and give 0.
    EXPECT_EQ(logic.CalculateGameItemUseCnt({{3, 2}, {1, 12}}), 302112);
    EXPECT_EQ(logic.CalculateGameItemUseCnt({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), 0);

    // The scale is measured against 16:9, and 2 / (16 / 9) = 1.125.
    EXPECT_FLOAT_EQ(logic.GetSceneScale({2160, 1080}), 1.125f);
    // The shape decides, not the size: 2960 / 1440 is about 2.06, and the smaller 2436 / 1125
    // about 2.17.
    EXPECT_EQ(logic.GetSceneRate({2960, 1440}), SceneRate::Normal);
    EXPECT_EQ(logic.GetSceneRate({2436, 1125}), SceneRate::IphoneX);
}

}  // namespace

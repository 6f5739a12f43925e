// The rules between the bundled tables that the game takes for granted, and whose breach it would pass over in silence.

#include <set>

#include "data/DataManager.h"
#include "data/pay/UPaymentConfigManager.h"
#include "data/queries/ACChapterDataManager.h"
#include "data/queries/DataManagerCollect.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerLevel.h"
#include "data/queries/DataManagerRole.h"
#include "data/queries/DataManagerShop.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Resources.h"
#include "framework/UDataManager.h"
#include "support/EngineTest.h"

namespace {

using engine::Resources;
using testing::Contains;
using testing::FieldsAre;

// Loads the tables and then the prices before each test, so a test can go straight from a table
// row to the rewards its price grants.
class BundledTablesTest : public ContentTest {
protected:
    void SetUp() override {
        Start();
        DataManager::Init();
        UPaymentConfigManager::Initialize();
    }

    // Fails when the item has no such price.
    static std::vector<UPayRewardInfo> RewardsOf(int id, UDealPayReason reason = UDealPayReason::购买, int count = 1) {
        // The price is looked up by id, count and reason, without naming a table. For an upgrade
        // the count is the level to reach.
        const UPayItem* record = UPaymentConfigManager::GetPayConfigItem(id, count, reason, true);
        // ADD_FAILURE marks the test as failed but does not leave the function, so the caller goes
        // on with an empty list. A missing price therefore fails even where a test expects no
        // rewards.
        if (!record) ADD_FAILURE() << id << " has no price for " << count;
        return record ? record->GetRewards() : std::vector<UPayRewardInfo>();
    }

    // Count may be a plain number or a matcher such as Gt(0). Contains lets the price grant other
    // things besides. FieldsAre needs a matcher for every field, so a new field in UPayRewardInfo
    // stops this from compiling.
    template <class Count>
    static auto Adds(int id, Count count) {
        return Contains(FieldsAre(UPayRewardType::添加物品, id, count, "", ""));
    }
};

TEST_F(BundledTablesTest, EveryTableLoadsWithKnownColumnsAndUniqueIds) {
    EXPECT_EQ(CountLogged("解析配置文件"), 0);
    // Declared outside the loop over tables, so an id must be unique across all the tables
    // checked, not only within its own.
    std::set<int> ids;
    for (const std::string& table : Resources::List("CFG", "json")) {
        // Price files have another layout and are loaded by UPaymentConfigManager. The test is on
        // the prefix, so a table whose name begins the same way would be skipped too.
        if (table.starts_with(UPaymentConfigManager::CFG_NAME)) continue;
        SCOPED_TRACE(table);
        // ASSERT rather than EXPECT, because the next line calls what was found.
        ASSERT_NE(UDataBase::FindClass(table), nullptr);
        const auto record = UDataBase::FindClass(table)();
        const engine::Json rows = *engine::Json::Parse(*Resources::ReadText("CFG/" + table, "json"));
        for (const engine::Json& row : rows.Items()) {
            EXPECT_TRUE(ids.insert(row["id"].AsInt()).second) << row.Dump();
            for (const auto& [key, cell] : row.Members()) {
                EXPECT_NE(record->FindColumn(key), nullptr) << key;
                EXPECT_FALSE(engine::Contains(cell.AsString(), "&")) << "would be cut: " << cell.AsString();
            }
        }
    }
}

TEST_F(BundledTablesTest, EverythingOnSaleHasAPriceThatGrantsIt) {
    using testing::Gt;
    for (const UDataRole* role : DataManagerRole::GetAllRoleList()) {
        EXPECT_THAT(RewardsOf(role->id), Adds(role->id, 1));
        EXPECT_NE(DataManagerRole::FindSkillDataById(role->skillBox), nullptr);
        // A skill box must have a price, yet that price grants nothing by itself.
        EXPECT_THAT(RewardsOf(role->skillBox), testing::IsEmpty());
    }
    // The row's own id finds the price, while goodsId and goodsNum say what it must grant. A row
    // with goodsId 3 and goodsNum 30 needs a price that adds 30 of item 8.
    for (const UDataShop* good : DataManagerShop::GetShopList()) {
        // Under the id of stamina the shop sells minutes of unlimited stamina.
        EXPECT_THAT(RewardsOf(good->id), Adds(good->goodsId == 3 ? 8 : good->goodsId, good->goodsNum));
    }
    for (int type = 1; type <= 5; ++type) {
        const UDataStage* stage = DataManagerShop::GetStageDataByType(type);
        ASSERT_NE(stage, nullptr);
        EXPECT_NE(DataManagerShop::GetItemDataById(stage->itemId), nullptr);
        EXPECT_THAT(RewardsOf(stage->id), Adds(stage->itemId, Gt(0)));
    }
    // Each pair is the id bought and an id it must grant. 112 appears twice because its one price
    // has to grant both 112 and 1003.
    for (const auto& [bought, granted] : {std::pair{5, 7}, {6, 7}, {110, 110}, {111, 111}, {112, 112}, {112, 1003}}) {
        EXPECT_THAT(RewardsOf(bought), Adds(granted, Gt(0)));
    }
}

TEST_F(BundledTablesTest, EveryPlayableChapterCanBeFinishedAndUpgraded) {
    DataManagerLevel::LoopChapter([&](const UDataChapter& chapter) {
        SCOPED_TRACE(chapter.name);
        const int number = chapter.chapter;
        // Counts three stars a level: after a chapter of 20 levels, at most 60 may be asked. It
        // stands before the check for closed chapters, so announced ones are held to it too.
        EXPECT_LE(chapter.starOpen, 3 * DataManagerLevel::GetLevelCount(number - 1));
        if (!chapter.chapterOpen) return false;
        EXPECT_NE(DataManagerLevel::GetEndless(number), nullptr);
        EXPECT_EQ(DataManagerLevel::GetLevelType(DataManagerLevel::GetEndlessLevel(number)->level), LevelType::ENDLESS);

        int cards = 0;
        // GetLevel takes a position counted from 0 within the chapter, not a level number.
        for (int i = 0; i < DataManagerLevel::GetLevelCount(number); ++i)
            cards += DataManagerLevel::GetLevel(number, i)->cardNum;
        // The match is exact: too few cards would leave a picture unfinished, too many would be
        // left over.
        EXPECT_EQ(cards, DataManagerCollect::COLLECT_COUNT * DataManagerCollect::GetChapterCount(number));

        for (const UDataStuff* station : DataManagerFood::GetStuffDataListByChapter(number)) {
            // Starts at 2, the first level reached by an upgrade. A station with levelMax 3 needs
            // prices for 2 and 3, one with levelMax 1 needs none.
            for (int level = 2; level <= station->levelMax; ++level) {
                EXPECT_THAT(RewardsOf(station->id, UDealPayReason::升级, level),
                            Contains(FieldsAre(UPayRewardType::升级物品, station->id, level, "", "")));
            }
        }
        return false;
    });
}

TEST_F(BundledTablesTest, TheBirthdayBoxesHoldEnoughForTheEgg) {
    const auto setting = [](const char* key) {
        return DataManagerLevel::GetActivityInt(DataManagerLevel::CHAPTER_ACTIVITY, key);
    };
    int collected = 0;
    for (const auto& box : ACChapterDataManager::Instance().GetBirthAwared()) {
        for (const auto& reward : box) {
            EXPECT_NE(DataManagerShop::GetItemDataById(reward.acRewardID), nullptr);
            // Adds up over all boxes. Other rewards only have to be known items, and a surplus of
            // the wanted one is fine.
            if (reward.acRewardID == setting("itemID")) collected += reward.acRewardCount;
        }
    }
    EXPECT_GE(collected, setting("itemTotal"));
}

}  // namespace

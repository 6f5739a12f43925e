/*
 * Takes purchases from price text to the player's goods: records are parsed, looked up by item and
 * amount, charged, and answered through a callback. The fixture writes one price table in its
 * constructor and loads it after the base SetUp, and tests either use that table or hand a parsed
 * record straight to UPay. What a purchase did is read from the counts the player holds, from the
 * noted answers and, after a relaunch, from saved values. Counts outlive a single purchase, so
 * tests that charge several cases set them again before each one.
 */
#include <limits>

#include "data/DataTest.h"
#include "data/pay/UPay.h"
#include "data/pay/UPayment.h"
#include "data/pay/UPaymentConfigManager.h"
#include "platform/channels/USDKManager.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using USDKUtils::UPay;

constexpr auto kBuy = UDealPayReason::购买;
constexpr auto kUpgrade = UDealPayReason::升级;

class PurchaseTest : public DataTest {
protected:
    PurchaseTest() {
        // Records of one item are separated by |, and their first field is the reason: 1 is found
        // by kBuy, 0 by kUpgrade and 2 by 一键满级. Item 1001 occurs twice for the same amount, once
        // with its id as text, and the later price of 300 diamonds holds. The bare 7 is no record
        // and must not stop the others from loading.
        WriteContent("CFG/UDatapayConfig.json", R"({"items": [7,
            {"itemId": 1001, "content": "1_1_0_1___0_0_"},
            {"itemId": "1001", "content": "1_1_0_300___0_0_1$1001$1$$"},
            {"itemId": 2, "content": "1_10_0_2___0_0_|1_5_0_1___0_0_"},
            {"itemId": 3, "content": "1_10_0_2___0_0_|1_5_0_1___0_0_"},
            {"itemId": 10001, "content": "0_3_30_0___0_0_2$10001$3$$|0_2_20_0___0_0_2$10001$2$$|2_3_45_0___0_0_2$10001$3$$"}]})");
    }

    void SetUp() override {
        DataTest::SetUp();
        UPaymentConfigManager::Initialize();
    }

    // A missing record counts as 0, so tables of expected amounts can hold "nothing found" as a
    // plain number.
    static int CountOf(const UPayItem* record) { return record ? record->count : 0; }

    std::function<void(bool)> Note() {
        return [this](bool paid) { answers.push_back(paid); };
    }

    std::vector<bool> answers;
};

TEST_F(PurchaseTest, ARecordKeepsWhatWasReadBeforeItsFirstBadField) {
    // Damage inside a list costs just that entry: 9003 has no count and is left out, as is the
    // empty reward between the two asterisks, and a reward without a level gets -1. The unreadable
    // last field makes id 0.
    const UPayItem whole = UPayItem::Parse("1_2_30_4_110*2#9003#111*1_?_5_0_1$2$100$$*3$0$0$key$value**2$7_x");
    EXPECT_EQ(std::tuple(whole.isBuy, whole.count, whole.priceInLess, whole.id), std::tuple(1, 2, 5, 0));
    EXPECT_THAT(whole.priceInFragments, ElementsAre(FieldsAre(110, 2), FieldsAre(111, 1)));
    EXPECT_THAT(whole.GetRewards(), ElementsAre(FieldsAre(UPayRewardType::添加物品, 2, 100, "", ""),
                                                FieldsAre(UPayRewardType::保存键值, 0, 0, "key", "value"),
                                                FieldsAre(UPayRewardType::升级物品, 7, -1, "", "")));

    // Reading stops at the x in the diamond field, which becomes 0. The coins before it stay 30,
    // while the rewards after it stay empty and id is -2, not the 0 of an id that was read and
    // found bad.
    const UPayItem cut = UPayItem::Parse("1_2_30_x___0_0_1$2$100$$");
    EXPECT_EQ(std::tuple(cut.priceInCoin, cut.priceInDiamond, cut.giveReward, cut.id), std::tuple(30, 0, "", -2));

    EXPECT_EQ(cut.ToString(), "购买 2个需要30金币;   ");
    EXPECT_EQ(UPayItem::Parse("1_1_0_0_110*2").ToString(), "购买 1个需要材料：Replay * 2；");
    EXPECT_EQ(UPayItem::Parse("1_1").ToString(), "购买 1个免费");
}

TEST_F(PurchaseTest, ALookupTakesTheFirstRecordThatIsLargeEnough) {
    // Item 3 lists its 10 before its 5, yet asking for 3 finds 5: the smallest sufficient amount
    // wins, not the first in the table. Past the largest amount item 3 finds nothing, whereas item
    // 2 falls back to its 10. An exact search for 7 accepts neither 5 nor 10.
    const struct {
        int item, wanted;
        bool exact;
        int found;
    } cases[] = {{3, 3, false, 5},   {3, 7, false, 10}, {3, 20, false, 0},
                 {2, 20, false, 10}, {2, 7, true, 0},   {110, 1, false, 0}};
    for (const auto& test : cases) {
        EXPECT_EQ(CountOf(UPay::GetPayConfigItem(test.item, test.wanted, kBuy, test.exact)), test.found)
            << test.wanted << " of " << test.item;
    }
}

TEST_F(PurchaseTest, TheBuildsOwnTableIsPreferredUnlessItIsEmpty) {
    const auto reload = [this](std::string_view buildTable) {
        WriteContent("CFG/UDatapayConfig-vqj.json", buildTable);
        Relaunch();
        // The symbol decides which build's table is preferred, so it has to be set before
        // Initialize.
        USDKManager::Instance()->scriptDefineSymbol = "qj";
        UPaymentConfigManager::Initialize();
        return CountOf(DataManager::getPayItem(3, kBuy));
    };
    EXPECT_EQ(reload(R"({"items": [{"itemId": 3, "content": "1_99"}]})"), 99);
    EXPECT_EQ(reload(""), 5);
    // This table is not empty, so it is used although it holds no items. There is no falling back
    // to the 5 of the common table, and it is the one case of the three that logs a failure.
    EXPECT_EQ(reload("[]"), 0);
    EXPECT_EQ(CountLogged("计费表加载失败"), 1);
}

TEST_F(PurchaseTest, APaymentTakesOneKindOfPriceAndARefusalTakesNothing) {
    // The player holds 10 diamonds, 10 coins and two of item 110. Every record rewards one of item 111.
    const struct {
        const char* price;
        UPayResultCode code;
        const char* message;
        int amount, payType;
        std::array<int, 4> after;
    } cases[] = {
        {"4_5_", UPayResultCode::计费成功, "消耗金币 * 4", 4, 1, {10, 6, 2, 1}},
        {"0_10_", UPayResultCode::计费成功, "消耗钻石 * 10", 10, 2, {0, 10, 2, 1}},
        {"11_5_", UPayResultCode::金币不足, "当前Coins数量=10,购买Pack需要11个Coins", 11, 0, {10, 10, 2, 0}},
        {"0_11_", UPayResultCode::钻石不足, "当前Diamonds数量=10,购买Pack需要11个Diamonds", 11, 0, {10, 10, 2, 0}},
        {"4_0_110*2#1*3", UPayResultCode::计费成功, "成功使用材料:[Replay * 2,Diamonds * 3]", 0, 3, {7, 10, 0, 1}},
        {"4_0_110*3", UPayResultCode::计费成功, "消耗金币 * 4", 4, 1, {10, 6, 2, 1}},
        {"0_0_1*3#110*3", UPayResultCode::计费失败, "材料不足:[Diamonds * 3,Replay * 3]", 0, 3, {10, 10, 2, 0}},
        {"0_0_", UPayResultCode::计费成功, "免费购买", 0, 0, {10, 10, 2, 1}},
        // Taking less than none gives, and the least int gives the most, where negating it wrapped.
        {"0_0_110*-2147483648",
         UPayResultCode::计费成功,
         "成功使用材料:[Replay * -2147483648]",
         0,
         3,
         {10, 10, 2147483647, 1}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.price);
        for (const auto& [id, count] : {std::pair{1, 10}, {2, 10}, {110, 2}, {111, 0}})
            DataManager::setCount(id, count);
        const UPayItem record = UPayItem::Parse(std::string("1_1_") + test.price + "__0_0_1$111$1$$");
        testing::MockFunction<void(const UPayResult&, int, int)> answer;
        // Comparing inside the callback proves the order: price and reward are both settled before
        // the answer is given.
        EXPECT_CALL(answer, Call(FieldsAre(test.code, test.message), test.amount, test.payType)).WillOnce([&] {
            const auto count = DataManager::getCount;
            EXPECT_EQ((std::array{count(1), count(2), count(110), count(111)}), test.after);
        });
        UPay::Buy(&record, 111, 1, 1, answer.AsStdFunction());
    }
}

TEST_F(PurchaseTest, APurchaseWhoseRewardsCannotAllBeAddedWholeIsRefusedAndTakesNothing) {
    constexpr int top = std::numeric_limits<int>::max();
    // The room is judged on the sum after payment: top - 499 plus 500 is one too many, top - 500
    // plus 500 just fits. In the case that pays 100 coins at top - 50, the balance drops to top -
    // 150 and the reward of 150 brings it exactly to the top.
    const struct {
        const char* record;
        int coins;
        UPayResultCode code;
        int coinsAfter, diamondsAfter;
    } cases[] = {
        {"1_1_0_25___0_0_1$2$500$$", top, UPayResultCode::数量已满, top, 100},
        {"1_1_0_25___0_0_1$2$500$$", top - 499, UPayResultCode::数量已满, top - 499, 100},
        {"1_1_0_25___0_0_1$2$500$$", top - 500, UPayResultCode::计费成功, top, 75},
        // Each reward would fit alone, but not both; and the one that fits is not given either.
        {"1_1_0_25___0_0_1$1$5$$*1$2$300$$*1$2$300$$", top - 500, UPayResultCode::数量已满, top - 500, 100},
        // The coins paid make room first.
        {"1_1_100_0___0_0_1$2$150$$", top - 50, UPayResultCode::计费成功, top, 100},
        {"1_1_0_0___0_0_1$2$1$$", top, UPayResultCode::数量已满, top, 100},
        // Taking away and raising a level are no sums that can pass the top.
        {"1_1_0_25___0_0_1$2$-5$$*2$10001$2$$", top, UPayResultCode::计费成功, top - 5, 75},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.record << " with " << test.coins);
        DataManager::setCount(CurrentType::Coin, test.coins);
        DataManager::setCount(CurrentType::Diamond, 100);
        const UPayItem record = UPayItem::Parse(test.record);
        testing::MockFunction<void(const UPayResult&, int, int)> answer;
        EXPECT_CALL(answer, Call(testing::Field(&UPayResult::code, test.code), testing::_, testing::_));
        UPay::Buy(&record, 5001, 1, 1, answer.AsStdFunction());
        EXPECT_EQ(DataManager::getCount(CurrentType::Coin), test.coinsAfter);
        EXPECT_EQ(DataManager::getCount(CurrentType::Diamond), test.diamondsAfter);
    }
}

TEST_F(PurchaseTest, NothingIsSoldWithoutAPriceOrWhileAnotherPurchaseRuns) {
    testing::MockFunction<void(const UPayResult&, int, int)> answer;
    EXPECT_CALL(answer, Call(FieldsAre(UPayResultCode::配置未找到, "未找到升级Otter到3级的价格配置信息"), -1, -1));
    UPay::Upgrade(nullptr, 1000, 3, 1, answer.AsStdFunction());

    DataManager::setCount(CurrentType::Diamond, 300);
    engine::Node::Create("JavaInterface")->Add<UPayment>()->purchaseInProgress = 7;
    // The record is null here too, but the running purchase is reported instead of the missing
    // price, so that check comes first.
    EXPECT_CALL(answer, Call(FieldsAre(UPayResultCode::计费中, testing::EndsWith("：7")), -1, -1));
    UPay::Buy(nullptr, 1001, 1, 1, answer.AsStdFunction());
    Drive("item 1 300\nitem 1001 0");
}

TEST_F(PurchaseTest, PurchasesAndUpgradesOutliveARestart) {
    // One diamond short of the 300 that item 1001 costs, so the first answer is false. The same
    // purchase succeeds once the missing diamond is given.
    Drive("give 1 299\ngive 2 120");
    DataManager::dealPay(1001, kBuy, Note(), BuyPageId::RoleUI);
    Drive("give 1 1");
    DataManager::dealPay(1001, kBuy, Note(), BuyPageId::OnTop);
    // The station goes to level 2 and then 3. The third call finds no record for a level 4 and
    // answers false.
    for (int i = 0; i < 3; ++i) DataManager::dealPay(Station(10001), kUpgrade, Note(), BuyPageId::LevelUp);
    EXPECT_THAT(answers, ElementsAre(false, true, true, true, false));

    // This reason needs a target level, which dealPay has no argument for; dealPayCustom takes it.
    EXPECT_THROW(DataManager::dealPay(10001, UDealPayReason::一键满级, Note(), BuyPageId::LevelUp),
                 std::invalid_argument);
    DataManager::dealPayCustom(10001, UDealPayReason::一键满级, 3, nullptr, BuyPageId::LevelUp);
    // A reward never lowers a level.
    DataManager::dealPayCustom(10001, kUpgrade, 2, nullptr, BuyPageId::LevelUp);
    Relaunch();
    // The coins show that each step was charged: 120 - 20 - 30 - 45 - 20 = 5. The last upgrade was
    // paid for as well, though the level stays 3.
    Drive("item 1 0\nitem 1001 1\nitem 2 5\nsaved DataManagerL10001 3\nsaved SaveQickUpgradeId 10001");
}

TEST_F(PurchaseTest, APurchaseStartedByASubscriberDoesNotSwallowTheFirstOnesAnswer) {
    Drive("give 1 300");
    const auto screen = engine::Node::Create("Screen");
    // The listener buys again while the first purchase is still under way. That inner purchase is
    // refused and answered first, and the outer callback must survive it to note its own true.
    DataManager::addListener(screen, [&](int id) {
        if (id == 1001) DataManager::dealPay(3, kBuy, Note(), BuyPageId::shopUI);
    });
    DataManager::dealPay(1001, kBuy, Note(), BuyPageId::RoleUI);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

}  // namespace

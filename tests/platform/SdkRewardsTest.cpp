/*
 * Tests what becomes of the rewards the Java side reports, from the message text to the player's
 * counts, alerts and callbacks. The gift code tests send to SDKLinkUI, where sound rewards are
 * granted, while the publisher tests send to JavaCallback11, where they reach a listener and leave
 * the coins alone. A gift code reply counts only after a request through GetCDKeyData;
 * giveUserReward needs none. The last test feeds broken text to both receivers and expects neither
 * a problem nor a grant.
 */
#include "data/DataManager.h"
#include "data/SDKSupport.h"
#include "data/progress/PlayerDataManager.h"
#include "framework/screen/UPanelManager.h"
#include "platform/SdkTest.h"
#include "platform/USDKUtils.h"
#include "platform/publisher/SDKCallbackInf.h"
#include "platform/publisher/VRXSDK.h"

using engine::Runtime;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A reward reads kind_id_count. Kind 1 adds items and id 2 is the coins, so this entry is worth
// 500 coins.
constexpr const char* kFiveHundredCoins = R"({"status": 1, "data": ["1_2_500"]})";

class GiftCodeTest : public SdkTest {
protected:
    void SetUp() override { Launch(Runtime::Android); }

    // The panel roots and the tip handler are in place before the SDKs start, so tips raised
    // during the start are caught as well. Setting the coins to 0 and emptying both records comes
    // last, so that whatever the start did leaves no trace in the test. A test may call this again
    // to go on with another runtime or other settings.
    void Launch(Runtime runtime, const std::string& settings = "{}") {
        RelaunchOn(runtime);
        Build(R"({"name": "UIScene", "UPanelManager": {}, "children": [{"name": "Canvas", "children": [
            {"name": "_NormalRoot"}, {"name": "_PopupRoot"}, {"name": "_TipRoot"}]}]})");
        UPanelManager::Instance()->ShowTipEvent += [this](const std::string& tip) { alerts.push_back(tip); };
        StartSdks(settings);
        DataManager::setCount(CurrentType::Coin, 0);
        alerts.clear();
        outcomes.clear();
    }

    void Ask() {
        // Keeps just the success flag, one entry per answer, so the length of outcomes also tells
        // how often the caller was answered.
        USDKUtils::UCommon::GetCDKeyData("Code", [this](bool success, const auto&) { outcomes.push_back(success); });
    }
    void Reply(const std::string& text) { Send("SDKLinkUI", "OnGotCDKeyData", text); }
    // The rewards are pasted into a JSON array as they are, so the caller writes the quotes and
    // commas. The request has to go first, because a reply that nobody asked for grants nothing.
    void Redeem(const std::string& rewards) {
        Ask();
        Reply(R"({"status": 1, "data": [)" + rewards + "]}");
    }

    static int Coins() { return DataManager::getCount(CurrentType::Coin); }

    Texts alerts;
    std::vector<bool> outcomes;
};

TEST_F(GiftCodeTest, GrantsEachSoundRewardAndTellsThemInOneAlert) {
    // Level 4 is above the 3 that "2_110_3" offers, which shows that a reward does not lower a
    // level, although the alert still tells of it.
    DataManager::setLevel(110, 4);
    // Of these entries "1_2", "9_2_7" and the bare 5 leave no trace. "1_777_2" is granted but has
    // no line in the alert, while "1_2_many" reads as a count of 0 and still gets its line, "Coins
    // x 0".
    Redeem(R"("1_2_500", "1_2", "9_2_7", 5, "1_777_2", "2_111_3", "2_110_3", "1_2_many")");
    EXPECT_THAT(TakeCalls("getCDKeyT"), ElementsAre("getCDKeyT(Code, OnGotCDKeyData)"));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(DataManager::getCount(777), 2);
    EXPECT_EQ(DataManager::getLevel(111), 3);
    EXPECT_EQ(DataManager::getLevel(110), 4);
    EXPECT_THAT(alerts, ElementsAre("恭喜你获得Coins x 500\n恭喜你升级 Pack x 3级\n恭喜你升级 Replay x 3级\n"
                                    "恭喜你获得Coins x 0\n"));
    EXPECT_THAT(outcomes, ElementsAre(true));
}

// As no purchase takes what it cannot add whole: the gift gave 47 of its 300 coins, and its other rewards whole.
TEST_F(GiftCodeTest, AGiftThatCannotBeHeldWholeGivesNothingAndSaysSo) {
    // The most a count can hold is 2147483647. In the first row 2147483600 + 300 is 253 too many,
    // so the 10 diamonds are held back as well. In the second, 5 and 2147483647 would each fit
    // into an empty purse but not together, so entries for the same item must be added up before
    // anything is granted. The third row lands exactly on the limit and is accepted.
    const struct {
        int coins;
        const char* rewards;
        bool held;
    } cases[] = {
        {2147483600, R"("1_2_300", "1_1_10")", false},
        {0, R"("1_2_5", "1_1_10", "1_2_2147483647")", false},
        {2147483347, R"("1_1_10", "1_2_300")", true},
    };
    for (const auto& [coins, rewards, held] : cases) {
        SCOPED_TRACE(rewards);
        DataManager::setCount(CurrentType::Coin, coins);
        DataManager::setCount(CurrentType::Diamond, 0);
        Redeem(rewards);
        EXPECT_EQ(Coins(), held ? 2147483647 : coins);
        EXPECT_EQ(DataManager::getCount(CurrentType::Diamond), held ? 10 : 0);
        // The exchange empties the record, so a row cannot pass on an alert left by the row before
        // it.
        EXPECT_EQ(std::exchange(alerts, {}).back(),
                  held ? "恭喜你获得Diamonds x 10\n恭喜你获得Coins x 300\n" : "PurseFull");
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(held));
    }
    // The SDK's own gifts too.
    DataManager::setCount(CurrentType::Coin, 2147483600);
    Send("SDKLinkUI", "giveUserReward", R"({"status": 1, "data": ["1_2_300", "1_1_10"]})");
    EXPECT_EQ(Coins(), 2147483600);
    EXPECT_THAT(alerts, ElementsAre("PurseFull"));
}

TEST_F(GiftCodeTest, AnUnlockGoesByProgressAndNotByTheHighestLevelTapped) {
    // "3_0_2" opens two levels counted from the chapter's progress. The result is 2, and the 901
    // in maxLevel has no part in it.
    SDKSupport::instance()->maxLevel = 901;
    Redeem(R"("3_0_2")");
    EXPECT_EQ(PlayerDataManager::GetChapterLevel(1), 2);
    EXPECT_THAT(alerts, ElementsAre("恭喜你解锁关卡到 2\n"));

    SDKSupport::instance()->maxLevel = 0;
    // A smaller unlock after a larger one changes nothing: the chapter stays at 2 instead of
    // moving on to 3, and no second alert is added.
    Redeem(R"("3_0_1")");
    EXPECT_EQ(PlayerDataManager::GetChapterLevel(1), 2);
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(GiftCodeTest, OnlyStatusOneIsASuccessAndARefusalGrantsNothing) {
    // Empty text and a status that is 0 or absent bring the alert for an invalid operation, while
    // text that is not a JSON object brings none. Status 2 with a proper array still grants its 5
    // coins, though the caller hears false. That row has to stay last, since the coins are not set
    // back between rows.
    const struct {
        const char* reply;
        int coins;
        Texts alerts;
    } cases[] = {
        {"", 0, {"无效的操作"}},
        {R"({"status": 0, "data": ["1_2_5"]})", 0, {"无效的操作"}},
        {R"({"data": ["1_2_5"]})", 0, {"无效的操作"}},
        {"<html>", 0, {}},
        {R"(["1_2_5"])", 0, {}},
        {R"({"status": 2, "data": "1_2_5"})", 0, {}},
        {R"({"status": 2, "data": ["1_2_5"]})", 5, {"恭喜你获得Coins x 5\n"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.reply);
        Ask();
        Reply(row.reply);
        EXPECT_EQ(Coins(), row.coins);
        EXPECT_EQ(std::exchange(alerts, {}), row.alerts);
        // Even an unreadable reply uses up its request and answers the caller exactly once.
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(false));
    }
}

TEST_F(GiftCodeTest, EachRequestIsGoodForOneReply) {
    Reply(kFiveHundredCoins);
    EXPECT_EQ(Coins(), 0);
    Ask();
    Ask();
    // Two requests are open and three replies come, so two of them pay 2 x 500 = 1000 coins and
    // the third is dropped.
    for (int reply = 0; reply < 3; ++reply) Reply(kFiveHundredCoins);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_THAT(outcomes, ElementsAre(true, true));

    Send("SDKLinkUI", "giveUserReward", kFiveHundredCoins);
    EXPECT_EQ(Coins(), 1500) << "the SDK's own gifts need no request";
}

TEST_F(GiftCodeTest, FailsAtOnceWhereTheSdkCannotBeAsked) {
    // No reply is sent here, so the single false must come from the request itself, without a call
    // to Java. The lambda does not empty outcomes, so each use needs a fresh launch before it. The
    // alert depends on the cause: offline names the network, the publisher's build stays silent
    // and the editor reports an invalid operation.
    const auto expectFailure = [this](const Texts& expectedAlerts) {
        Ask();
        EXPECT_THAT(outcomes, ElementsAre(false));
        EXPECT_EQ(alerts, expectedAlerts);
        EXPECT_THAT(TakeCalls("getCDKeyT"), IsEmpty());
    };
    engine::Platform::Facts().online = false;
    expectFailure({"网络异常，请检查你的网络！"});
    Launch(Runtime::Android, R"({"isQJGame": true})");
    expectFailure({});
    Launch(Runtime::Editor);
    expectFailure({"无效的操作"});
}

// Appends the items of each call in order, so one list shows what several messages brought.
struct RewardListener : DefaultSDKCallback {
    void OnGotServerData(const std::string&, const std::vector<GRewardItem>& items) override {
        rewards.insert(rewards.end(), items.begin(), items.end());
    }

    std::vector<GRewardItem> rewards;
};

using PublisherMessageTest = SdkTest;

TEST_F(PublisherMessageTest, RewardsGoToTheListenerButAreNeverGranted) {
    StartSdks();
    const int coins = DataManager::getCount(CurrentType::Coin);
    const auto listener = std::make_shared<RewardListener>();
    VRXSDK::Statics().user->receiver->callback = listener;

    // An expected item holds id, count, kind and the meaning drawn from them. The unreadable count
    // in "2_9_x" becomes 0, and "1_2", which lacks a count, is dropped. For kind 3 the id selects
    // the meaning: -1 opens all levels, 0 the next ones, 1 those up to the given level, and 2 is
    // unknown.
    Send("JavaCallback11", "onGotCDKey",
         R"({"status": 1, "data": ["1_2_500", "2_9_x", "3_-1_0", "3_0_2", "3_1_8", "3_2_1", "1_2"]})");
    // This message has no kind in front, just id_count, so "2_30" arrives as 30 of item 2 with
    // kind 0.
    Send("JavaCallback11", "reduceUserItems", "2_30");
    // A refused reply adds nothing to the listener's list and shows only as the one "Invalid Code"
    // line in the log.
    Send("JavaCallback11", "onGotCDKey", R"({"status": 0, "data": ["1_2_500"]})");
    using enum GRewardType;
    EXPECT_EQ(listener->rewards, (std::vector<GRewardItem>{{2, 500, 1, 添加物品},
                                                           {9, 0, 2, 升级物品},
                                                           {-1, 0, 3, 开启全关卡},
                                                           {0, 2, 3, 解锁后面关卡},
                                                           {1, 8, 3, 解锁到指定关卡},
                                                           {2, 1, 3, 类型未知},
                                                           {2, 30, 0, 消耗物品}}));
    EXPECT_EQ(CountLogged("ShowTips:Invalid Code"), 1);
    EXPECT_EQ(DataManager::getCount(CurrentType::Coin), coins);
}

TEST_F(PublisherMessageTest, ItsParametersAreReplacedAndKeptApartFromTheGames) {
    StartSdks();
    // Replies are merged key by key: iscode goes from 0 to 1, while list, which the second reply
    // lacks, stays. Values are kept as text, so the array becomes "[1,2]".
    Send("JavaCallback11", "onGotPackListData", R"({"param": {"iscode": 0, "list": [1, 2]}})");
    Send("JavaCallback11", "onGotPackListData", R"({"param": {"iscode": 1}})");
    EXPECT_THAT(VRXSDK::Statics().serverDynamicData,
                ElementsAre(testing::Pair("iscode", "1"), testing::Pair("list", "[1,2]")));
    EXPECT_THAT(USDKUtils::UServerData::serverDynamicData(), IsEmpty());
}

using BadMessageTest = SdkTest;

TEST_F(BadMessageTest, NoTextMakesAReceiverThrowOrGrant) {
    // Two of the targets do not exist, noSuchMethod on a real receiver and the whole of
    // NoSuchObject. Each logs one line per text, which with 9 texts makes the 18 lines counted at
    // the end.
    const std::map<std::string, Texts> receivers = {
        {"SDKLinkUI",
         {"onGotPackageListData", "onGotInitLog", "OnGotCDKeyData", "giveUserReward", "OnChannelLoginResult",
          "LeShiLoginStatus", "SDKDialogShow", "noSuchMethod"}},
        {"JavaCallback11",
         {"onMailCountChanged", "giveUserReward", "reduceUserItems", "commonMethod", "onGotPackListData", "onGotCDKey",
          "jumpPage", "UseUIMode"}},
        {"NoSuchObject", {"giveUserReward"}}};
    // The texts go from no JSON at all, through cut-off JSON and members of the wrong type, to
    // well-formed rewards with negative counts. The last one nests 100,000 arrays, which would
    // exhaust the stack of a parser that recurses without a limit.
    const Texts texts = {"",
                         "_",
                         "\xff\xfe",
                         "null",
                         "99999999999999999999",
                         R"({"status": 1, "data": ["1_2_)",
                         R"({"status": [], "data": {"1_2_5": 1}, "param": 3})",
                         R"({"status": 1, "data": [null, [], "__", "1_2_-2147483648", "3_0_-5"], "param": null})",
                         std::string(100'000, '[') + std::string(100'000, ']')};
    StartSdks();
    VRXSDK::Statics().user->receiver->callback = std::make_shared<DefaultSDKCallback>();
    const int coins = DataManager::getCount(CurrentType::Coin);
    for (const auto& [receiver, methods] : receivers) {
        for (const std::string& method : methods) {
            for (const std::string& text : texts) Send(receiver, method, text);
        }
    }
    EXPECT_THAT(TakeProblems(), IsEmpty());
    EXPECT_EQ(DataManager::getCount(CurrentType::Coin), coins);
    EXPECT_EQ(CountLogged("nobody takes the Java message"), 2 * std::ssize(texts));
}

}  // namespace

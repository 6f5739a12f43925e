/*
 * Checks the screens that give things to the player: starter pack, award display, currency award,
 * pushed offers and daily gifts. The AwardsTest cases set counts and saved dates directly, open a
 * screen and compare the counts afterwards, with special care that an award is granted once, whole
 * or not at all. The BundledOffersTest cases compare what the screens display with what the tables
 * and claims really give.
 */
#include <functional>
#include <limits>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerConfig.h"
#include "data/queries/DataManagerShop.h"
#include "platform/ServerDataManager.h"
#include "screens/EconomyTest.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/awards/AwardUI.h"
#include "screens/awards/DatedCount.h"
#include "screens/awards/NoviceGiftUI.h"
#include "screens/awards/PackagePushManage.h"
#include "screens/awards/PushIDUI.h"
#include "screens/awards/SevenDayAwardUI.h"
#include "screens/awards/SuperMirtUI.h"
#include "screens/dialogs/BuyTipsUI.h"
#include "screens/dialogs/BuyUI.h"
#include "screens/roles/RoleUI.h"
#include "uikit/LocalizationManager.h"

namespace {

using AwardsTest = EconomyTest;

TEST_F(AwardsTest, AStarterPackSavedWithMoreDailyGiftsThanItGivesHasOnlyItsOwn) {
    const int days = DataManagerConfig::GetInt("NoviceGiftDay");
    ASSERT_EQ(days, 5);
    DataManager::setCount(ItemID::GIFT_NOVICE, 1);
    struct Case {
        int daysAgo, saved, left;
    };
    // Claimed today, the count is told as negative: nothing is due until tomorrow.
    for (const Case& c : {Case{1, 99, 5}, {0, 99, -5}, {1, 3, 3}, {0, 3, -3}}) {
        SCOPED_TRACE(testing::Message() << c.saved << " left " << c.daysAgo << " days ago");
        const engine::DateTime date = engine::Clock::Today().AddDays(-c.daysAgo);
        PlayerDataManager::SetNoviceGift(DatedCount{date, c.saved}.ToString(2));
        EXPECT_EQ(NoviceGiftUI::GetAwardDay(), c.left);
        NoviceGiftUI::Show(true);
        EXPECT_EQ(TextAt("NoviceGiftUI/DaysLeft"),
                  LocalizationManager::GetLocalizationText("NoviceGiftDayTip", std::abs(c.left)));
        // The screen has to be gone before the next case, or its old text could be read again.
        Drive("back\ngone NoviceGiftUI");
    }
}

// A video is what the player pays for these awards, so it does not start when a count could not take its award whole.
TEST_F(AwardsTest, NoVideoStartsForAnAwardThatCannotBeHeldWhole) {
    // At the largest int even one more would overflow, so no award fits.
    constexpr int top = std::numeric_limits<int>::max();
    const struct {
        const char* button;
        int itemId;
        std::function<void()> open;
    } cases[] = {
        {"BuyUI/VideoBtn", 107,
         [] {
             const UDataStage* hourglass = DataManagerShop::GetStageDataByType(1);
             BuyUI::Show(hourglass, hourglass->Icon, hourglass->itemId, nullptr, nullptr);
         }},
        {"BuyTipsUI/VideoBtn", static_cast<int>(CurrentType::Diamond),
         [] {
             BuyTipsUI::Show("Buy?", EnumManager::TipUIType::免费钻石, nullptr,
                             [] { AwardDisPlayUI::ShowReceive(BuyTipsUI::FreeDiamonds); });
         }},
        // A lesson's experience waits in one pool for every cook.
        {"RoleUI/VideoLevelBtn", static_cast<int>(CurrentType::EXP), [] { RoleUI::ShowUI(); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.button);
        const std::string screen = engine::Split(test.button, '/').front();
        DataManager::setCount(test.itemId, top);
        test.open();
        // Waiting a second after the tip gives an advertisement time to appear, so that its
        // absence means something.
        Drive(std::string("tap ") + test.button + "\nuntil UIScene/_TipRoot/Tip\nwait 1\nabsent AdView");
        EXPECT_EQ(TextAt("UIScene/_TipRoot/Tip/Text"), "You can't hold any more of that, so nothing was taken.");
        EXPECT_EQ(DataManager::getCount(test.itemId), top);
        // The tip must go as well, or the next case would find this one and pass without its own.
        Drive("back\ngone " + screen + "\ngone UIScene/_TipRoot/Tip");
    }
}

// The pack was paid for: a day's gift that could not be held whole is not claimed, and waits.
TEST_F(AwardsTest, AStarterPacksGiftThatCannotBeHeldWholeWaitsForALaterClaim) {
    DataManager::setCount(ItemID::GIFT_NOVICE, 1);
    // The gift includes diamonds, and filling up that one count is enough to hold back the whole
    // of it.
    DataManager::setCount(CurrentType::Diamond, std::numeric_limits<int>::max());
    NoviceGiftUI::CheckAward();
    Drive("until UIScene/_TipRoot/Tip\nabsent AwardDisPlayUI");
    // All five days are still left and the number is positive, so the gift is still due today.
    EXPECT_EQ(NoviceGiftUI::GetAwardDay(), DataManagerConfig::GetInt("NoviceGiftDay"));
    Drive("gone UIScene/_TipRoot/Tip");
    DataManager::setCount(CurrentType::Diamond, 0);
    NoviceGiftUI::CheckAward();
    Drive("until AwardDisPlayUI\nitem 1 60");
    // One of five days has been claimed today: four are left, told as 1 - 5 = -4.
    EXPECT_EQ(NoviceGiftUI::GetAwardDay(), 1 - DataManagerConfig::GetInt("NoviceGiftDay"));
}

TEST_F(AwardsTest, AnAwardIsGrantedOnOpeningAndConfirmedOnceByButtonOrBackKey) {
    int confirmed = 0;
    // Each part is an item id and a count, and a third field is ignored. Item 1 appears twice and
    // adds up to 20 + 3 = 23 diamonds; item 2 gives 5 coins. Both are there before anything is
    // confirmed.
    AwardDisPlayUI::ShowReceive("1_20;2_5_ignored;1_3", [&] { ++confirmed; });
    EXPECT_EQ(Diamonds(), 23);
    EXPECT_EQ(Coins(), 5);

    Click({20, 20});
    EXPECT_TRUE(IsShown("AwardDisPlayUI")) << "somebody is waiting for the confirmation";
    Back();
    EXPECT_EQ(confirmed, 1);
    // The screen is on its way out but still exists, so a second back key and a second press must
    // not confirm again.
    Back();
    Press("AwardDisPlayUI", "OnClickAward");
    EXPECT_EQ(confirmed, 1);

    // Because diamonds were given, the screen stays for their shower: still there after half a
    // second, gone after 1.1.
    Wait(0.5f);
    EXPECT_TRUE(IsShown("AwardDisPlayUI/Diamonds"));
    Wait(0.6f);
    EXPECT_FALSE(Find("AwardDisPlayUI"));
    EXPECT_EQ(Diamonds(), 23);

    // Without a callback nobody is waiting, so a tap anywhere closes the screen, though not before
    // it has finished growing in.
    AwardDisPlayUI::ShowReceive("107_1");
    Click({20, 20});
    EXPECT_TRUE(IsShown("AwardDisPlayUI")) << "it takes no tap while it grows in";
    Wait(0.3f);
    Click({20, 20});
    EXPECT_FALSE(IsShown("AwardDisPlayUI"));
}

TEST_F(AwardsTest, AnAwardThatArrivesWhileTheLastIsLeavingIsShownInFull) {
    bool secondConfirmed = false;
    // The second award is opened from the confirmation of the first, while the screen is closing.
    // Closing must not take the new award with it.
    AwardDisPlayUI::ShowReceive("2_10;107_1;108_1",
                                [&] { AwardDisPlayUI::ShowReceive("109_4", [&] { secondConfirmed = true; }); });
    Tap("AwardDisPlayUI/ConfirmBtn");
    Wait(2);

    const engine::Ref<engine::Node> items = At("AwardDisPlayUI/Items");
    EXPECT_EQ(TextAt("AwardDisPlayUI/Items"), "4");
    // The first award filled three cells and the second needs one, so the other two must have been
    // hidden again.
    EXPECT_FALSE(items->Child(1)->ActiveSelf() || items->Child(2)->ActiveSelf());
    Tap("AwardDisPlayUI/ConfirmBtn");
    EXPECT_TRUE(secondConfirmed);
    Wait(0.35f);
    EXPECT_FALSE(IsShown("AwardDisPlayUI")) << "without coins or diamonds there is no shower to wait for";
}

TEST_F(AwardsTest, PreviewsAndFaultyTextsGrantNothing) {
    AwardDisPlayUI::ShowPeek("1_20");
    Click({20, 20});
    EXPECT_EQ(TextAt("AwardDisPlayUI/ConfirmBtn"), "OK");

    // All the faulty texts but the empty one begin with a valid "1_20". Finding no diamonds shows
    // that the whole text is checked before any part of it is granted.
    for (const char* text : {"", "1_20;", "1_20;2", "1_20;2_x", "1_20;10_1", "1_20;1001_1"}) {
        AwardDisPlayUI::ShowReceive(text);
        EXPECT_EQ(Diamonds(), 0) << text;
    }
}

TEST_F(AwardsTest, TheCurrencyAwardGrantsItsAmountOnceWhateverTheMultiplier) {
    // The multiplier only changes the label: 3 is shown as "x2" and 0 as nothing, while the amount
    // granted stays 300 or 50. An award of the kind Power goes to the diamonds.
    AwardUI::ShowUI(300, CurrentType::Coin, 3);
    Drive("expect AwardUI/Amount \"300 x2\"\ntap AwardUI/OkBtn\ngone AwardUI");
    AwardUI::ShowUI(50, CurrentType::Power, 0);
    Drive("expect AwardUI/Amount 50\nback\ngone AwardUI");
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Diamonds(), 50);
}

TEST_F(AwardsTest, PackPushFollowsTheServersOrderAndUsesUpItsTries) {
    // Skipped: a short entry, one with a word in it, one that never goes ahead and one for another place.
    ServerDataManager::instance()->showGiftsbox = "2_1_100;2_1_x_1;2_1_0_9;2_2_100_0;1_1_100_1;3_1_100_2_7;2_1_100_1";
    // Owning this item keeps the role push from opening, but passing over it still uses up its
    // only try.
    DataManager::setCount(1002, 1);
    const auto push = [this](PackagePos pos) {
        if (!PackagePushManage::Show(pos)) return std::string();
        const std::string opened = Screens().back()->Name();
        Back();
        return opened;
    };

    EXPECT_EQ(push(PackagePos::大地图), "SuperMirtUI");
    DataManager::setCount(1002, 0);
    // The list was read at the first push, so this new text, which would give the role push nine
    // tries, has no effect.
    ServerDataManager::instance()->showGiftsbox = "1_1_100_9";
    EXPECT_EQ(push(PackagePos::大地图), "SuperMirtUI") << "the declined role push has had its one try";
    EXPECT_EQ(push(PackagePos::大地图), "NoviceGiftUI");
    EXPECT_EQ(push(PackagePos::大地图), "");
    // The entry for this place has 0 tries and still opens once.
    EXPECT_EQ(push(PackagePos::关卡胜利界面), "NoviceGiftUI");
    EXPECT_EQ(push(PackagePos::关卡胜利界面), "");
    EXPECT_EQ(Screens().size(), 1u);
}

TEST_F(AwardsTest, OffersCloseByButtonAndByBackKey) {
    const std::pair<std::string, engine::Action> offers[] = {
        {"RolePushUI", [] { PackagePushManage::OpenPackage(PackageID::铁帽冈礼包); }},
        {"NoviceGiftUI", [] { NoviceGiftUI::Show(true); }},
        {"SuperMirtUI", SuperMirtUI::Show},
        {"PushIDUI", PushIDUI::Show}};
    // Each offer is opened a second time after its button has closed it, so it also has to come
    // back properly.
    for (const auto& [screen, open] : offers) {
        open();
        Tap(screen + "/CloseBtn");
        EXPECT_FALSE(IsShown(screen)) << screen;
        open();
        Back();
        EXPECT_FALSE(IsShown(screen)) << screen;
    }
}

/// These screens draw their contents and prices from their templates, so nothing else keeps them honest.
using BundledOffersTest = GameTest;

TEST_F(BundledOffersTest, DailyGiftCellsShowWhatTheyGive) {
    Boot();
    for (int day = 1; day <= 6; ++day) {
        // The count is read before the claim, since claiming opens the award screen and changes
        // the saved day.
        const std::string shown = TextAt(engine::Format("SevenDayAwardUI/Item{0}/Count", day));
        At("SevenDayAwardUI")->SendMessage("OnClickAward");
        EXPECT_EQ(TextAt("AwardDisPlayUI/Items"), shown) << "day " << day;
        // The saved text ends with the number of gifts taken. Its date lies far in the past, so
        // the next day's gift is due at once.
        PlayerDataManager::SetSevenDay("20000101000" + engine::ToText(day));
        Step();
        ASSERT_TRUE(SevenDayAwardUI::Show());
    }
}

TEST_F(BundledOffersTest, EachPackIsPushedSoonerOrLaterButOnlyOnceARun) {
    // Pushes have to be switched on before the game starts.
    options.pushes = true;
    Drive("include common/title.drive");
    std::vector<std::string> pushed;
    // A push is left to chance, so the order cannot be foretold. A thousand visits to both places
    // make sure that each pack comes up, and the exact list shows that none comes twice.
    for (int visit = 0; visit < 1000; ++visit) {
        for (const PackagePos pos : {PackagePos::大地图, PackagePos::关卡胜利界面}) {
            if (!PackagePushManage::Show(pos)) continue;
            pushed.push_back(Screens().back()->Name());
            Back();
        }
    }
    EXPECT_THAT(pushed, testing::UnorderedElementsAre("RolePushUI", "NoviceGiftUI", "SuperMirtUI"));
}

TEST_F(BundledOffersTest, PacksAndGoodsShowWhatThePriceTableSays) {
    Boot();
    // The lambda returns a copy, so a record can be kept while further ones are looked up.
    const auto record = [](RecordId id) { return *DataManager::getPayItem(id, UDealPayReason::购买); };

    NoviceGiftUI::Show(true);
    EXPECT_EQ(TextAt("NoviceGiftUI/BuyBtn"), engine::ToText(record(ItemID::GIFT_NOVICE).priceInDiamond));
    // The price table's award text is rebuilt from the two labels, item 2 being coins and item 1
    // diamonds, so a template that differs in either number fails.
    EXPECT_EQ(DataManagerConfig::GetStr("NoviceGiftAward"),
              "2_" + TextAt("NoviceGiftUI/Coins") + ";1_" + TextAt("NoviceGiftUI/Diamonds"));

    SuperMirtUI::Show();
    const UPayItem pack = record(ItemID::GIFT_SUPER_MIRT);
    EXPECT_EQ(TextAt("SuperMirtUI/BuyBtn"), engine::ToText(pack.priceInDiamond));
    int card = 0;
    for (const UPayRewardInfo& reward : pack.GetRewards()) {
        // Rewards with ids from the pack's own upwards have no card. `card` is raised only for the
        // others, which keeps Goods1, Goods2 and so on in step with them.
        if (reward.itemId >= static_cast<int>(ItemID::GIFT_SUPER_MIRT)) continue;
        EXPECT_EQ(TextAt("SuperMirtUI/Goods" + engine::ToText(++card)), engine::ToText(reward.count));
    }

    for (const UDataShop* row : DataManagerShop::GetShopList()) {
        // The shop displays goodsNum but the purchase pays out the record's first reward, so the
        // two tables must agree for every row.
        EXPECT_EQ(record(*row).GetRewards().at(0).count, row->goodsNum) << row->name;
    }
}

}  // namespace

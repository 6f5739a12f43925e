/*
 * Opens the buy, confirm, consent and shop dialogs, works them by taps, back presses and direct
 * handler calls, and checks what each answers and what it does to the saved counts. The callbacks
 * that Note makes append a word to answers, so comparing that list covers which callbacks ran, how
 * often and in which order. Offer and Prompt open the two buy dialogs with such callbacks. The two
 * tests at the end need no dialog: they hand price records and wording switches to the pay button
 * code and read the resulting labels.
 */
#include <limits>

#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataShop.h"
#include "engine/ui/Text.h"
#include "screens/EconomyTest.h"
#include "screens/dialogs/BuyTipsUI.h"
#include "screens/dialogs/BuyUI.h"
#include "screens/dialogs/ConfirmUI.h"
#include "screens/dialogs/PayButtonConfig.h"
#include "screens/dialogs/PushControl.h"
#include "screens/dialogs/UserProPriWindows.h"
#include "screens/shop/ShopIcon.h"
#include "screens/shop/ShopUI.h"

namespace {

using testing::ElementsAre;

class DialogsTest : public EconomyTest {
protected:
    static constexpr int kHourglass = 1, kStamina = 4, kTicket = 5;

    // The callback copies the word but reaches the list through the fixture's pointer, so it must
    // not run after the test has ended.
    engine::Action Note(std::string answer) {
        return [this, answer] { answers.push_back(answer); };
    }
    // The stage is dereferenced without a check, so stageType has to be one that the shop table
    // holds.
    void Offer(int stageType) {
        const UDataStage* stage = DataManagerShop::GetStageDataByType(stageType);
        BuyUI::Show(stage, stage->Icon, stage->itemId, Note("cancel"), Note("got"));
    }
    void Prompt() {
        BuyTipsUI::Show("Buy?", EnumManager::TipUIType::免费技能, Note("confirm"), Note("video"), Note("cancel"));
    }

    std::vector<std::string> answers;
};

TEST_F(DialogsTest, BuyingAnswersOnlyWhenItWasPaid) {
    // With 19 diamonds and a price of 10 the first purchase leaves 9, which is too little for the
    // second. Both attempts close the dialog, but the unpaid one calls neither callback, hence a
    // single "got" and one item 107.
    DataManager::setCount(CurrentType::Diamond, 19);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Offer(kHourglass);
        EXPECT_THAT(TextAt("BuyUI/Price"), testing::HasSubstr("10"));
        Tap("BuyUI/BuyBtn");
        EXPECT_FALSE(IsShown("BuyUI"));
    }
    EXPECT_EQ(Diamonds(), 9);
    EXPECT_EQ(DataManager::getCount(107), 1);
    EXPECT_THAT(answers, ElementsAre("got"));
}

TEST_F(DialogsTest, AnOfferSaysHowMuchItBringsInEachLanguage) {
    for (const auto& [language, start] : {std::pair("en", "10 for 15"), std::pair("zh_Hans", "购买 10个需要15钻石")}) {
        // The language is set ahead of Restart and Boot, so each pass reads the offer in a game
        // started in that language. Both wordings must name the same deal, 10 for 15 diamonds.
        options.game.language = language;
        Restart();
        Boot();
        Offer(kStamina);
        EXPECT_THAT(TextAt("BuyUI/Price"), testing::StartsWith(start));
    }
}

TEST_F(DialogsTest, OneVideoAddsToWhatIsHeld) {
    struct Case {
        int stageType, itemId, before, after;
    };
    // The starting counts are not zero, so a reward that replaced the count instead of adding to
    // it would show. A video brings 1 hourglass (2 to 3) or 10 stamina (12 to 22), and stamina
    // stops at 30: 25 becomes 30, not 35.
    for (const Case& c : {Case{kHourglass, 107, 2, 3}, Case{kStamina, 3, 12, 22}, Case{kStamina, 3, 25, 30}}) {
        DataManager::setCount(c.itemId, c.before);
        Offer(c.stageType);
        Tap("BuyUI/VideoBtn");
        WatchVideo();
        EXPECT_EQ(DataManager::getCount(c.itemId), c.after);
    }
    EXPECT_THAT(answers, ElementsAre("got", "got", "got"));
}

TEST_F(DialogsTest, SeveralVideosAreCountedAcrossRuns) {
    Offer(kTicket);
    Tap("BuyUI/VideoBtn");
    WatchVideo();
    // The ticket takes two videos, so the first one pays out nothing yet.
    EXPECT_EQ(DataManager::getCount(CurrentType::challenge), 0);

    // The restart between the two videos shows that the number already watched comes from the save
    // and not from memory.
    Restart();
    Boot();
    Offer(kTicket);
    EXPECT_EQ(TextAt("BuyUI/VideosLeft"), "Videos to go: 1");
    Tap("BuyUI/VideoBtn");
    WatchVideo();
    Drive("item 4 1\ntap AwardDisPlayUI/ConfirmBtn\nabsent BuyUI\ngone AwardDisPlayUI");

    // Earning the ticket starts the count afresh, so the next offer asks for two videos again.
    Offer(kTicket);
    EXPECT_EQ(TextAt("BuyUI/VideosLeft"), "Videos to go: 2");
    Back();
    EXPECT_FALSE(IsShown("BuyUI"));
    // Up to here neither the ticket earned by videos nor the dialog closed with Back has called
    // back.
    EXPECT_THAT(answers, ElementsAre());

    // The highest count that a save can hold goes no further with another video, which earns the ticket.
    PlayerPrefManager::Instance().SetStringPlayerPrefVal(PlayerPrefKey::watchVideoAssontItem,
                                                         DataManagerShop::GetStageDataByType(kTicket)->id,
                                                         std::numeric_limits<int>::max());
    Offer(kTicket);
    Tap("BuyUI/VideoBtn");
    WatchVideo();
    Drive("item 4 2\ntap AwardDisPlayUI/ConfirmBtn\nabsent BuyUI\ngone AwardDisPlayUI");
}

TEST_F(DialogsTest, TheFirstWayOutOfABuyDialogWins) {
    DataManager::setCount(CurrentType::Diamond, 100);
    Offer(kHourglass);
    // The first handler decides. The repeated cancel, the purchase and the video that follow it
    // must do nothing, so all 100 diamonds remain and answers gains one "cancel".
    for (const char* handler : {"OnCancleCLick", "OnCancleCLick", "OnBuyClick", "OnWatchVideoClick"})
        Press("BuyUI", handler);
    // The wait gives a late effect of the ignored handlers time to show before the diamonds are
    // compared.
    Wait(7);
    EXPECT_EQ(Diamonds(), 100);

    Prompt();
    Tap("BuyTipsUI/ConfirmBtn");
    Press("BuyTipsUI", "OnConfiremClick");
    Press("BuyTipsUI", "OnVideoWatchClick");
    Back();
    Wait(7);

    Prompt();
    Drive("back\nback\ngone BuyTipsUI");
    Prompt();
    // Closing the ad after 4 seconds earns nothing and answers nothing. The dialog stays open, so
    // the same button can be tapped again, and the video watched to its end gives the one "video".
    Drive("tap BuyTipsUI/VideoBtn\nwait 4\ntap AdView/CloseBtn\ntap BuyTipsUI/VideoBtn");
    WatchVideo();
    EXPECT_THAT(answers, ElementsAre("cancel", "confirm", "cancel", "video"));
}

TEST_F(DialogsTest, ConfirmAnswersOnce) {
    std::vector<ConfirmCallType> heard;
    const auto hear = [&](ConfirmCallType type) { heard.push_back(type); };

    ConfirmUI::Show("Sure?", hear, "", "Very");
    Drive("absent ConfirmUI/NormalBtn\ntap ConfirmUI/HighBtn\nabsent ConfirmUI");

    // The dialog takes over this node: it sits under InfoGroup while the usual Info is absent, and
    // it goes when the dialog does. The reference held here does not keep it alive, so it tests
    // false afterwards.
    const engine::Ref<engine::Node> info = engine::Node::Create("Mine");
    ConfirmUI::ShowTrans(info, hear, "OK");
    Drive("present ConfirmUI/InfoGroup/Mine\nabsent ConfirmUI/Info\nback\ngone ConfirmUI\nwait 0.1");
    EXPECT_FALSE(info);

    ConfirmUI::Show("Sure?", hear, "OK");
    Tap("ConfirmUI/CloseBtn");
    Press("ConfirmUI", "OnClickNormal");
    Wait(1);
    // Three dialogs leave three answers, although the last one had CloseBtn tapped and
    // OnClickNormal sent to it as well. The wait before this leaves room for a fourth to turn up.
    EXPECT_THAT(heard, ElementsAre(ConfirmCallType::Hight, ConfirmCallType::Close, ConfirmCallType::Normal));
}

TEST_F(DialogsTest, AgreeingIsRecordedAndRefusingLeadsOut) {
    UserProPriWindows::Show(Note("agreed"));
    // Refusing only brings up ExitDialog. Going back from it returns to the consent window, where
    // AgreeBtn can still be tapped, and nothing is answered until then.
    Drive("tap UserProPriWindows/RefuseBtn\nuntil ExitDialog\nback\ngone ExitDialog");
    EXPECT_THAT(answers, ElementsAre());
    Drive("tap UserProPriWindows/AgreeBtn\nabsent UserProPriWindows\nsaved RecordUserAgree 1");
    EXPECT_THAT(answers, ElementsAre("agreed"));
}

TEST_F(DialogsTest, MoreUnlimitedStaminaExtendsTheRunningClockAndStartsOneThatIsOver) {
    DataManager::setCount(CurrentType::Diamond, 90);
    ShopUI::ShowUI([this](bool) { answers.push_back("closed"); });
    Tap("ShopUI/5002/BuyBtn");
    Wait(20);
    Tap("ShopUI/5002/BuyBtn");
    // One pack lasts 30 minutes, or 1800 s. After 20 s the first has 1780 s left and the second
    // adds 1800, which makes 3580; the tolerance of 2 covers the time that the steps take.
    EXPECT_NEAR(PlayerDataManager::GetInfinitePowerSeconds(), 3600 - 20, 2);

    // A day later the earlier span is long over, so the third pack counts its 1800 s from now and
    // not from the old end.
    Host().SetTime(Host().Time().AddSeconds(86400));
    Tap("ShopUI/5002/BuyBtn");
    EXPECT_NEAR(PlayerDataManager::GetInfinitePowerSeconds(), 1800, 2)
        << "a span that the clock shows over is not joined";

    Back();
    EXPECT_THAT(answers, ElementsAre());
    // Showing the shop again brings a new callback, and CloseBtn calls that one alone; the first
    // is not heard even now.
    ShopUI::ShowUI([this](bool) { answers.push_back("closed again"); });
    Tap("ShopUI/CloseBtn");
    EXPECT_THAT(answers, ElementsAre("closed again"));
}

TEST_F(DialogsTest, TheShopGivesUnlimitedStaminaAsTimeAndOffersOnlyPagesThatExist) {
    ShopUI::ShowUI(nullptr);
    EXPECT_EQ(TextAt("ShopUI/5001/Count"), "x500");
    EXPECT_EQ(TextAt("ShopUI/5002/Count"), "30 min");
    Drive("tap ShopUI/5002/InfoBtn\nexpect ShopIconInfoUI/Num \"30 min\"\nback\ngone ShopIconInfoUI");
    UDataShop hours;
    hours.goodsId = static_cast<int>(CurrentType::Power);
    // Unlimited stamina is counted in minutes: 30 reads "30 min", while 120 makes whole hours and
    // reads "2 h".
    hours.goodsNum = 120;
    EXPECT_EQ(ShopIcon::QuantityText(hours), "2 h");

    // Each pass checks the arrows and then drags to the left. The first page has only the right
    // arrow, and one drag leads to the last page, which has only the left one.
    for (const auto& [left, right] : {std::pair{false, true}, {true, false}}) {
        EXPECT_EQ(IsShown("ShopUI/LeftBtn"), left);
        EXPECT_EQ(IsShown("ShopUI/RightBtn"), right);
        Drive("drag 800 400 400 400\nwait 0.6");
    }
}

TEST_F(DialogsTest, PayButtonShowsWhatThePurchaseWouldTake) {
    const engine::Ref<engine::Node> button = Build(R"({"name": "Offer", "extends": "Widgets/PayButton"})");
    const auto label = [&](const std::string& path) {
        const engine::Ref<engine::Text> text = button->At<engine::Text>("Lines/" + path);
        // A dash stands for a label that is hidden, itself or through a parent, so the table can
        // tell hidden from empty.
        return text->node->ActiveInHierarchy() ? text->GetText() : "-";
    };
    DataManager::setCount(CurrentType::Cookie, 4);

    struct Case {
        const char* record;
        TypeButtonPay type;
        bool available;
        const char *caption, *price, *material;
    };
    // With 4 cookies held, "9*10" reads 4/10 and "9*4" reads 4/4. The fourth number of a record is
    // shown as the price while the material falls short and is hidden once there is enough. An
    // unavailable purchase shows its second caption and no price.
    const Case cases[] = {
        {"1_1_5_7___0_0_", TypeButtonPay::Unlock, true, "Get", " 5", "-"},
        {"1_1_0_7___0_0_", TypeButtonPay::Unlock, false, "Done", "-", "-"},
        {"1_1_0_7_9*10__0_0_", TypeButtonPay::Unlock, true, "Get", " 7", "4/10"},
        {"1_1_0_7_9*4__0_0_", TypeButtonPay::Unlock, true, "Get", "-", "4/4"},
        {"1_1_0_0_9*10__0_0_", TypeButtonPay::Unlock, true, "Get", "-", "4/10"},
        {"1_1_0_0___0_0_", TypeButtonPay::Upgrade, true, "Upgrade for free", "-", "-"},
        {"1_1_0_0___0_0_", TypeButtonPay::None, true, "Get", "X0", "-"},
    };
    for (const Case& c : cases) {
        const UPayItem record = UPayItem::Parse(c.record);
        // The button gets a pointer to the record and a function that refers to the case, and both
        // end with the pass, so the labels are read within it.
        button->Get<PayButtonConfig>()->init(
            &record, [&] { return c.available; }, "Get", "Done", c.type);
        EXPECT_THAT((std::vector{label("Text"), label("Prices/Pay/Amount"), label("Prices/Material/Amount")}),
                    ElementsAre(c.caption, c.price, c.material))
            << c.record;
    }
}

TEST_F(DialogsTest, WordingSwitchesRewordCaptions) {
    const engine::Ref<engine::Text> label = Build(R"({"Text": {}})")->Get<engine::Text>();
    struct Case {
        int all, mode, prefixes;
        const char *caption, *shown;
    };
    // Mode 1 turns 购买 into 领取. Mode 2 swaps single characters, 买 for 锁 and 购 for 解, but leaves a
    // lone 买 as it is. With openAllSwitch at 1, mode 2 gives 领取 too and the prefix is dropped. A
    // caption that gets the prefix is not swapped as well.
    const Case cases[] = {{0, 0, 0, "购买", "购买"},         {0, 1, 0, "购买", "领取"},
                          {0, 2, 0, "买一购一", "锁一解一"}, {0, 2, 0, "买", "买"},
                          {1, 2, 0, "购买", "领取"},         {0, 0, 1, "一键满级", "购买一键满级"},
                          {1, 0, 1, "一键满级", "一键满级"}, {0, 2, 1, "购买觉醒", "购买购买觉醒"},
                          {0, 0, 0, "超级进化", "超级进化"}};
    for (const Case& c : cases) {
        // The switches live in one shared instance, so every case sets all four and none inherits
        // a value from the case before.
        PushControl& control = *PushControl::Instance();
        control.openAllSwitch = c.all;
        control.buttonPayConfig = c.mode;
        control.buttonBuyQuickUpgrade = control.buttonBuyWing = c.prefixes;
        PayButtonConfig::switchButtonText(label, c.caption);
        EXPECT_EQ(label->GetText(), c.shown);
    }
}

}  // namespace

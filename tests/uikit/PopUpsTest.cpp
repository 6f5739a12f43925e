/*
 * Checks the small windows and labels that appear over a screen: rising tips, the item icon, the
 * dialog for using an item, the error log and the alert tip. Each test shows one of them, lets
 * time pass or sends input, and then reads the node tree for what is visible. The fixture provides
 * the item record that the item tests share and a reader for the visible texts under a node.
 */
#include "data/DataManager.h"
#include "data/records/UDataItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "framework/UDataManager.h"
#include "framework/language/ULanguageManager.h"
#include "support/ScreenRootsTest.h"
#include "uikit/ItemCostUI.h"
#include "uikit/ItemIcon.h"
#include "uikit/LogUI.h"
#include "uikit/TipsUIManager.h"

using engine::Node;
using engine::Ref;

namespace {

class PopUpsTest : public ScreenRootsTest {
protected:
    static const UDataItem* Ticket() { return UDataManager::GetValueById<UDataItem>(4); }

    // Inactive children are skipped, so pooled labels that wait for reuse do not count. Each
    // active child must have a Text on or below it, because the result is used without a check.
    std::vector<std::string> ShownTexts(const std::string& path) const {
        std::vector<std::string> texts;
        for (const Ref<Node>& child : At(path)->Children()) {
            if (child->ActiveInHierarchy()) texts.push_back(child->GetInChildren<engine::Text>()->GetText());
        }
        return texts;
    }
};

TEST_F(PopUpsTest, TipsRiseSideBySideAndReuseTheirLabels) {
    const std::string root = "UIScene/Canvas/_TipRoot";
    ULanguageManager::AddString("need", "Need {0}");
    // "need" is looked up as a language key and its placeholder filled with 5; without a value,
    // the placeholder stays in the text.
    TipsUIManager::Instance().ShowTips("need", 5);
    Wait(1.0f);
    TipsUIManager::Instance().ShowTips("need");
    EXPECT_THAT(ShownTexts(root), testing::ElementsAre("Need 5", "Need {0}"));

    // The first tip is now 2.5 s old and gone, while the second, at 1.5 s, is still up.
    Wait(1.5f);
    manager->ShowTips("plain");
    EXPECT_THAT(ShownTexts(root), testing::ElementsAre("Need {0}", "plain"));
    // The third tip took over the first one's label, so there are still two children. The reused
    // label moved to the end and started again from height 0.
    EXPECT_EQ(At(root)->ChildCount(), 2);
    EXPECT_EQ(At(root)->Child(1)->LocalPosition().y, 0.0f);
    Wait(2.1f);
    EXPECT_THAT(ShownTexts(root), testing::IsEmpty());
}

TEST_F(PopUpsTest, ItemIconHidesACountOfZero) {
    const Ref<ItemIcon> icon = engine::Instantiate("UIPrefabs/GameIcon/ItemIcon")->Get<ItemIcon>();
    icon->FlushItemIcon(*Ticket(), 0);
    EXPECT_FALSE(IsShown("ItemIcon/Num"));
    icon->FlushItemIcon(*Ticket(), 1);
    EXPECT_EQ(TextAt("ItemIcon/Num"), "1");
}

TEST_F(PopUpsTest, ItemCostReportsOneUseAndNothingForACloseOrWithoutAnItem) {
    std::vector<int> used;
    const auto onUse = [&](int id) { used.push_back(id); };
    DataManager::setCount(Ticket()->id, 3);
    ItemCostUI::Show(Ticket(), onUse);
    Drive("expect ItemCostUI/Count 3\ntap ItemCostUI/UseBtn");
    // A second click straight after the first must not report another use, and neither may the
    // back key that follows.
    Click(engine::Ui::CentreOf(*At("ItemCostUI/UseBtn")));
    Drive("back\ngone ItemCostUI\nwait 1");
    EXPECT_EQ(used, std::vector{Ticket()->id});
    // The dialog only reports the use; taking the item away is left to the callback.
    EXPECT_EQ(DataManager::getCount(Ticket()->id), 3);

    ItemCostUI::Show(Ticket(), onUse);
    Drive("back\ngone ItemCostUI");
    // Without an item the dialog still opens and its button still closes it, but the use is logged
    // as an error and not reported.
    ItemCostUI::Show(nullptr, onUse);
    Drive("tap ItemCostUI/UseBtn\ngone ItemCostUI");
    EXPECT_EQ(used.size(), 1u);
    EXPECT_EQ(CountLogged("道具数值为空"), 1);
}

TEST_F(PopUpsTest, ErrorLogOpensAfterFiveSecondsOfTwoFingersAndCollectsWhileHidden) {
    Build(R"({"LogCheck": {}})");
    const auto hold = [this](float seconds) {
        // Two pointer buttons held at one point stand in for two fingers.
        constexpr engine::PointerButton kButtons[] = {engine::PointerButton::Primary, engine::PointerButton::Secondary};
        for (const auto button : kButtons) engine::Ui::FeedPointerDown({5, 5}, button);
        Wait(seconds);
        for (const auto button : kButtons) engine::Ui::FeedPointerUp({5, 5}, button);
        Wait(1.0f);
    };
    // Neither hold lasts five seconds, but 3.0 and 2.2 make 5.2, so the time adds up over separate
    // holds.
    hold(3.0f);
    EXPECT_FALSE(IsShown("LogUI"));
    hold(2.2f);
    ASSERT_TRUE(IsShown("LogUI"));
    EXPECT_EQ(manager->TopPanelName(), "LogUI");

    {
        // The scope puts its text before errors logged inside this block, so "first" carries a
        // trace and "second" does not.
        const engine::Log::Scope scope([] { return "trace"; });
        engine::Log::Error("first");
    }
    engine::Log::Warning("only a warning");
    Tap("LogUI/CloseBtn");
    // Logged while the window is closed, and still listed when it opens again; the warning before
    // it is left out.
    engine::Log::Error("second");
    LogUI::ShowUI();
    EXPECT_THAT(ShownTexts("LogUI/Lines"), testing::ElementsAre("trace\nfirst", "second"));

    Tap("LogUI/ClearBtn");
    engine::Log::Error("third");
    EXPECT_THAT(ShownTexts("LogUI/Lines"), testing::ElementsAre("third"));
}

TEST_F(PopUpsTest, AnAlertTipRisesInTwoStepsAndRemovesItself) {
    const Ref<Node> tip = Build(R"({"pos": [0, 10], "Text": {}, "TipBox": "."})");
    tip->SendMessage("startMove");
    // From 10 the tip climbs by 180 to 190, then by 90 to 280.
    for (const float height : {190.0f, 280.0f}) {
        Wait(1.0f);
        EXPECT_EQ(tip->LocalPosition().y, height);
    }
    Wait(0.6f);
    // A reference tests as false once its node has been destroyed.
    EXPECT_FALSE(tip);
}

}  // namespace

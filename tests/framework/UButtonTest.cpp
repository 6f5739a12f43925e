/*
 * Checks when a click counts, how the button's scale moves and what an incomplete page log does.
 * Make builds a button of scale 0.5 whose clicks go into one counter for the whole test, so the
 * totals below run on across buttons and steps.
 */
#include "framework/UButton.h"

#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace {

class UButtonTest : public EngineTest {
protected:
    engine::Ref<UButton> Make(int x, const std::string& fields) {
        const auto button = Build(R"({"size": 100, "scale": 0.5, "pos": [)" + std::to_string(x) +
                                  R"(, 0], "UButton": {)" + fields + "}}")
                                ->Get<UButton>();
        button->onClick.Add(button, [this] { ++clicks; });
        return button;
    }
    void ClickOn(engine::Ref<UButton> button) { Click(engine::Ui::CentreOf(*button->node)); }

    int clicks = 0;
};

TEST_F(UButtonTest, GuardCountsFromTheLastClickOfAnyButton) {
    const auto guarded = Make(-200, R"("canDoubleClick": true)"), plain = Make(200, "");
    Wait(1.0f);
    ClickOn(plain);
    ClickOn(plain);
    ClickOn(guarded);
    // Despite its name, canDoubleClick puts a button under the guard: both quick clicks on the
    // plain one count, and the guarded one is refused right after them.
    EXPECT_EQ(clicks, 2);

    Wait(0.3f);
    plain->interactable = false;
    ClickOn(plain);
    ClickOn(guarded);
    EXPECT_EQ(clicks, 2) << "a refused click starts the guard too";
    Wait(0.3f);
    ClickOn(guarded);
    EXPECT_EQ(clicks, 3);
}

TEST_F(UButtonTest, PressInterruptsThePulseAndHidingRestoresTheScale) {
    const auto node = Make(0, R"("needChangeScaleOnClick": true, "needChangeScale": true, "scaleMultiple": 2)")->node;
    engine::Ui::FeedPointerDown(engine::Ui::CentreOf(*node));
    Wait(1.0f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.6f);
    engine::Ui::FeedPointerUp(engine::Ui::CentreOf(*node));
    Wait(0.8f);
    // The pulse runs between 0.5 and 0.5 x 2 = 1, so this is half-way. While pressed, the button
    // stood still at 0.6, which is 1.2 times its own scale.
    EXPECT_NEAR(node->LocalScale().x, 0.75f, 0.03f);

    node->SetActive(false);
    Wait(0.5f);
    EXPECT_EQ(node->LocalScale().x, 0.5f);
}

TEST_F(UButtonTest, IncompletePageLogIsReportedButTheClickCounts) {
    ClickOn(Make(0, R"("needSendPageLog": true, "toName": "Shop")"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CountLogged("没有设置界面名称"), 1);
}

}  // namespace

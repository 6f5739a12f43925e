#include "engine/draw/Utf8.h"
#include "engine/ui/WidgetFixture.h"

namespace engine {
namespace {

using LayoutTest = WidgetFixture;

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    const struct {
        std::string group;
        Vec2 a, c, size;
    } cases[] = {
        {R"("Row")", {-40, 0}, {40, 0}, {200, 200}},
        {R"({"spacing": 10, "align": "TopLeft", "padding": [5, 6, 0, 0]})", {-75, 84}, {25, 84}, {200, 200}},
        {R"({"reverse": true, "fit": "Width"})", {40, 0}, {-40, 0}, {120, 200}},
        {R"({"direction": "Column", "spacing": 10, "fit": "Both", "padding": 5})", {0, 30}, {0, -30}, {50, 90}},
        {R"({"direction": "Column", "reverse": true, "align": "Bottom"})", {0, -90}, {0, -50}, {200, 200}},
        {R"({"direction": "Grid", "cellSize": [90, 50], "spacing": 20, "fit": "Height"})",
         {-55, 35},
         {-55, -35},
         {200, 120}},
    };
    for (const auto& [group, a, c, size] : cases) {
        Show(R"({"name": "G", "size": 200, "LayoutGroup": )" + group + R"(, "children": [
            {"name": "A", "size": [40, 20]}, {"size": 70, "active": false}, {"size": 70, "IgnoreLayout": {}},
            {"size": [40, 20], "pivot": "top-left"}, {"name": "C", "size": [40, 20], "anchor": "left"}]})");
        EXPECT_EQ(root->At("G/A")->LocalPosition().XY(), a) << group;
        EXPECT_EQ(root->At("G/C")->LocalPosition().XY(), c) << group;
        EXPECT_EQ(root->At("G")->Size(), size) << group;
    }
}

TEST_F(LayoutTest, AScrollPositionHoldsInTheFrameOfAResize) {
    Show(R"({"name": "List", "size": 200, "ScrollView": {"content": "Content", "vertical": true}, "children": [
        {"name": "Content", "anchor": "stretch-top", "pivot": "top", "LayoutGroup": {"direction": "Column", "fit": "Height"},
         "children": [{"name": "Row", "size": 100}]}]})");
    const Ref<ScrollView> list = root->At<ScrollView>("List");
    list->SetVerticalPosition(0.5f);
    EXPECT_EQ(list->VerticalPosition(), 0) << "nothing to scroll";
    EXPECT_EQ(list->content->AnchoredPosition().y, 0);

    float heard = -1;
    list->onValueChanged.Add(root, [&](Vec2 position) { heard = position.y; });
    for (int i = 0; i < 5; ++i) list->content->Child(0)->Clone(list->content);
    list->SetVerticalPosition(0.25f);
    EXPECT_FLOAT_EQ(heard, 0.25f);
    EXPECT_FLOAT_EQ(list->content->AnchoredPosition().y, 300);

    list->TweenVerticalPosition(7, 0.1f);
    Step(10);
    EXPECT_EQ(heard, 1);
}

TEST_F(LayoutTest, TextWrapsAndShrinks) {
    const struct {
        const char* text;
        Vec2 box;
        bool bestFit;
        int lines;
        bool shrunk;
    } cases[] = {
        {"no limit at all", {0, 0}, true, 1, false},           {"one\n\nthree", {0, 0}, true, 3, false},
        {"burger burger burger", {150, 0}, true, 2, false},    {"burger burger burger", {150, 24}, true, 1, true},
        {"Cheeseburgers", {100, 200}, true, 1, true},          {"Cheeseburgers", {100, 200}, false, 2, false},
        {"雾谷小餐馆开张了", {60, 0}, true, 3, false},         {"雾谷小。餐馆", {60, 0}, true, 3, false},
        {"broken \xE9\x9B bytes\xFF", {0, 0}, true, 1, false},
    };
    for (const auto& [text, box, bestFit, lines, shrunk] : cases) {
        TextStyle style;
        style.size = 20;
        style.bestFit = bestFit;
        const TextLayout layout = TextLayout::Make(text, style, {0, 0, box.x, box.y});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_EQ(layout.size < 20, shrunk) << text;
        EXPECT_LE(layout.extent.x, box.x > 0 ? box.x + 0.1f : 1000) << text;
    }
}

/// The text laid out in a box as wide as `room` on one line, at size 20, with its lines joined by "|".
std::string ShownLines(const char* text, const char* room) {
    TextStyle style;
    style.size = 20;
    style.bestFit = false;
    const float width = TextLayout::Make(room, style, {}).extent.x + 0.5f;
    const TextLayout layout = TextLayout::Make(text, style, {0, 0, width, 0});
    std::string shown;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (!shown.empty() && glyph.pen.y != (&glyph - 1)->pen.y) shown += '|';
        shown += Utf8::Encode(glyph.code);
    }
    return shown;
}

struct Broken {
    const char* text;
    /// The box is as wide as this text on one line.
    const char* room;
    const char* lines;
};

// A number keeps its measure word and its ordinal sign, and a coloured term stays on one line wherever it fits on one.
TEST_F(LayoutTest, LinesBreakOutsideNumbersAndColouredTerms) {
    const Broken cases[] = {
        {"点击<color=#e8574a>第1关</color>！", "点击第1", "点击|第1关！"},
        {"赚够<color=#e8574a>第一颗星</color>，就赢啦！", "赚够第一颗", "赚够|第一颗星，|就赢啦！"},
        {"点击第1关！", "点击第1", "点击|第1关！"},
        {"已解锁到第12关了", "已解锁到第1", "已解锁到|第12关了"},
        {"还剩30秒", "还剩30", "还剩|30秒"},
        // Numbers written in characters, including those that count loosely.
        {"点击生菜加一片吧。", "点击生菜加一", "点击生菜加|一片吧。"},
        {"去厨房升级一下吧！", "去厨房升级一", "去厨房升级|一下吧！"},
        {"快来到第三天", "快来到第", "快来到|第三天"},
        {"还剩十二次了", "还剩十二", "还剩|十二次了"},
        {"再等两分钟", "再等两", "再等|两分钟"},
        {"用上几次吧", "用上几", "用上|几次吧"},
        {"吃了半个吧", "吃了半", "吃了|半个吧"},
        {"Tap <color=#e8574a>level 1</color>!", "Tap level", "Tap|level1!"},
        // A run longer than a line breaks as any text does.
        {"<color=#e8574a>雾谷小餐馆开张了</color>", "雾谷小", "雾谷小|餐馆开|张了"},
        {"<color=#e8574a>one two</color> <color=#e8574a>three</color>", "one two", "onetwo|three"},
        // Two runs side by side are two terms.
        {"<color=#e8574a>雾谷</color><color=#e8574a>小餐馆</color>", "雾谷小", "雾谷|小餐馆"},
    };
    for (const auto& [text, room, lines] : cases) EXPECT_EQ(ShownLines(text, room), lines) << text;
}

// The last line of a paragraph takes a character more from the line above rather than hold a single one.
TEST_F(LayoutTest, AParagraphEndsOnMoreThanOneCharacter) {
    const Broken cases[] = {
        {"奥利学会了新本领。快来厨师这里看看！", "奥利学会了新本领。快来厨师这里看",
         "奥利学会了新本领。快来厨师这里|看看！"},
        {"雾谷小餐馆开张", "雾谷小", "雾谷小|餐馆|开张"},
        {"Cook for table 2", "Cook for table", "Cookfor|table2"},
        // Each paragraph on its own, and none borrows from the one above.
        {"雾谷小餐馆\n开张了", "雾谷小餐", "雾谷小|餐馆|开张了"},
        {"雾谷小餐馆\n好", "雾谷小餐馆", "雾谷小餐馆|好"},
        // Left alone where the line above has no break to give, would keep a single character itself, or would
        // leave a last line too long.
        {"<color=#e8574a>雾谷小餐馆开</color>好", "雾谷小餐馆开", "雾谷小餐馆开|好"},
        {"雾谷小", "雾谷", "雾谷|小"},
        {"il burgers W", "il burgers", "ilburgers|W"},
    };
    for (const auto& [text, room, lines] : cases) EXPECT_EQ(ShownLines(text, room), lines) << text;
}

TEST_F(LayoutTest, TagsStyleTheTextAndKeepRoomForPictures) {
    const TextLayout layout = TextLayout::Make(
        "a<color=#ff0000><size=50>b</size></color><quad emoji=coin size=40 width=1.5 downOffset=0/>c<d>", {}, {});
    ASSERT_EQ(layout.glyphs.size(), 6u) << "an unknown tag is shown as written";
    EXPECT_EQ(layout.glyphs[1].color, Color(1, 0, 0));
    EXPECT_EQ(layout.glyphs[1].size, 50);
    EXPECT_FALSE(layout.glyphs[2].color);
    ASSERT_EQ(layout.placeholders.size(), 1u);
    EXPECT_EQ(layout.placeholders[0].Size(), Vec2(60, 40));
    EXPECT_FLOAT_EQ(layout.placeholders[0].Max().x, layout.glyphs[2].pen.x);
}

TEST_F(LayoutTest, OnlyAnImageWithoutASizeFollowsItsSprite) {
    WriteContent("LoadSprite/a/wide.svg", R"(<svg stroke-width="9" width="80" height="20"></svg>)");
    WriteContent("LoadSprite/b/tall.svg", R"(<svg width="10" height="60"></svg>)");
    Show(R"({"name": "Free", "Image": "wide"}, {"name": "Sized", "size": 30, "Image": "wide"})");
    EXPECT_EQ(root->At("Free")->Size(), Vec2(80, 20));
    const Ref<Node> added = Node::Create("Added", root);
    added->Add<Image>();
    added->SetSize({30, 30});
    const Ref<Node> copy = root->At("Free")->Clone(root);
    for (const Ref<Node>& child : root->Children()) child->Get<Image>()->SetSprite(Sprite::Named("tall"));
    EXPECT_EQ(copy->Size(), Vec2(10, 60));
    EXPECT_EQ(root->At("Sized")->Size(), Vec2(30, 30));
    EXPECT_EQ(added->Size(), Vec2(30, 30));
}

}  // namespace
}  // namespace engine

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

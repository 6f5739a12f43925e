#include "data/queries/DataManagerGuide.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "guidance/GuidanceTest.h"
#include "guidance/GuideLayout.h"
#include "guidance/OptionalGuideUI.h"
#include "screens/chapters/ChapterDataManager.h"

namespace {

using Player = PlayerDataManager;
using NoticeGuideTest = GuidanceTest;

// A bubble of 100 x 40 at the origin, in a room of 400 x 200 around it.
TEST(GuideLayoutTest, TheBubbleMovesAsLittleAsItMustOffWhatItCovers) {
    using engine::Rect;
    using engine::Vec2;
    const Rect bubble{0, 0, 100, 40}, room{-150, -80, 400, 200};
    // All moves leave a gap of 2. A word starting at x 102 already keeps it from the bubble's edge
    // at 100, so nothing moves. A word from y 5 to 30 sends the bubble up by 30 + 2 = 32, less
    // than the 37 down. One as tall as the room leaves only the sides: 100 + 2 - 80 = 22 to the
    // left.
    const struct {
        const char* what;
        std::vector<Rect> fixed;
        std::optional<Vec2> move;
    } cases[] = {
        {"nothing in the way", {{102, 0, 50, 40}}, Vec2()},
        {"a word under the right end", {{60, 5, 190, 25}}, Vec2(0, 32)},
        {"a word as tall as the room", {{80, -80, 30, 200}}, Vec2(-22, 0)},
        {"a word in the middle, and others above and below",
         {{20, 10, 40, 20}, {-150, 50, 400, 70}, {-150, -80, 400, 60}},
         Vec2(62, 0)},
        {"words everywhere", {{-150, -80, 400, 200}}, std::nullopt},
    };
    // In the fourth case the words above and below bar both vertical ways, and right by 60 + 2 =
    // 62 is shorter than left by 82. With words everywhere there is no answer at all, which
    // differs from a move of zero.
    for (const auto& [what, fixed, move] : cases) {
        EXPECT_EQ(GuideLayout::ClearMove({{{bubble}, fixed}}, room, 2), move) << what;
    }
    // The guide below the bubble follows it down and out of the room, where it may go, unless it would land on what
    // it must keep off.
    const GuideLayout::KeepOff speaking{{bubble}, {{-150, 0, 400, 40}}};
    // The words lie from y 0 to 40, so the bubble needs 42 either way, and down wins the tie. That
    // takes the guide's foot from -60 to -102, below the room's floor at -80: allowed with false,
    // refused with true. In the last case the box from -110 to -95 lies in her way down, so both
    // go up.
    const Rect guide{-50, -60, 40, 50};
    EXPECT_EQ(GuideLayout::ClearMove({speaking, {{guide}, {}, false}}, room, 2), Vec2(0, -42));
    EXPECT_EQ(GuideLayout::ClearMove({speaking, {{guide}, {}, true}}, room, 2), Vec2(0, 42));
    EXPECT_EQ(GuideLayout::ClearMove({speaking, {{guide}, {{-50, -110, 40, 15}}, false}}, room, 2), Vec2(0, 42));
}

// Rows of words fill the screen but for a band across it, lower than the bubble, where "A" stands on the left, and a
// lane down it where the guide stands.
TEST_F(NoticeGuideTest, ABubbleThatFitsNowhereTakesTheShapeThatFitsAndTheNextStepStartsFromItsOwn) {
    Begin(R"([{"step": 1, "nextStep": 2, "describe": "Tap the button to go on", "describPos": "300;200;0",
               "modelName": "Tansy", "modelPos": "-20;150;0"},
              {"step": 2, "describe": "Tap the button to go on", "describPos": "300;200;0"}])");
    std::string rows;
    // Six rows above the middle and six below, with eleven words each: thirteen places less the
    // two left out for the guide's lane. The stage stands at 40, 20, which is taken off so that x
    // and y are places on the canvas.
    for (int y = 75; y < 360; y += 50) {
        for (int x = -620; x <= 620; x += 100) {
            if (x == -20 || x == 80) continue;
            for (const int side : {1, -1}) {
                rows += R"({"pos": [)" + std::to_string(x - 40) + ", " + std::to_string(side * y - 20) +
                        R"(], "Text": "word"},)";
            }
        }
    }
    // Takes off the comma after the last word, which JSON does not allow.
    rows.pop_back();
    const engine::Ref<engine::Node> words = Build(R"({"name": "Words", "children": [)" + rows + "]}", stage);
    NoticeGuide::Show(1);
    Step(30);
    ASSERT_EQ(Shown(), 1);

    const engine::Ref<engine::Node> bubble = At("NoticeGuide/Bubble"), guide = At("NoticeGuide/Guide");
    const auto within = [](const engine::Node* node, const engine::Node& root) { return node && node->IsUnder(root); };
    std::vector<engine::Rect> said, covered;
    for (const engine::DrawList::Shown& part : engine::DrawList::Collect().Showing()) {
        if (within(part.node, *bubble) || within(part.node, *guide)) said.push_back(part.rect);
        if (within(part.node, *words)) covered.push_back(part.rect);
    }
    // Makes sure that every word is really drawn, since a hidden one could not be covered and the
    // loop below would prove less.
    ASSERT_EQ(covered.size(), 11u * 12u);
    for (const engine::Rect& part : said) {
        for (const engine::Rect& word : covered) {
            const engine::Rect both = engine::Overlap(part, word);
            EXPECT_FALSE(both.width > 0 && both.height > 0) << "the guide or its bubble at " << part.x << ", " << part.y
                                                            << " covers the word at " << word.x << ", " << word.y;
        }
    }
    // Its words keep their size, and the guide stands at its side as the row has it.
    engine::Text& text = *At("NoticeGuide/Bubble/Text")->Get<engine::Text>();
    // The text was not shrunk to fit: the size it is laid out in is still the one its style asks
    // for.
    EXPECT_EQ(text.Layout().size, text.style.size);
    EXPECT_LT(bubble->Size().y, 132);
    // The row puts the centre of a bubble 500 wide at 300, so its left edge is at 50, and the
    // guide at -20, 70 to the left of it. The narrower bubble must keep those 70 from its own left
    // edge.
    EXPECT_NEAR(bubble->LocalPosition().x - bubble->Size().x / 2 - guide->LocalPosition().x, 300 - 250 + 20, 0.01f);

    words->SetActive(false);
    TapOn(a);
    ASSERT_EQ(Shown(), 2);
    // With the words gone, the second step must show the template's size, not the shape that the
    // first step had to take.
    EXPECT_EQ(bubble->Size(), engine::Vec2(500, 132));
    EXPECT_EQ(bubble->LocalPosition(), engine::Vec3(300, 200, 0));
}

// What lies where the second step's row stands the guide moves her off it, and the bubble with her: a cook's face, a
// button, a picture kept in sight, or the edge of the screen.
TEST_F(NoticeGuideTest, TheGuideStandsWholeOnScreenAndInFrontOfNoFaceButtonOrCountedPicture) {
    const std::string words = R"("describe": "Hello", "describPos": "300;200;0", "modelName": "Tansy")";
    const struct {
        const char* what;
        std::string obstacle;  // Put where the guide stands at the first step.
        std::string place;     // Where the second step's row stands her.
    } cases[] = {
        {"a cook's face", R"({"name": "Face", "size": 60, "Image": {"sprite": "circle"}})", "-20;150;0"},
        {"a button", R"({"size": 60, "Image": {"sprite": "circle"}, "Button": {}})", "-20;150;0"},
        {"a picture kept in sight",
         R"({"size": 60, "KeepInSight": {}, "children": [{"size": 40, "Image": {"sprite": "circle"}}]})", "-20;150;0"},
        {"the screen's edge", "", "-650;150;0"},
    };
    const engine::Rect canvas{-engine::CanvasWidth / 2, -engine::CanvasHeight / 2, engine::CanvasWidth,
                              engine::CanvasHeight};
    for (const auto& [what, obstacle, place] : cases) {
        // Both steps have the same words and model, so what differs at the second one is the
        // obstacle put in between, or the row's place in the last case.
        Begin(R"([{"step": 1, "nextStep": 2, "modelPos": "-20;150;0", )" + words + R"(}, {"step": 2, "modelPos": ")" +
              place + R"(", )" + words + "}]");
        NoticeGuide::Show(1);
        Step(30);
        ASSERT_EQ(Shown(), 1) << what;
        const engine::Ref<engine::Node> bubble = At("NoticeGuide/Bubble"), guide = At("NoticeGuide/Guide");
        engine::Ref<engine::Node> thing;
        if (!obstacle.empty()) {
            thing = Build(obstacle, stage);
            // The guide's place on the canvas is carried back into the stage's own coordinates,
            // because the obstacle is a child of the stage.
            const engine::Vec2 spot = stage->LocalToCanvas().Inverse()->Apply(guide->LocalToCanvas().origin);
            thing->SetLocalPosition({spot.x, spot.y, 0});
        }
        TapOn(a);
        ASSERT_EQ(Shown(), 2) << what;

        std::vector<engine::Rect> parts, covered;
        for (const engine::DrawList::Shown& part : engine::DrawList::Collect().Showing()) {
            // The guide's parts are measured by their nodes' whole rectangles, since the check
            // below compares what lies inside the canvas with the full width and height.
            if (part.node->IsUnder(*guide)) parts.push_back(part.node->LocalToCanvas().Bounds(part.node->LocalRect()));
            if (thing && (part.node == thing.Get() || part.node->IsUnder(*thing))) covered.push_back(part.rect);
        }
        ASSERT_FALSE(parts.empty());
        // The obstacle must be drawn in the cases that have one, or the overlap check would pass
        // without testing anything.
        ASSERT_EQ(covered.empty(), obstacle.empty()) << what;
        for (const engine::Rect& part : parts) {
            const engine::Rect inside = engine::Overlap(part, canvas);
            EXPECT_TRUE(inside.width > part.width - 0.5f && inside.height > part.height - 0.5f)
                << what << ": the guide leaves the screen at " << part.x << ", " << part.y;
            for (const engine::Rect& other : covered) {
                const engine::Rect both = engine::Overlap(part, other);
                EXPECT_FALSE(both.width > 0 && both.height > 0)
                    << what << ": the guide at " << part.x << ", " << part.y;
            }
        }
        const engine::Vec3 guidePlace = *GuideLayout::GetStringArrPos(place);
        // First she must have moved at all; then the bubble must have moved by exactly the same
        // amount, so that the two still stand together as the row has them.
        EXPECT_NE(guide->LocalPosition(), guidePlace) << what;
        EXPECT_EQ(bubble->LocalPosition() - engine::Vec3(300, 200, 0), guide->LocalPosition() - guidePlace) << what;
    }
}

// A word under the first step's bubble moves the guide, the bubble and the picture; the second step places none of
// them, and the guide, whom it gives no place, stays away.
TEST_F(NoticeGuideTest, WhatAStepDoesNotPlaceStartsWhereTheTemplateHasIt) {
    Begin(R"([{"step": 1, "nextStep": 2, "describe": "Hello", "describPos": "300;200;0", "modelName": "Tansy",
               "modelPos": "-20;150;0", "foodStuff": "Burger"},
              {"step": 2, "guideType": 1, "selectTran": "Stage/B", "describe": "Hello again", "foodStuff": "Burger"}])");
    const engine::Ref<engine::Node> word = Build(R"({"pos": [300, 200], "Text": "word"})", stage);
    NoticeGuide::Show(1);
    // Read right after Show, before a frame has run and the first step has been placed, so these
    // are the template's own places.
    std::vector<std::pair<engine::Ref<engine::Node>, engine::Vec3>> mounts;
    for (const char* mount : {"NoticeGuide/Bubble", "NoticeGuide/Guide", "NoticeGuide/Picture"})
        mounts.emplace_back(At(mount), At(mount)->LocalPosition());
    Step(2);
    ASSERT_EQ(Shown(), 1);
    ASSERT_NE(mounts[0].first->LocalPosition(), engine::Vec3(300, 200, 0));
    EXPECT_TRUE(IsShown("NoticeGuide/Guide/Tansy") && IsShown("NoticeGuide/Bubble/Tail"));

    // Nothing is in the way at the middle, where the template puts them all.
    word->SetActive(false);
    // The second step takes its tap on B, which is moved down and away from the middle first.
    b->SetLocalPosition({200, -300, 0});
    TapOn(a);
    ASSERT_EQ(Shown(), 2);
    for (const auto& [mount, home] : mounts) EXPECT_EQ(mount->LocalPosition(), home) << mount->Name();
    // The tail belongs to a speaker, so it goes when the guide does.
    EXPECT_FALSE(IsShown("NoticeGuide/Guide") || IsShown("NoticeGuide/Bubble/Tail"));
    EXPECT_TRUE(IsShown("NoticeGuide/Bubble") && IsShown("NoticeGuide/Picture/Burger"));
}

TEST_F(NoticeGuideTest, AChainTakesOnlyItsTargetsTapsAndPutsEverythingBack) {
    // Taps count on A, the target that Begin gives to rows without one, although targetPath names
    // B. Step 2 selects the whole stage but takes only its button B.
    Begin(R"([{"step": 1, "nextStep": 2, "recordStep": 1, "targetPath": "Stage/B", "scaleVal": 1.5},
              {"step": 2, "nextStep": 3, "selectTran": "Stage", "clickBtn": "B", "closeUI": 1},
              {"step": 3, "recordStep": 2}])");
    const engine::Vec3 place = a->LocalPosition();
    int ends = 0;
    NoticeGuide::Show(1, [&] { ++ends; });
    TapOn(b);
    TapOn(stage);
    Back();
    // Neither the other button, nor the screen around it, nor the back key passes the step, and
    // nothing is saved yet.
    EXPECT_EQ(std::tuple(Shown(), Player::GetGuideStep()), std::tuple(1, 0));

    TapOn(a);
    EXPECT_EQ(std::tuple(Shown(), Player::GetGuideStep()), std::tuple(2, 1));
    // The order matters as well as the parent: A must be the first child again, not be added after
    // B.
    EXPECT_THAT(stage->Children(), testing::ElementsAre(a, b));
    EXPECT_LT(engine::Distance(a->LocalPosition(), place), 0.01f);
    EXPECT_FLOAT_EQ(a->LocalScale().x, 1.5f);

    // The chain pauses, and is taken up again from outside.
    TapOn(b);
    // closeUI takes the overlay away and runs the callback, but the chain still counts as running
    // and keeps row 2, so that the game can go on with Show(3) later.
    EXPECT_EQ(std::tuple(NoticeGuide::HasInstance(), Player::isInGuide(), Player::guideData()->step, ends),
              std::tuple(false, true, 2, 1));
    NoticeGuide::Show(3);
    TapOn(a);
    // recordStep is a kind of record, not a step number. With 1 the passed step is saved at once;
    // with 2, as here, the saved step stays at 1 and the record type becomes Win.
    EXPECT_EQ(std::tuple(NoticeGuide::HasInstance(), Player::isInGuide(), Player::GetGuideStep()),
              std::tuple(false, false, 1));
    EXPECT_EQ(GuideDataManager::Instance().GetCurGuideRecordeType(), GuideRecordType::Win);
}

TEST_F(NoticeGuideTest, ATextStepTakesATapOnlyWhileShownAndAfterItsCountdown) {
    Begin(R"([{"step": 1, "nextStep": 2, "guideType": 1, "flyTime": 0.5, "describe": "Hello", "foodStuff": "Burger"},
              {"step": 2, "guideType": 1, "waitTime": 1.5, "recordStep": 1}])");
    NoticeGuide::Show(1);
    // Neither the back key nor a tap passes the step while its countdown still runs.
    Back();
    TapOn(a);
    EXPECT_EQ(Shown(), 1);
    Drive("expect NoticeGuide/Bubble/Text Hello\npresent NoticeGuide/Picture/Burger");
    // Just over the three seconds of the countdown.
    Wait(3.2f);
    Drive("expect NoticeGuide/Tips Tap anywhere to go on");
    TapOn(a);

    // The back key must not pass a step that is still waiting to be shown.
    Back();
    // Step 2 waits 1.5 s before it shows, so no step is on screen and nothing is saved; the
    // buttons stay blocked all the same.
    EXPECT_EQ(std::tuple(Shown(), Player::GetGuideStep()), std::tuple(0, 0));
    EXPECT_FALSE(CanTap(b));
    // Covers the wait of 1.5 s and the three seconds of the countdown. From then on the back key
    // does what a tap does.
    Wait(5.0f);
    Back();
    EXPECT_EQ(std::tuple(NoticeGuide::HasInstance(), Player::GetGuideStep()), std::tuple(false, 2));
}

// The tips count down in fewer words than they then ask for the tap with, and a word lies only where the longer ones
// would reach.
TEST_F(NoticeGuideTest, ATextStepsTipsKeepClearOnceTheyAskForTheTap) {
    Begin(R"([{"step": 1, "guideType": 1, "describe": "Hello", "describPos": "300;200;0"}])");
    const engine::Ref<engine::Node> word = Build(R"({"pos": [385, 90], "Text": {"text": "ab", "size": 20}})", stage);
    NoticeGuide::Show(1);
    Wait(3.2f);
    ASSERT_EQ(TextAt("NoticeGuide/Tips"), "Tap anywhere to go on");
    std::vector<engine::Rect> tips, words;
    for (const engine::DrawList::Shown& part : engine::DrawList::Collect().Showing()) {
        if (part.node == At("NoticeGuide/Bubble/Tips").Get()) tips.push_back(part.rect);
        if (part.node == word.Get()) words.push_back(part.rect);
    }
    ASSERT_EQ(tips.size() + words.size(), 2u);
    const engine::Rect both = engine::Overlap(tips[0], words[0]);
    EXPECT_FALSE(both.width > 0 && both.height > 0) << "the tips at " << tips[0].x << ", " << tips[0].y;
}

TEST_F(NoticeGuideTest, ATextStepShowsItsCountdownInEveryLanguage) {
    for (const char* language : {"en", "zh_Hans"}) {
        Begin(R"([{"step": 1, "guideType": 1, "describe": "Hello"}])");
        ULanguageManager::SetLanguage(language);
        NoticeGuide::Show(1);
        std::vector<std::string> tips;
        // Samples at 0.5, 1.5, 2.5 and 3.5 s, in the middle of each second, so that a frame more
        // or less does not change the number seen.
        for (int second = 0; second < 4; ++second) {
            Wait(second == 0 ? 0.5f : 1.0f);
            tips.push_back(TextAt("NoticeGuide/Tips"));
        }
        EXPECT_THAT(tips,
                    testing::ElementsAre(testing::HasSubstr("2"), testing::HasSubstr("1"), testing::HasSubstr("0"),
                                         ULanguageManager::GetString("clickbackContinue")))
            << language;
        // A text that held all three digits at once would pass the match above without counting
        // down.
        EXPECT_NE(tips[0], tips[1]) << language;
        EXPECT_NE(tips[1], tips[2]) << language;
    }
}

TEST_F(NoticeGuideTest, ARefusedTapPassesOnlyAThrowingAwayStepAndLocksNoLaterOne) {
    Begin(
        R"([{"step": 1, "nextStep": 2}, {"step": 2, "nextStep": 3, "guideType": 4}, {"step": 3, "selectTran": "Stage/B"}])");
    bool takes = false;
    // Stands for a station that takes or refuses the tap: it sets the flag within the click
    // itself, and the guide goes by it.
    a->Get<engine::Button>()->onClick.Add(a, [&] { Player::isCanClick() = takes; });
    NoticeGuide::Show(1);
    // A refused tap leaves step 1 where it is and a taken one passes it. Step 2 has guideType 4
    // and is passed even by a refused tap.
    for (const auto& [stationTakes, step] : {std::pair{false, 1}, {true, 2}, {false, 3}}) {
        takes = stationTakes;
        TapOn(a);
        EXPECT_EQ(Shown(), step);
    }
    // The flag is still false from the last refusal, and B has no listener that sets it, yet its
    // tap must pass the step.
    TapOn(b);
    EXPECT_FALSE(Player::isInGuide());
}

TEST_F(NoticeGuideTest, ADragHoldsTheButtonUntilItIsBackOrAnotherStepTakesOver) {
    Begin(
        R"([{"step": 1, "dragPos": "0;150;0", "flyTime": 0.5, "scaleVal": 2}, {"step": 2, "selectTran": "Stage/B"}])");
    const engine::Vec3 place = a->Position();
    int taps = 0;
    a->Get<engine::Button>()->onClick.Add(a, [&] { ++taps; });
    // The scale is compared exactly, so the row's 2 must be fully undone and not just nearly.
    const auto isBack = [&] { return engine::Distance(a->Position(), place) < 0.001f && a->LocalScale().x == 1.0f; };

    NoticeGuide::Show(1);
    TapOn(a);
    // 150 units on the canvas are 1.5 in world units. The button is held there, its listener has
    // not heard the tap, and the finger is hidden.
    EXPECT_NEAR(a->Position().y, place.y + 1.5f, 0.001f);
    EXPECT_EQ(std::tuple(Shown(), taps, IsShown("NoticeGuide/Finger")), std::tuple(1, 0, false));
    Wait(3.0f);
    EXPECT_TRUE(isBack());
    Drive("follow");
    EXPECT_EQ(taps, 1);

    // The second step takes over two frames into the drag, when A is away from its place, so the
    // new step has to hand A back to the stage.
    NoticeGuide::Show(1);
    Step(2);
    NoticeGuide::Show(2);
    Wait(3.0f);
    EXPECT_EQ(Shown(), 2);
    TapOn(b);
    ASSERT_EQ(a->Parent(), stage);
    EXPECT_TRUE(isBack());
    // A hears taps again, which shows that it was given back as a working button and not only as a
    // picture.
    TapOn(a);
    EXPECT_EQ(taps, 2);
}

TEST_F(NoticeGuideTest, AMissingRowTargetOrButtonEndsTheChain) {
    Begin(R"([{"step": 1, "selectTran": "Stage/C"}, {"step": 2, "selectTran": "Stage/C", "guideType": 1},
              {"step": 3, "clickBtn": "Nothing", "targetPath": "Stage/B"}, {"step": 4, "selectTran": ""}])");
    // In turn a missing target for a button step, the same for a text step, a button that the
    // target does not have, and a step without a row. Each must leave the stage whole and A free
    // to tap, or the player would be stuck.
    for (const int step : {1, 2, 3, 99}) {
        NoticeGuide::Show(step);
        Step(10);
        EXPECT_FALSE(NoticeGuide::HasInstance() || Player::isInGuide()) << step;
        EXPECT_TRUE(CanTap(a) && stage->ChildCount() == 2) << step;
    }
    EXPECT_EQ(CountLogged("配置的步骤数据查找不到:99"), 1);

    // A silent step is no mistake: it closes the overlay and leaves the chain waiting.
    NoticeGuide::Show(4);
    Step(2);
    EXPECT_EQ(std::tuple(NoticeGuide::HasInstance(), Player::isInGuide(), Player::guideData()->step),
              std::tuple(false, true, 4));
}

TEST_F(NoticeGuideTest, ATargetWhoseScreenHasGoneGoesWithIt) {
    Begin(R"([{"step": 1}])");
    NoticeGuide::Show(1);
    Step(2);
    // While its step shows, A is held outside the stage and so outlives it. Once tapped it has no
    // parent to return to, and must be destroyed instead of staying behind.
    stage->Destroy();
    TapOn(a);
    EXPECT_FALSE(a || Player::isInGuide());
}

TEST_F(NoticeGuideTest, AScreenStartsItsFirstRowForTheSavedStepWhenItsConditionHolds) {
    Begin(R"([{"step": 1, "guideUI": "MenuUI", "uiCondition": 0, "levelCondition": "1;2"},
              {"step": 2, "guideUI": "MenuUI", "uiCondition": 0},
              {"step": 3, "guideUI": "MenuUI", "uiCondition": 5, "levelCondition": "2;0"},
              {"step": 4, "guideUI": "MenuUI", "uiCondition": 6, "levelCondition": "1;2;3"},
              {"step": 5, "guideUI": "MenuUI", "uiCondition": -1}])");
    GuideDataManager& guide = GuideDataManager::Instance();
    // A row needs uiCondition to equal the saved step, and "1;2" asks for chapter 1 at progress 2.
    // In the first case row 1 fails at progress 1, and row 2 is not tried although it has no
    // condition: only the first row for a saved step counts. A saved step of -1 does not find the
    // row with -1.
    const struct {
        int saved, chapter, progress, started;
    } cases[] = {{0, 1, 1, 0}, {0, 1, 2, 1}, {0, 2, 5, 0}, {5, 2, 0, 3}, {6, 2, 0, 4}, {7, 1, 2, 0}, {-1, 1, 2, 0}};
    for (const auto& test : cases) {
        Player::SetGuideStep(test.saved);
        ChapterDataManager::Instance().SetChapter(test.chapter);
        Player::SetChapterLevel(test.chapter, test.progress);
        // With false as the last argument nothing starts, even where the row would fit, and
        // another screen's name finds no row.
        EXPECT_FALSE(guide.CheckCurUIGuide("MenuUI", UIConditionType::LevelType, false));
        EXPECT_FALSE(guide.CheckCurUIGuide("RoleUI", UIConditionType::NONE, true));
        EXPECT_EQ(guide.CheckCurUIGuide("MenuUI", UIConditionType::LevelType, true), test.started != 0);
        Step(2);
        EXPECT_EQ(Shown(), test.started) << "saved step " << test.saved;
        // Plays the started step to its end, so that the next case does not begin within a chain.
        Drive("follow");
    }
}

TEST_F(NoticeGuideTest, TheLevelFollowsTheStoredRowOnlyDuringAChain) {
    Begin(
        R"([{"step": 1, "guideType": 3, "enterGame": 1, "foodArr": "9002;9001", "stuffArr": "junk|10003;2;1|10005;1;0"}])");
    const GuideDataManager& guide = GuideDataManager::Instance();
    const auto answers = [&](int stuffId, int filled) {
        int entry = -1;
        // The entry may have been written even when the answer is no, so it is set back before the
        // comparison.
        if (!guide.CheckGuideLevelStuff(stuffId, filled, entry)) entry = -1;
        return std::tuple(guide.GetGuideFood(), guide.CheckNPCIsEnterGame(), guide.CheckGuideTypeDouble(), entry);
    };
    Player::guideData() = DataManagerGuide::FindGuideDataByStep(1);
    // The row is already stored here, but no chain runs, so every answer is the one for no guide.
    EXPECT_EQ(answers(10003, 0), std::tuple(std::vector<int>(), false, false, -1));
    Player::isInGuide() = true;
    // "junk" is no valid entry but still holds index 0, so 10003 is found at 1. It asks for 2:
    // with 1 filled it still matches, with 2 it no longer does. 10007 is not in the list at all.
    EXPECT_EQ(answers(10003, 1), std::tuple(std::vector{9002, 9001}, true, true, 1));
    EXPECT_EQ(std::get<int>(answers(10003, 2)), -1);
    EXPECT_EQ(std::get<int>(answers(10007, 0)), -1);
}

TEST_F(NoticeGuideTest, AChainHandsOverToAFingerThatBlocksNothing) {
    WriteTable("UDataOptionalGuide", R"([{"step": 1, "stuffId": 10001}, {"step": 2, "stuffId": 10003}])",
               R"({"path": "Stage/B", "fingerPos": "10;-20;0"})");
    Begin(R"([{"step": 1, "guideUI": "LevelUp", "uiCondition": -1, "levelCondition": "1"}])");
    NoticeGuide::Show(1);
    TapOn(a);
    Wait(0.5f);
    // The row's 10 and -20 are canvas units, 0.1 and -0.2 in world units, counted from the middle
    // of B.
    EXPECT_LT(engine::Distance(At("OptionalGuideUI/Finger")->Position(), b->Position() + engine::Vec3(0.1f, -0.2f)),
              0.001f);
    // Unlike a chain's overlay, the finger lets taps through to the button under it.
    EXPECT_TRUE(CanTap(b));
    OptionalGuideUI::Instance()->HideUI();
    EXPECT_EQ(OptionalGuideUI::guideData(), nullptr);

    // A station at its top level and a step without a row.
    for (const int step : {2, 3}) {
        OptionalGuideUI::Show(step);
        Wait(0.5f);
        EXPECT_FALSE(IsShown("OptionalGuideUI") || OptionalGuideUI::guideData());
    }

    // The element may go before the finger is placed.
    OptionalGuideUI::Show(1);
    b->Destroy();
    Wait(0.5f);
    EXPECT_TRUE(IsShown("OptionalGuideUI"));
}

}  // namespace

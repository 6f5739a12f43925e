/*
 * Checks the dish book: the spread it opens at, the timed reveal of new dishes, the turning of
 * pages and the caption of a locked dish. The fixture sorts the dishes as the book does, so an
 * index into them is a page counted from 0: even pages lie on the left, odd ones on the right, and
 * the printed number is one higher.
 */
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerFood.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "level/kitchen/StuffDataManager.h"
#include "level/prelevel/LevelInfoUI.h"
#include "screens/MapTest.h"
#include "screens/collection/BookUI.h"

namespace {

class BookTest : public MapTest {
protected:
    void SetUp() override {
        ToMap();
        dishes = DataManagerFood::GetAllDisPlayFoodData();
        // The sort is stable, so dishes unlocked at the same level keep the order of the table.
        std::ranges::stable_sort(dishes, {}, UnlockLevel);
    }

    static int UnlockLevel(const UDataFood* dish) {
        return StuffDataManager::Instance().CalculateFoodDeLockLevel(dish->id);
    }
    /// Marks the dishes on these pages, counted from 0, as met but not yet revealed.
    void Meet(std::initializer_list<int> pages) {
        std::vector<int> ids;
        for (const int page : pages) ids.push_back(dishes.at(page)->id);
        // Both lists get the same ids: the first makes a dish known, the second makes its reveal
        // still due.
        Drive(engine::Format("save FoodDeBlockingList {0}\nsave FoodNewBlockList {0}", engine::Join(ids, ";")));
    }
    std::string Picture(const std::string& side) const {
        return At("BookUI/" + side + "/Food")->Get<engine::Image>()->GetSprite().Name();
    }

    // These point into the tables, so an id or a page number must be taken before a restart.
    std::vector<const UDataFood*> dishes;
};

TEST_F(BookTest, OpensAtTheOldestNewDishAndRevealsEachOnce) {
    Meet({4, 7});
    BookUI::Show();
    // Page 4 prints number 5. Its dish leaves the list of new ones at the opening, before the
    // reveal has played, and page 7 keeps its own.
    Drive(engine::Format("expect BookUI/Left/Number 5\nsaved FoodNewBlockList {0}", dishes[7]->id));
    EXPECT_EQ(TextAt("BookUI/Right/Unlock"), Say("bookLvOpen", UnlockLevel(dishes[5])));
    Wait(1.2f);
    EXPECT_TRUE(IsShown("BookUI/Left/Effect"));
    EXPECT_EQ(Picture("Left"), BookUI::wenhao);
    Wait(0.4f);
    EXPECT_EQ(Picture("Left"), dishes[4]->foodIcon);

    Drive("tap BookUI/RightBtn\nwait 2");
    EXPECT_EQ(Picture("Right"), dishes[7]->foodIcon);
    // A repeated reveal would still show the placeholder after 0.3 s.
    Drive("tap BookUI/LeftBtn\nwait 0.3");
    EXPECT_EQ(Picture("Left"), dishes[4]->foodIcon);
}

TEST_F(BookTest, ARevealDoesNotLandOnThePageThatFollows) {
    // Both moments lie before the picture changes, which happens between 1.2 and 1.6 s after
    // opening.
    for (const float turnAfter : {0.4f, 1.1f}) {
        Meet({0, 1});
        BookUI::Show();
        Wait(turnAfter);
        BookUI::Instance()->OnRightChangeClick();
        Drive("wait 2\nabsent BookUI/Left/Effect");
        EXPECT_EQ(Picture("Left"), BookUI::wenhao);
        EXPECT_EQ(Picture("Right"), BookUI::wenhao);
        Drive("back\ngone BookUI");
    }
}

TEST_F(BookTest, PagesTurnOneAtATimeToTheEndAndClosingCallsBackOnce) {
    EXPECT_GT(UnlockLevel(dishes.front()), 0) << dishes.front()->name << " is in the book but in no level";
    int closed = 0;
    BookUI::Show([&] { ++closed; });
    Drive("absent BookUI/LeftBtn\ntap BookUI/RightBtn");
    // This second click comes while the page is turning and is ignored: the left page is number 3,
    // not 5.
    Click(engine::Ui::CentreOf(*At("BookUI/RightBtn")));
    Drive("wait 1\nexpect BookUI/Left/Number 3");

    while (IsShown("BookUI/RightBtn")) Drive("tap BookUI/RightBtn\nwait 0.4");
    // An odd count leaves the last right page without a dish, so with 7 dishes it is number 8 and
    // announces more to come.
    const bool odd = dishes.size() % 2 == 1;
    EXPECT_EQ(TextAt("BookUI/Right/Number"), std::to_string(dishes.size() + odd));
    EXPECT_EQ(TextAt("BookUI/Right/Name"), odd ? Say("ComingSoon") : dishes.back()->name);

    // The back key follows while the book is closing and must not call back a second time.
    Drive("tap BookUI/CloseBtn\nback\nwait 1\nabsent BookUI");
    EXPECT_EQ(closed, 1);
}

TEST_F(BookTest, ALockedDishNamesTheLevelThatServesItEvenWhenThatLevelWasPassed) {
    const auto served = std::ranges::find(dishes, 2, UnlockLevel);
    ASSERT_NE(served, dishes.end());
    // The tables are read again at each start.
    const int page = static_cast<int>(served - dishes.begin()), dish = (*served)->id;
    // Counts level 2 as passed from the next start on, without its dish having been met.
    options.game.overrides.push_back("LoadingGameUI.levelOpen=25");
    for (const auto& [language, caption] :
         {std::pair{"en", "Play level 2 to unlock"}, {"zh_Hans", "玩第2关即可解锁"}}) {
        options.game.language = language;
        Restart();
        Drive("include common/title.drive");
        TitleToMap();
        BookUI::Show();
        // Two pages make a spread, so page 5 is reached after two turns and lies on the right.
        for (int spread = 0; spread < page / 2; ++spread) Drive("tap BookUI/RightBtn\nwait 0.4");
        EXPECT_EQ(TextAt(page % 2 == 0 ? "BookUI/Left/Unlock" : "BookUI/Right/Unlock"), caption) << language;
        Drive("back\ngone BookUI");
    }

    // What the caption says is so.
    LevelInfoUI::Show(1, 2, {});
    Drive("tap LevelInfoUI/StartBtn\nuntil GameUI");
    EXPECT_TRUE(PlayerPrefManager::Instance().CheckPlayerPrefVal(PlayerPrefKey::FoodDeBlockingList, dish));
}

}  // namespace

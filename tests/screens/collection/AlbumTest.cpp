/*
 * Checks how the album deals the cards in stock into a picture of six cells, and what is saved at
 * each moment. Tests write a begun picture and a stock, open the album and compare the save with
 * the screen. The two differ for a while on purpose: the save takes the whole deal as the album
 * opens, and the cards then fly to their cells one by one.
 */
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerCollect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "screens/MapTest.h"
#include "screens/collection/CollectUI.h"
#include "support/WriteFaults.h"

namespace {

class AlbumTest : public MapTest {
protected:
    void SetUp() override { ToMap(2); }

    /// Saves the picture `inProgress` begun in the cells `filled`.
    static void Begin(int inProgress, std::initializer_list<int> filled, int stock) {
        // A single int holds the picture's index and the counts of its six cells. The setters
        // return the changed value, so each result has to go into the next call.
        int data = DataManagerCollect::SetDataInd(0, inProgress);
        for (const int cell : filled) data = DataManagerCollect::SetDataNum(data, cell, 1);
        PlayerDataManager::SetCollectData(data);
        PlayerDataManager::SetCollectStock(stock);
    }
    /// Opens the album with the picture `inProgress` begun in the cells `filled`.
    static void Open(int inProgress, std::initializer_list<int> filled, int stock) {
        // The save has to be ready first, since showing the album deals the stock at once.
        Begin(inProgress, filled, stock);
        CollectUI::Show(1);
    }

    /// The positions of the shown children, as digits.
    std::string Shown(const std::string& path) const {
        // Cards 0 and 2 give "02". The text is unambiguous as long as there are at most ten
        // children.
        std::string shown;
        for (const auto& child : At("CollectUI/" + path)->Children()) {
            if (child->ActiveSelf()) shown += std::to_string(child->SiblingIndex());
        }
        return shown;
    }
    // A cell is grey until its card has landed, so this counts what the screen still lacks,
    // whatever the save says.
    int GreyCells() const {
        return static_cast<int>(std::ranges::count_if(At("CollectUI/ImageGrid")->GetAllInChildren<engine::Image>(),
                                                      [](const auto& image) { return image->grey; }));
    }
    static int SavedPicture() { return DataManagerCollect::GetDataInd(PlayerDataManager::GetCollectData()); }
    static int SavedCells() {
        int cells = 0;
        for (int i = 0; i < 6; ++i) cells += DataManagerCollect::GetDataNum(PlayerDataManager::GetCollectData(), i);
        return cells;
    }
    float GroupScale() const { return At("CollectUI/Group")->LocalScale().x; }
    // Clicks the place and not the button, so whatever lies on top there, such as a mask during
    // the deal, gets the click.
    void ClickNext() { Click(engine::Ui::CentreOf(*At("CollectUI/RightBtn"))); }
};

TEST_F(AlbumTest, ADealIsSavedBeforeItsCardsFlyAndTheLastDealtLandsFirst) {
    Open(0, {0, 4}, 3);
    // Two cells filled and three cards in stock make five saved and none left, while the screen
    // still shows three cards and four grey cells.
    EXPECT_EQ(std::tuple(SavedPicture(), SavedCells(), PlayerDataManager::GetCollectStock()), std::tuple(0, 5, 0));
    EXPECT_EQ(Shown("Stock"), "012");
    EXPECT_EQ(GreyCells(), 4);

    ASSERT_TRUE(WaitUntil([&] { return GreyCells() == 3; }, 5.0f));
    EXPECT_EQ(Shown("Stock"), "01");
    // A click during the flight finishes the deal without turning the page: the remaining cards
    // land and one cell of six stays grey.
    ClickNext();
    Drive("gone CollectUI/MaskObj\nexpect CollectUI/LeftPageTxt 1");
    EXPECT_EQ(Shown("Stock"), "");
    EXPECT_EQ(GreyCells(), 1);
}

TEST_F(AlbumTest, ADealThatCannotBeSavedIsNeitherSavedNorReadInPartAndComesAgain) {
    const auto saved = [] { return std::tuple(SavedPicture(), SavedCells(), PlayerDataManager::GetCollectStock()); };
    Begin(0, {0, 4}, 3);
    {
        // Writing fails for as long as this object lives. The step belongs inside the block so
        // that the save is tried under the limit.
        const FileSizeLimit nothingFits;
        CollectUI::Show(1);
        Step();
    }
    EXPECT_EQ(TextAt("ServicePage/Title"), "Not saved");
    // Cells and stock go back together. Keeping one half of the deal would lose the three cards or
    // count them twice.
    EXPECT_EQ(saved(), std::tuple(0, 2, 3));
    Drive("tap ServicePage/OkBtn\ngone ServicePage");
    EXPECT_TRUE(WaitUntil([&] { return GreyCells() == 1; }, 5.0f)) << "the cards fly all the same";

    Drive("back\ngone CollectUI\nrestart\ninclude common/title.drive");
    // Read from the file after a restart, which shows that the failed deal left nothing there
    // either.
    EXPECT_EQ(saved(), std::tuple(0, 2, 3));
    TitleToMap();
    CollectUI::Show(1);
    EXPECT_EQ(saved(), std::tuple(0, 5, 0));
}

TEST_F(AlbumTest, FinishingAPictureStampsItAndKeepsSpareCardsForTheNextPage) {
    Open(0, {1, 2}, 5);
    const float large = GroupScale();
    // Four of the five cards complete the picture, so the save is already at the next one with no
    // cells filled and one card over.
    EXPECT_EQ(std::tuple(SavedPicture(), SavedCells(), PlayerDataManager::GetCollectStock()), std::tuple(1, 0, 1));

    Drive("until CollectUI/GlowEffect");
    ClickNext();
    Drive("gone CollectUI/GlowEffect");
    ClickNext();
    Drive("wait 2\nexpect CollectUI/LeftPageTxt 1\nexpect CollectUI/TimeTxt 2026.01.15");
    EXPECT_LT(GroupScale(), large);
    // The spare card waits until the page is turned and is dealt there, as the check after the tap
    // shows.
    EXPECT_EQ(PlayerDataManager::GetCollectStock(), 1);

    Drive("tap CollectUI/RightBtn\nexpect CollectUI/RightPageTxt 4");
    EXPECT_EQ(std::tuple(SavedPicture(), SavedCells(), PlayerDataManager::GetCollectStock()), std::tuple(1, 1, 0));
    EXPECT_EQ(GroupScale(), large);
}

TEST_F(AlbumTest, BarsStayBesideEmptyCells) {
    Open(1, {0, 1, 3, 4, 5}, 0);
    // Cell 2 is the only empty one, and bars 1 and 4 are those beside it. A finished picture has
    // no bars, an untouched one all seven.
    EXPECT_EQ(Shown("ImageBar"), "14");
    Drive("tap CollectUI/LeftBtn\nabsent CollectUI/LeftBtn\nabsent CollectUI/Cell1/Num");
    EXPECT_EQ(std::pair(Shown("ImageBar"), GreyCells()), std::pair(std::string(), 0));
    Drive("tap CollectUI/RightBtn\ntap CollectUI/RightBtn\nexpect CollectUI/Cell1/Num 0/1");
    EXPECT_EQ(std::pair(Shown("ImageBar"), GreyCells()), std::pair(std::string("0123456"), 6));
}

TEST_F(AlbumTest, ADamagedPlaceInTheAlbumIsReadAsTheNearestPicture) {
    const int pictures = DataManagerCollect::GetCount();
    struct Case {
        const char* saved;
        int picture, stock;
    };
    // Below zero the album has not begun, so six cards complete the first picture; past the last it is full.
    for (const Case& c : {Case{"-5", 1, 0}, {"-2147483648", 1, 0}, {"2147483647", pictures, 6}}) {
        SCOPED_TRACE(c.saved);
        Drive(std::string("save KeyCollectData ") + c.saved + "\nsave KeyCollectStock 6");
        CollectUI::Show(1);
        EXPECT_EQ(std::pair(SavedPicture(), PlayerDataManager::GetCollectStock()), std::pair(c.picture, c.stock));
        EXPECT_EQ(PlayerDataManager::GetCollectTime(0) != "NONE", c.picture == 1);
        Drive("wait 3\nback\ngone CollectUI");
        // Takes the stamp away again, otherwise the next case would find the one left by this
        // case.
        Drive("save KeyCollectTime0 NONE");
    }
}

TEST_F(AlbumTest, AFullAlbumKeepsItsStockAndHasEveryPiece) {
    // The index equal to the count is one past the last picture and means that the album is full.
    Open(DataManagerCollect::GetCount(), {}, 4);
    Drive("absent CollectUI/RightBtn");
    // A piece without a sprite fails the test as missing content.
    while (IsShown("CollectUI/LeftBtn")) Tap("CollectUI/LeftBtn");
    EXPECT_EQ(PlayerDataManager::GetCollectStock(), 4);
    EXPECT_EQ(SavedPicture(), DataManagerCollect::GetCount());
}

}  // namespace

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataCollect;

/// The album: shows one picture per spread, and deals the cards won in levels into the empty cells of the picture in
/// progress. A deal is saved before any card moves, so the flight only shows what is already stored.
class CollectUI : public UPanelBase<CollectUI> {
public:
    static constexpr const char* C_NAME = "CollectUI";

    /// A pose of the picture: large on a board while it is unfinished, small on its page when it is complete.
    struct CollectAnimVO {
        static void Describe(engine::Type<CollectAnimVO>& type);

        int id = 0;
        float duration = 0.0f;
        engine::Ease ease = engine::Ease::OutQuad;
        float bgAlpha = 0.0f;
        float decAlpha = 0.0f;
        engine::Vec2 groupSite;
        float groupScale = 1.0f;
    };

    /// One cell of the shown picture.
    class CollectGridItem {
    public:
        CollectGridItem(int ind, engine::Ref<engine::Image> img, engine::Ref<engine::Text> txt);

        void LoadImg(const std::string& imgName);
        /// A cell with fewer than `total` cards is grey and shows its count.
        void SetData(int val, int total);
        void SetGray(bool bln);
        /// Whether the cell is filled.
        bool IsActive() const { return selfActive; }
        engine::Sprite GetImgSpr() const;
        engine::Vec3 GetImgPosition() const;

    private:
        int ind;
        engine::Ref<engine::Image> img;
        engine::Ref<engine::Text> txt;
        engine::Ref<engine::Node> txtObj;
        bool selfActive = true;
    };

    /// A card on its way to the cell `gridInd`.
    struct CollectStockItem {
        explicit CollectStockItem(engine::Ref<engine::Node> tr);

        int gridInd = 0;
        engine::Ref<engine::Image> img;
        engine::Ref<engine::Node> obj;
    };

    static void Describe(engine::Type<CollectUI>& type);

    /// Opens at the picture in progress. If a picture of `menuChapter` gets finished, closing refreshes the map.
    static void Show(int menuChapter);
    /// A copy of the album as it would open now, with a card for every cell, that is never shown: the next frame
    /// drawn makes its pictures (`engine::Ui::Prepare`). The caller destroys it. Null when there is no album.
    static engine::Ref<engine::Node> PrepareCopy();

    void OnClickBack();
    /// Ignored while something moves. Jumping past the picture in progress with cards in stock would waste them.
    void OnPageClick(int ind);
    /// For development: empties the album and puts a few cards in stock.
    void TestClear();

private:
    void _OnEnable() override;
    void Init();
    /// The steps of `Init` that read nothing but the template.
    void Build();
    void FindParts();
    void MakeCards();

    void TurnPage(int step);
    void RefreshCollect(int ind);
    void RefreshPage();
    void RefreshTime();
    void RefreshImage(bool afterFlight);
    /// Shows each bar that borders an empty cell, and says whether there is any.
    bool RefreshBars();
    void Glow();
    void GroupAnim(bool isInit, const CollectAnimVO& vo);
    void GroupTweenEnd();

    void CheckStock();
    /// Gives cards to empty cells in random order and answers whether that fills the picture.
    bool DealCards();
    void SaveDeal(bool complete);
    void LayOutCards(int dealt);
    void GameStoryHandler();
    void FlyCard();
    void LaunchCards();
    void StockComplete();

    // Settings
    CollectAnimVO groupSmall, groupBig;
    float stockWait = 1.0f;
    int stockGap = 50;
    int stockRotStart = 30;
    float stockScaleStart = 1.0f;
    float stockIndDelay = 0.0f;
    float stockScaleDelay = 0.0f, stockScaleDuration = 0.0f;
    engine::Curve stockScaleEase;
    float stockRotDelay = 0.0f, stockRotDuration = 0.0f;
    engine::Ease stockRotEase = engine::Ease::OutQuad;
    float stockMoveDelay = 0.0f, stockMoveDuration = 0.0f;
    engine::Ease stockMoveEase = engine::Ease::OutQuad;
    float glowDuration = 0.0f;
    engine::Ease glowEase = engine::Ease::OutQuad;

    // Parts of the template
    engine::Ref<engine::Node> leftBtn, rightBtn, maskObj, group, glowEffect;
    engine::Ref<engine::Text> leftPageTxt, rightPageTxt, nameTxt, groupNameTxt, infoTxt, timeTxt;
    engine::Ref<engine::Image> bigBg, glowImg;
    std::array<engine::Ref<engine::Image>, 2> decorations;
    std::vector<engine::Ref<engine::Node>> barList;
    std::vector<CollectGridItem> itemList;
    std::vector<CollectStockItem> stockList;

    int menuChapter = 0;
    /// The shown picture.
    int collectInd = 0;
    const UDataCollect* uData = nullptr;
    /// The saved progress, packed as `DataManagerCollect` describes.
    int collectData = 0;
    int stockCount = 0;
    /// While dealing, the number of cards dealt; in flight, the next card to land.
    int stockInd = 0;
    /// The cells in the order in which they are dealt to.
    std::vector<int> itemIdList;
    int groupAnimId = 0;
    bool isGroupTween = false, isStockTween = false, isGlowTween = false;
    bool refreshMenu = false;
    bool isGameStory = false;
};

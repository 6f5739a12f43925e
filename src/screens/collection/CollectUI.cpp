/*
 * Runs the album as a cycle of painting, dealing and flying. RefreshCollect chooses a picture and
 * fills the page, RefreshImage paints the cells from collectData and poses the picture, and
 * CheckStock deals cards if there is stock. The cards then move on tweens and delayed calls, and
 * the last landing leads back to RefreshImage, which either stays on the unfinished picture or
 * sends a filled one through Glow and GroupAnim. Three tween flags keep OnPageClick from changing
 * the page in the middle of this. PrepareCopy reuses the same steps with an empty stock, so its
 * cycle ends after the painting.
 */
#include "screens/collection/CollectUI.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerCollect.h"
#include "engine/base/Random.h"
#include "engine/io/Store.h"
#include "engine/scene/Type.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "guidance/GuideDataManager.h"
#include "guidance/StoryDataManager.h"
#include "screens/map/MenuUI.h"
#include "toolkit/KelvoLog.h"
#include "toolkit/KelvoMonoUtil.h"
#include "uikit/LoadSpriteManager.h"

using engine::Image;
using engine::Node;
using engine::Ref;
using engine::Text;

ENGINE_REGISTER(CollectUI);

namespace {

// The count at which a cell is full. DealCards writes this whole count for one card, so a single
// dealt card fills its cell whatever was there before.
constexpr int kCardsPerCell = DataManagerCollect::IMAGE_NUM;

/// The bars beside each cell. A bar is the seam between two cells of the 3 x 2 grid.
const std::vector<int> barSiteList[DataManagerCollect::COLLECT_COUNT] = {{0, 2}, {0, 1, 3}, {1, 4},
                                                                         {2, 5}, {3, 5, 6}, {4, 6}};

}  // namespace

// `id` is not registered, as it is no setting: Build assigns it, and GroupAnim compares it to tell
// the two poses apart.
void CollectUI::CollectAnimVO::Describe(engine::Type<CollectAnimVO>& type) {
    type.Field("duration", &CollectAnimVO::duration)
        .Field("ease", &CollectAnimVO::ease)
        .Field("bgAlpha", &CollectAnimVO::bgAlpha)
        .Field("decAlpha", &CollectAnimVO::decAlpha)
        .Field("groupSite", &CollectAnimVO::groupSite)
        .Field("groupScale", &CollectAnimVO::groupScale);
}

CollectUI::CollectGridItem::CollectGridItem(int ind, Ref<Image> img, Ref<Text> txt)
    : ind(ind), img(img), txt(txt), txtObj(txt->node) {}

void CollectUI::CollectGridItem::LoadImg(const std::string& imgName) {
    LoadSpriteManager::LoadSpriteByName(img, imgName + "_" + std::to_string(ind + 1), false);
}

// With a total of 4, a value of 3 leaves the cell grey with the label "3/4", while 4 colours it
// and hides the label. RefreshBars and DealCards rely on the state set here, so it must be up to
// date before either runs.
void CollectUI::CollectGridItem::SetData(int val, int total) {
    selfActive = val >= total;
    SetGray(!selfActive);
    txtObj->SetActive(!selfActive);
    if (!selfActive) txt->SetText(engine::Format("{0}/{1}", val, total));
}

void CollectUI::CollectGridItem::SetGray(bool bln) {
    LoadSpriteManager::ChangeSpriteGray(img, bln);
}

engine::Sprite CollectUI::CollectGridItem::GetImgSpr() const {
    return img->GetSprite();
}

engine::Vec3 CollectUI::CollectGridItem::GetImgPosition() const {
    return img->node->Position();
}

CollectUI::CollectStockItem::CollectStockItem(Ref<Node> tr) : img(tr->At<Image>("Img")), obj(tr) {}

void CollectUI::Describe(engine::Type<CollectUI>& type) {
    type.Base<UScreen>()
        .Field("groupSmall", &CollectUI::groupSmall)
        .Field("groupBig", &CollectUI::groupBig)
        .Field("stockWait", &CollectUI::stockWait)
        .Field("stockGap", &CollectUI::stockGap)
        .Field("stockRotStart", &CollectUI::stockRotStart)
        .Field("stockScaleStart", &CollectUI::stockScaleStart)
        .Field("stockIndDelay", &CollectUI::stockIndDelay)
        .Field("stockScaleDelay", &CollectUI::stockScaleDelay)
        .Field("stockScaleDuration", &CollectUI::stockScaleDuration)
        .Field("stockScaleEase", &CollectUI::stockScaleEase)
        .Field("stockRotDelay", &CollectUI::stockRotDelay)
        .Field("stockRotDuration", &CollectUI::stockRotDuration)
        .Field("stockRotEase", &CollectUI::stockRotEase)
        .Field("stockMoveDelay", &CollectUI::stockMoveDelay)
        .Field("stockMoveDuration", &CollectUI::stockMoveDuration)
        .Field("stockMoveEase", &CollectUI::stockMoveEase)
        .Field("glowDuration", &CollectUI::glowDuration)
        .Field("glowEase", &CollectUI::glowEase)
        .Handler("OnPageClick", &CollectUI::OnPageClick)
        .Handler("TestClear", &CollectUI::TestClear);
}

void CollectUI::Show(int menuChapter) {
    const Ref<CollectUI> screen = OpenSelf();
    // Set before Init, because Init may deal at once and SaveDeal compares the chapter of a
    // finished picture with this value.
    screen->menuChapter = menuChapter;
    // Asked for again while it is open, it only comes to the front: filling it twice would double its listeners.
    if (screen->itemList.empty()) screen->Init();
}

void CollectUI::_OnEnable() {
    // Going back by this route must also end in OnClickBack, or the map would miss a finished
    // picture.
    specialBackFunction = [this] { OnClickBack(); };
}

// Calls Build rather than Init, so the copy gets no listeners, no guide check and no stock from
// the save. It does read the real progress, which decides the picture and the cells it shows.
engine::Ref<engine::Node> CollectUI::PrepareCopy() {
    const Ref<Node> copy = UPanelManager::Instance()->CopyPanel(C_NAME);
    if (!copy) return nullptr;
    const Ref<CollectUI> album = copy->Get<CollectUI>();
    album->Build();
    album->collectData = PlayerDataManager::GetCollectData();
    // A card for every cell, as a deal would lay them out. The copy's stock stays empty, so it deals nothing and
    // saves nothing.
    album->stockCount = DataManagerCollect::COLLECT_COUNT;
    album->MakeCards();
    // Has to be zero again before RefreshCollect, which ends in CheckStock: with stock left, the
    // copy would deal and save.
    album->stockCount = 0;
    album->RefreshCollect(DataManagerCollect::GetDataInd(album->collectData));
    // Only after RefreshCollect do the cells hold the pictures of the current page, so the cards
    // take them over here, as DealCards does in a real deal.
    for (std::size_t i = 0; i < album->stockList.size() && i < album->itemList.size(); ++i) {
        album->stockList[i].img->SetSprite(album->itemList[i].GetImgSpr());
    }
    album->LayOutCards(static_cast<int>(album->stockList.size()));
    // What remains are pictures and labels, which nothing could take for the album.
    album->RemoveNow();
    engine::Ui::Prepare(copy);
    return copy;
}

void CollectUI::Init() {
    Build();
    node->At<engine::Button>("CloseBtn")->onClick.Add(this, [this] { OnClickBack(); });
    leftBtn->Get<engine::Button>()->onClick.Add(this, [this] { TurnPage(-1); });
    rightBtn->Get<engine::Button>()->onClick.Add(this, [this] { TurnPage(1); });
    glowImg->color = engine::Color::White().WithAlpha(0.0f);
    glowEffect->SetActive(false);

    // MakeCards looks at stockCount, and RefreshCollect may deal from both stockCount and
    // collectData, so the two are read before those calls.
    stockCount = PlayerDataManager::GetCollectStock();
    MakeCards();
    collectData = PlayerDataManager::GetCollectData();
    KelvoLog::Log("collectData:{0}, stockCount:{1}", collectData, stockCount);

    RefreshCollect(DataManagerCollect::GetDataInd(collectData));
    // RefreshCollect may already have dealt and started a story. The guide is checked only if it
    // has not, so that the two do not begin together.
    if (!isGameStory) GuideDataManager::Instance().CheckCurUIGuide(C_NAME, UIConditionType::LevelType, true);
}

void CollectUI::Build() {
    SetDepth(-400.0f);
    // The ids only need to differ from each other and from 0, the value groupAnimId has before any
    // pose is set.
    groupSmall.id = 1;
    groupBig.id = 2;
    FindParts();
}

void CollectUI::FindParts() {
    leftBtn = node->At("LeftBtn");
    rightBtn = node->At("RightBtn");
    leftPageTxt = node->At<Text>("LeftPageTxt");
    rightPageTxt = node->At<Text>("RightPageTxt");
    nameTxt = node->At<Text>("ImgName");
    infoTxt = node->At<Text>("ImgInfo");
    timeTxt = node->At<Text>("TimeTxt");
    bigBg = node->At<Image>("BigBg");
    maskObj = node->At("MaskObj");

    group = node->At("Group");
    glowImg = group->At<Image>("Glow");
    glowEffect = group->At("GlowEffect");
    decorations = {group->At<Image>("Dec1"), group->At<Image>("Dec2")};
    groupNameTxt = group->At<Text>("ImgName");
    barList = group->At("ImageBar")->Children();
    // The order of the children fixes the cell numbers, which also select the picture part, the
    // count in collectData and the bars in barSiteList. Filling itemList also tells Show that the
    // screen is set up.
    for (const Ref<Node>& cell : group->At("ImageGrid")->Children()) {
        const int ind = static_cast<int>(itemList.size());
        itemList.emplace_back(ind, cell->At<Image>("Image"), cell->At<Text>("Num"));
        itemIdList.push_back(ind);
    }
}

// The template's own card comes first and stays hidden. Any stock at all brings the row up to one
// card per cell, even a stock of 2, since DealCards can use at most that many. Without stock the
// single card is enough, because nothing is dealt.
void CollectUI::MakeCards() {
    const Ref<Node> first = node->At("Stock")->Child(0);
    first->SetActive(false);
    stockList.emplace_back(first);
    while (stockCount > 0 && stockList.size() < DataManagerCollect::COLLECT_COUNT) {
        const Ref<Node> card = first->Clone(first->Parent());
        KelvoMonoUtil::ResetLocal(card);
        stockList.emplace_back(card);
    }
}

void CollectUI::OnClickBack() {
    HidePanelSelf(true);
    if (refreshMenu && MenuUI::HasInstance()) MenuUI::Instance()->UpgradeCollectBuild();
}

// Changes the saved values only. An open album keeps the collectData and stockCount that it read
// in Init.
void CollectUI::TestClear() {
    PlayerDataManager::SetCollectData(0);
    PlayerDataManager::SetCollectStock(engine::Random::Range(12, 18));
}

void CollectUI::TurnPage(int step) {
    OnPageClick(collectInd + step);
}

void CollectUI::OnPageClick(int ind) {
    if (!isGroupTween && !isStockTween && !isGlowTween) RefreshCollect(ind);
}

void CollectUI::RefreshCollect(int ind) {
    // Once the last picture is finished, the saved index is one past the end, and this brings it
    // back to the last page. With no pictures at all the result is 0, not -1, and the null check
    // below ends the refresh.
    collectInd = std::max(std::min(ind, DataManagerCollect::GetCount() - 1), 0);
    uData = DataManagerCollect::GetForInd(collectInd);
    if (!uData) return;
    // The pictures come before RefreshImage, since a deal started there copies them onto the
    // cards.
    for (CollectGridItem& cell : itemList) cell.LoadImg(uData->imgName);
    RefreshPage();
    RefreshImage(false);
}

void CollectUI::RefreshPage() {
    // Two pages per picture: picture 0 has pages 1 and 2, picture 3 has pages 7 and 8.
    leftPageTxt->SetText(std::to_string(collectInd * 2 + 1));
    rightPageTxt->SetText(std::to_string(collectInd * 2 + 2));
    nameTxt->SetText(uData->name);
    groupNameTxt->SetText(uData->name);
    infoTxt->SetText(uData->info);
    leftBtn->SetActive(collectInd > 0);
    rightBtn->SetActive(collectInd < DataManagerCollect::GetCount() - 1);
    RefreshTime();
}

void CollectUI::RefreshTime() {
    timeTxt->SetText(PlayerDataManager::GetCollectTime(collectInd));
}

void CollectUI::RefreshImage(bool afterFlight) {
    const int inProgress = DataManagerCollect::GetDataInd(collectData);
    for (int i = 0; i < std::ssize(itemList); ++i) {
        // Pictures before the one in progress count as full and later ones as empty, because
        // collectData holds counts for a single picture. After a deal that finished the shown
        // picture, the saved index has moved on by one, so the picture comes out full here.
        int cards = collectInd < inProgress ? kCardsPerCell : 0;
        if (collectInd == inProgress) cards = DataManagerCollect::GetDataNum(collectData, i);
        itemList[i].SetData(cards, kCardsPerCell);
    }

    const bool unfinished = RefreshBars();
    // Only a picture filled by the flight just ended glows. A finished one reached by turning
    // pages takes its small pose at once.
    if (afterFlight && !unfinished) {
        Glow();
        return;
    }
    GroupAnim(true, unfinished ? groupBig : groupSmall);
    CheckStock();
}

bool CollectUI::RefreshBars() {
    std::vector<int> shown;
    // A bar between two empty cells is listed twice, which does no harm as only its presence
    // counts. If cell 1 alone is empty, bars 0, 1 and 3 show; if cell 4 is empty too, bars 5 and 6
    // join them.
    for (size_t cell = 0; cell < std::size(barSiteList); ++cell) {
        if (!itemList.at(cell).IsActive())
            shown.insert(shown.end(), barSiteList[cell].begin(), barSiteList[cell].end());
    }
    for (int bar = 0; bar < std::ssize(barList); ++bar) barList[bar]->SetActive(std::ranges::count(shown, bar) > 0);
    // Every cell has at least one bar, so an empty list means that no cell is empty.
    return !shown.empty();
}

void CollectUI::Glow() {
    isGlowTween = true;
    // The page was filled before SaveDeal stored the finishing time, so the label is read again.
    RefreshTime();
    glowEffect->SetActive(true);
    // Two yoyo loops take the alpha up to 1 and back to 0, which leaves the glow invisible for the
    // next time.
    glowImg->TweenAlpha(1.0f, glowDuration).Ease(glowEase).Loops(2, engine::Loop::Yoyo).OnComplete(this, [this] {
        isGlowTween = false;
        glowEffect->SetActive(false);
        GroupAnim(false, groupSmall);
    });
}

// With `isInit` the pose is set at once, and otherwise it is reached by tweens, unless the picture
// already has it. In that last case GroupTweenEnd does not run either.
void CollectUI::GroupAnim(bool isInit, const CollectAnimVO& vo) {
    isGroupTween = false;
    if (isInit) {
        bigBg->SetAlpha(vo.bgAlpha);
        group->SetAnchoredPosition(vo.groupSite);
        group->SetLocalScale(vo.groupScale);
        for (const Ref<Image>& decoration : decorations)
            decoration->color = decorations[0]->color.WithAlpha(vo.decAlpha);
    } else if (vo.id != groupAnimId) {
        isGroupTween = true;
        bigBg->KillTweens(true);
        group->KillTweens(true);
        bigBg->TweenAlpha(vo.bgAlpha, vo.duration).Ease(vo.ease);
        // The tweens share one duration, so the end of this one stands for them all.
        group->TweenAnchoredPosition(vo.groupSite, vo.duration).Ease(vo.ease).OnComplete(this, [this] {
            GroupTweenEnd();
        });
        group->TweenScale(vo.groupScale, vo.duration).Ease(vo.ease);
        for (const Ref<Image>& decoration : decorations) decoration->TweenAlpha(vo.decAlpha, vo.duration).Ease(vo.ease);
    }
    groupAnimId = vo.id;
}

void CollectUI::GroupTweenEnd() {
    isGroupTween = false;
    CheckStock();
}

void CollectUI::CheckStock() {
    if (isGroupTween || stockCount <= 0) return;
    const bool complete = DealCards();
    // On a finished picture no cell takes a card, stockInd stays 0 and the stock is kept until an
    // unfinished picture is shown.
    isStockTween = stockInd > 0;
    if (!isStockTween) return;

    maskObj->SetActive(true);
    SaveDeal(complete);
    LayOutCards(stockInd);
    // Turns the count into the index of the last card: 3 cards dealt give 2. SaveDeal and
    // LayOutCards need the count and so come first.
    --stockInd;

    isGameStory = StoryDataManager::Instance().CheckGameStory(
        StoryOpenCondition::levelOpen, engine::Owned(this, [this] { GameStoryHandler(); }), nullptr, true, this);
    if (!isGameStory) FlyCard();
}

bool CollectUI::DealCards() {
    const int cells = static_cast<int>(itemIdList.size());
    // Swapping keeps every cell number in the list exactly once, so no cell can be dealt to twice.
    for (int swaps = 0; swaps < cells; ++swaps) {
        const int a = engine::Random::Range(0, cells);
        const int b = engine::Random::Range(0, cells);
        std::swap(itemIdList[a], itemIdList[b]);
    }

    stockInd = 0;
    for (const int cell : itemIdList) {
        if (itemList[cell].IsActive()) continue;
        // Tested only when another empty cell turns up. With 3 empty cells, a stock of 3 fills the
        // picture and answers true, while a stock of 2 stops here at the third cell.
        if (stockInd == stockCount) return false;
        CollectStockItem& card = stockList.at(stockInd++);
        card.gridInd = cell;
        card.img->SetSprite(itemList[cell].GetImgSpr());
        collectData = DataManagerCollect::SetDataNum(collectData, cell, kCardsPerCell);
    }
    return true;
}

void CollectUI::SaveDeal(bool complete) {
    // In one go: cards placed and the stock they came from are never saved apart.
    const engine::Store::Batch deal;
    if (complete) {
        const int finished = DataManagerCollect::GetDataInd(collectData);
        PlayerDataManager::SetCollectTime(finished);
        // Starting from 0 clears the counts, so the next picture begins with empty cells.
        collectData = DataManagerCollect::SetDataInd(0, finished + 1);
        if (uData->chapter == menuChapter) refreshMenu = true;
    }
    PlayerDataManager::SetCollectData(collectData);
    stockCount -= stockInd;
    PlayerDataManager::SetCollectStock(stockCount);
}

void CollectUI::LayOutCards(int dealt) {
    // With a gap of 50 and 3 cards, `left` is -50 and the cards stand at 0, 50 and 100: the middle
    // of the row lies one gap to the right of the anchor.
    const int left = stockGap * (1 - dealt) / 2;
    for (int i = 0; i < std::ssize(stockList); ++i) {
        const Ref<Node> card = stockList[i].obj;
        card->SetActive(i < dealt);
        card->SetAnchoredPosition({static_cast<float>(left + (i + 1) * stockGap), 0.0f});
        card->SetLocalRotation({0.0f, 0.0f, static_cast<float>(stockRotStart)});
        card->SetLocalScale(stockScaleStart);
    }
}

void CollectUI::GameStoryHandler() {
    isGameStory = false;
    FlyCard();
}

void CollectUI::FlyCard() {
    KelvoLog::Log("收集卡片", stockWait);
    engine::Tween::DelayedCall(this, stockWait, [this] { LaunchCards(); });
}

void CollectUI::LaunchCards() {
    // A card has arrived when the slowest of its three movements, delay included, is over.
    const float flight = std::max(
        {stockScaleDelay + stockScaleDuration, stockRotDelay + stockRotDuration, stockMoveDelay + stockMoveDuration});
    for (int i = 0; i <= stockInd; ++i) {
        // The card on top of the row, the one dealt last, leaves first.
        const float wait = static_cast<float>(stockInd - i) * stockIndDelay;
        const Ref<Node> card = stockList[i].obj;
        const engine::Vec3 cell = itemList[stockList[i].gridInd].GetImgPosition();
        // The picture is in its large pose during a flight, so this scale makes the card match the
        // cell it lands on.
        card->TweenScale(groupBig.groupScale, stockScaleDuration).Delay(stockScaleDelay + wait).Ease(stockScaleEase);
        card->TweenRotation({}, stockRotDuration).Delay(stockRotDelay + wait).Ease(stockRotEase);
        card->TweenPosition(cell, stockMoveDuration).Delay(stockMoveDelay + wait).Ease(stockMoveEase);
        // The call carries no card number. With stockInd at 2 and a delay of 0.1, cards 2, 1 and 0
        // wait 0, 0.1 and 0.2 seconds, the same order in which StockComplete counts down.
        engine::Tween::DelayedCall(this, flight + wait, [this] { StockComplete(); });
    }
}

void CollectUI::StockComplete() {
    isStockTween = false;
    const CollectStockItem& card = stockList.at(stockInd);
    card.obj->SetActive(false);
    // Only the colour changes here. The label and the filled state follow for all cells together
    // in RefreshImage, after the last card.
    itemList[card.gridInd].SetGray(false);
    if (--stockInd >= 0) return;

    maskObj->SetActive(false);
    RefreshImage(true);
}

/*
 * Builds the upgrade screen for one chapter and rebuilds its cards whenever levels, money or the
 * video allowance may have changed. Show stores the way back before InitUI, which picks the
 * chapter, finds the recommended station, makes the tabs and opens one of them. Cards report back
 * through OnLvUpBackFunc and OnWatchVideoFailFunc; these and the shop lead to FlushData, which
 * rebuilds the tab remembered in curUIFlag. Tabs and cards are pooled: the lists grow when a
 * chapter or category needs more, and the surplus is hidden, so a pooled entry can stand for a
 * different category or station after each build.
 */
#include "level/upgrade/LevelUp.h"

#include <algorithm>
#include <set>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataOptionalGuide.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "framework/UButton.h"
#include "guidance/GuideDataManager.h"
#include "guidance/OptionalGuideUI.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/kitchen/StuffDataManager.h"
#include "level/upgrade/StuffIcon.h"
#include "platform/SDKManager.h"
#include "platform/ServerDataManager.h"
#include "platform/USDKUtils.h"
#include "screens/chapters/ChapterDataManager.h"
#include "screens/map/MenuUI.h"
#include "screens/shop/ShopUI.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"

namespace {

constexpr float kDepth = -500;
constexpr const char* kPage = "升级界面";
/// The cards that are in view at once.
constexpr int kCardsInView = 4;
/// A scroll hint goes away this close to its end.
constexpr float kArrowMargin = 0.2f;
constexpr float kUnselectedAlpha = 0.8f;
// ShowTitleSelect scales both pictures of a tab but fades just the first, so the order matters.
constexpr const char* kTabPictures[] = {"TitleImg", "TitleImg1"};

// The guide's data is tested first, so the guide's screen is not asked for when no guide is set.
void HideSoftGuide() {
    if (OptionalGuideUI::guideData()) OptionalGuideUI::Instance()->HideUI();
}

int CountToday(const char* key) {
    return PlayerPrefManager::Instance().GetPlayerprefCount(key);
}

}  // namespace

ENGINE_REGISTER(LevelUp);

void LevelUp::Describe(engine::Type<LevelUp>& type) {
    type.Base<UScreen>().Field("dailyWatchCnt", &LevelUp::dailyWatchCnt).Field("levelOpen", &LevelUp::levelOpen);
    type.Field("watchFailTime", &LevelUp::watchFailTime).Field("titleScale", &LevelUp::titleScale);
    type.Field("titleParent", &LevelUp::titleParent).Field("titleBtn", &LevelUp::titleBtn);
    type.Field("scrollTran", &LevelUp::scrollTran).Field("itemParentTran", &LevelUp::itemParentTran);
    type.Field("leftArrowObj", &LevelUp::leftArrowObj).Field("rightArrowObj", &LevelUp::rightArrowObj);
    type.Field("diamondTxt", &LevelUp::diamondTxt).Field("goldNumTxt", &LevelUp::goldNumTxt);
    type.Field("levelUpName", &LevelUp::levelUpName);
    type.Handler("CloseUI", &LevelUp::CloseUI).Handler("OnShopClick", &LevelUp::OnShopClick);
    type.Handler("OnLeftChangeClick", &LevelUp::OnLeftChangeClick);
    type.Handler("OnRightChangeClick", &LevelUp::OnRightChangeClick);
}

// The action has to be stored before InitUI, which reads it to choose the chapter. An empty action
// also clears the one from an earlier opening.
void LevelUp::Show(engine::Action OnBackFunc, GameStateType gameState) {
    const engine::Ref<LevelUp> screen = OpenSelf();
    screen->OnLevelUpBack = std::move(OnBackFunc);
    screen->stateType = gameState;
    screen->InitUI();
}

// A caller's action replaces both the page log and the map, so whoever passes one decides what
// opens next.
void LevelUp::CloseUI() {
    HidePanelSelf(true);
    HideSoftGuide();
    if (OnLevelUpBack) return OnLevelUpBack();
    USDKUtils::ULogSender::SendPageLog(false, kPage, "关卡界面", "");
    MenuUI::Show();
}

// All four conditions must hold. With the default limits, a player at chapter level 5 with two
// videos watched and two failed still gets the offer; a third of either kind ends it, and so does
// being at level 4.
bool LevelUp::IsShowWatchVideoBtn(int curLevel) const {
    return ServerDataManager::HasAdType(VideoType::NORMAL_LevelUpUI) &&
           CountToday(PlayerPrefKey::LevelUpWatchTimes) < dailyWatchCnt &&
           CountToday(PlayerPrefKey::LevelUpWatchFailTime) < watchFailTime && curLevel >= levelOpen;
}

void LevelUp::OnFirstFrame() {
    GuideDataManager::Instance().CheckCurUIGuide(C_NAME, UIConditionType::NONE, true);
}

// Ends the subscription made in InitUI, so a hidden screen no longer follows money changes.
// Opening it through Show subscribes again.
void LevelUp::_OnDisable() {
    DataManager::removeListener(this);
}

void LevelUp::InitUI() {
    // The chapter list can open the endless level of a chapter that is not the current one.
    chapterCnt = OnLevelUpBack ? LevelInfoManager::Instance().GetChapter()
                               : ChapterDataManager::Instance().CalculateCurChapterId();
    KelvoLog::Log("InitUI Chapter", chapterCnt);
    SetDepth(kDepth);
    ShowMoney();
    Recommend();
    const UDataChapter* chapter = DataManagerLevel::GetChapter(chapterCnt);
    LocalizationManager::SetTextLocalization(levelUpName, "LevelUpFood", chapter ? chapter->name : "");

    // The set drops duplicates and sorts: stations of categories 3, 1 and 3 give two tabs, 1 and
    // then 3.
    std::set<int> types;
    for (const UDataStuff* station : DataManagerFood::GetStuffDataListByChapter(chapterCnt)) {
        types.insert(DataManagerFood::GetStuffCategory(*station));
    }
    CreateTitleBtnIcon({types.begin(), types.end()});
    // Opens on the recommended station's category, or on the lowest one if nothing is recommended.
    // Recommend must have run by now, because the cards also take their red dot from it.
    if (!types.empty()) CreateStuffIcon(stuffData ? DataManagerFood::GetStuffCategory(*stuffData) : *types.begin());

    DataManager::addListener(this, [this](int) { ShowMoney(); });
    specialBackFunction = [this] { OnESCClick(); };
}

void LevelUp::ShowMoney() {
    goldNumTxt->SetText(engine::ToText(DataManager::getCount(CurrentType::Coin)));
    diamondTxt->SetText(engine::ToText(DataManager::getCount(CurrentType::Diamond)));
}

// Both results must be refreshed together: the flag says whether a dot is due, the station says on
// which card.
void LevelUp::Recommend() {
    stuffData = StuffDataManager::Instance().FindRecommondStuffId(chapterCnt);
    isShowRedDot = StuffDataManager::Instance().CheckIsShowRedDot(chapterCnt);
}

void LevelUp::CreateTitleBtnIcon(const std::vector<int>& types) {
    while (titleBtnList.size() < types.size()) {
        const engine::Ref<engine::Node> tab = titleBtn->Clone(titleParent);
        tab->ResetPlacement();
        // The handler holds the node and not a category, because a pooled tab can be given another
        // type later; OnTitleClick looks up the current one.
        tab->GetInChildren<UButton>(engine::Inactive::Include)->onClick.Add(this, [this, tab] { OnTitleClick(tab); });
        titleBtnList.push_back({tab, tab->Child(0)});
    }
    for (std::size_t i = 0; i < titleBtnList.size(); ++i) {
        Tab& tab = titleBtnList[i];
        tab.node->SetActive(i < types.size());
        if (i >= types.size()) continue;
        tab.type = types[i];
        // The first station of a category lends the tab its name and pictures. If there is none,
        // the tab keeps its type and only the decoration is skipped.
        const UDataStuff* first = DataManagerFood::GetStuffDataByType(tab.type);
        if (!first) {
            KelvoLog::Error("查找不到原料的数据：" + engine::ToText(tab.type));
            continue;
        }
        tab.node->SetName(engine::ToText(first->id));
        for (const char* path : kTabPictures) {
            LoadSpriteManager::LoadSpriteByName(tab.button->At<engine::Image>(path), first->foodIcon);
        }
    }
}

void LevelUp::ShowTitleSelect(int type) {
    for (const Tab& tab : titleBtnList) {
        const bool selected = tab.type == type;
        tab.button->At("Image")->SetActive(selected);
        for (const char* path : kTabPictures) tab.button->At(path)->SetLocalScale(selected ? 1 : titleScale);
        tab.button->At<engine::Image>(kTabPictures[0])->SetAlpha(selected ? 1 : kUnselectedAlpha);
    }
}

// A click on the tab already shown does nothing, so it doesn't throw the cards back to the start.
// CreateStuffIcon runs inside this loop and therefore must not resize titleBtnList.
void LevelUp::OnTitleClick(engine::Ref<engine::Node> obj) {
    for (const Tab& tab : titleBtnList) {
        if (tab.node == obj && tab.type != curUIFlag) CreateStuffIcon(tab.type);
    }
}

void LevelUp::CreateStuffIcon(int type) {
    // Remembered before the lookup, so a later FlushData asks for the same category again, even if
    // it had no stations this time.
    curUIFlag = type;
    std::vector<const UDataStuff*> stations = DataManagerFood::GetStuffDataListByType(type, chapterCnt);
    if (stations.empty()) return engine::Log::Error("查找不到当前类型的原料数据：" + engine::ToText(type));
    // Cards follow the level that unlocks them, and ties keep the order of the query: unlock
    // levels 5, 1, 5 become 1, then the two fives as they came.
    std::ranges::stable_sort(stations, {}, &UDataStuff::openLevel);
    const int curLevel = PlayerDataManager::GetChapterLevel(chapterCnt);
    // Worked out once per build, so that all cards agree on whether videos are offered.
    const bool openVideo = IsShowWatchVideoBtn(curLevel);

    while (stuffIconList.size() < stations.size()) {
        const engine::Ref<engine::Node> holder = engine::Instantiate("UIPrefabs/LevelUpIcon/StuffIcon", itemParentTran);
        holder->ResetPlacement();
        stuffIconList.push_back({holder, holder->At<StuffIcon>("StuffIcon")});
    }
    const auto onBack =
        engine::Owned(this, [this](const UDataStuff& station, bool ok) { OnLvUpBackFunc(station, ok); });
    const auto onVideoFail = engine::Owned(this, [this] { OnWatchVideoFailFunc(); });
    for (std::size_t i = 0; i < stuffIconList.size(); ++i) {
        const auto& [holder, card] = stuffIconList[i];
        holder->SetActive(i < stations.size());
        if (i >= stations.size()) continue;
        holder->SetName(engine::ToText(stations[i]->id));
        // At most the recommended station's card gets the dot. The records are compared by
        // address, so both lookups must hand out the same objects.
        card->InitStuffIcon(stations[i], onBack, isShowRedDot && stations[i] == stuffData, curLevel, openVideo,
                            onVideoFail);
    }

    ResetScroll(static_cast<int>(stations.size()));
    ShowTitleSelect(type);
    // The guide's finger points at a card of one category, so it is shown only while that
    // category's tab is open.
    if (const UDataOptionalGuide* guide = OptionalGuideUI::guideData()) {
        OptionalGuideUI::Instance()->SetFingerTranActive(guide->stuffType == type);
    }
}

// Removing the old handler first keeps repeated builds from stacking handlers, and keeps the jump
// to the start from reaching this screen's handler. Four cards fit, so both arrows stay hidden;
// with five the right one appears.
void LevelUp::ResetScroll(int cardCount) {
    scrollTran->onValueChanged.RemoveOwner(this);
    scrollTran->SetVerticalPosition(0);
    const bool scrolls = cardCount > kCardsInView;
    rightArrowObj->SetActive(scrolls);
    leftArrowObj->SetActive(false);
    if (scrolls) scrollTran->onValueChanged.Add(this, [this](engine::Vec2 position) { OnScrollValChanged(position); });
}

// Left and right are the two ends of the view's vertical position, 0 and 1. At 0.1 only the right
// arrow shows, at 0.5 both, at 0.9 only the left.
void LevelUp::OnScrollValChanged(engine::Vec2 position) {
    rightArrowObj->SetActive(position.y < 1 - kArrowMargin);
    leftArrowObj->SetActive(position.y > kArrowMargin);
}

void LevelUp::OnLeftChangeClick() {
    scrollTran->SetVerticalPosition(0);
}

void LevelUp::OnRightChangeClick() {
    scrollTran->SetVerticalPosition(1);
}

void LevelUp::OnShopClick() {
    USDKUtils::ULogSender::SendPageLog(false, "商城界面", kPage, "");
    // The cards are rebuilt whatever the shop answers, since the flag only reaches the log.
    ShopUI::ShowUI(engine::Owned(this, [this](bool isOk) { FlushData(isOk); }));
}

// The recommendation is renewed before the cards that show it. The tab stays the same, but the
// scroll position returns to the start.
void LevelUp::FlushData(bool isOk) {
    KelvoLog::Log("升级回调", isOk);
    ShowMoney();
    Recommend();
    if (!titleBtnList.empty()) CreateStuffIcon(curUIFlag);
}

// A card also reports a video that did not yet complete an upgrade. The guide stays up then, but
// the cards are still rebuilt to show the new count.
void LevelUp::OnLvUpBackFunc(const UDataStuff&, bool isSuccess) {
    if (isSuccess) HideSoftGuide();
    FlushData(true);
}

// The card has already added the failure when this runs. With the default limit of 3, the first
// two failures change nothing here, and the third rebuilds the cards with prices in place of
// videos.
void LevelUp::OnWatchVideoFailFunc() {
    if (CountToday(PlayerPrefKey::LevelUpWatchFailTime) >= watchFailTime) FlushData(true);
}

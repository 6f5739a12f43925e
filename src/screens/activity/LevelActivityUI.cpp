/*
 * Builds the activity map from a chapter's prefab and tables, and handles its levels, gift boxes
 * and egg bar. Show reads the progress and the box rewards first, then BuildMap creates the map,
 * wires the nodes and boxes and refreshes the display. The progress in levelCurr decides which
 * levels can be opened and which boxes can be claimed. Claiming a box hands its rewards to the
 * award display, whose callback sends cookies flying to the egg bar. The widgets, rewards,
 * thresholds and preview flags of a box share one index.
 */
#include "screens/activity/LevelActivityUI.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GameCommonLogicMgr.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataLevel.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "level/prelevel/LevelInfoUI.h"
#include "platform/USDKUtils.h"
#include "screens/activity/ACEggWindows.h"
#include "screens/activity/LevelActivityMemoUI.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/map/MenuUI.h"
#include "screens/map/Scrolling.h"
#include "screens/shop/ShopUI.h"
#include "toolkit/KelvoMonoUtil.h"
#include "uikit/ItemIcon.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/TipsUIManager.h"

namespace {

// The search step scrolls by these shares of the map for each level. The map's layout is made to fit them.
constexpr float ScrollPerLevel = 70.0f / 1860.0f;
// One level is 0.05 here, so the box at 5 wins scrolls to 0.25 and the one at 20 wins to 1.0.
constexpr float ScrollPerBoxLevel = 93.0f / 1860.0f;

constexpr float PreviewSeconds = 2.0f;
constexpr float PreviewFadeSeconds = 0.5f;
constexpr int FlyingCookies = 10;

// Kept in an engine slot and not in the screen, so that opening the map again does not bring the
// memo back.
struct RunState {
    bool memoShown = false;
};

}  // namespace

void LevelActivityUI::Describe(engine::Type<LevelActivityUI>& type) {
    type.Base<UScreen>()
        .Field("goldTxt", &LevelActivityUI::goldTxt)
        .Field("diamondTxt", &LevelActivityUI::diamondTxt)
        .Field("eggTxt", &LevelActivityUI::eggTxt)
        .Field("eggProImg", &LevelActivityUI::eggProImg)
        .Field("mapParent", &LevelActivityUI::mapParent)
        .Field("mapScroll", &LevelActivityUI::mapScroll)
        .Field("levelEffect", &LevelActivityUI::levelEffect)
        .Field("eggObj", &LevelActivityUI::eggObj)
        .Field("rewardTextColor", &LevelActivityUI::rewardTextColor)
        .Handler("OnBackClick", &LevelActivityUI::OnBackClick)
        .Handler("OnShopClick", &LevelActivityUI::OnShopClick)
        .Handler("ClickOpenEggView", &LevelActivityUI::ClickOpenEggView)
        .Handler("ClickOpenInduce", &LevelActivityUI::ClickOpenInduce)
        .Handler("OnClickMenoUI", &LevelActivityUI::OnClickMenoUI);
}

// Returns a reference, so the caller can test and set the stored flag in one step.
bool& LevelActivityUI::popMemoUI() {
    return engine::Slot<RunState>().memoShown;
}

void LevelActivityUI::Show() {
    const engine::Ref<LevelActivityUI> screen = OpenSelf();
    // The chapter, progress and rewards must be set before BuildMap, which reads them for the
    // prefab name, the node states and the box icons.
    screen->activityChapter = DataManagerLevel::CHAPTER_ACTIVITY;
    screen->levelCurr = PlayerDataManager::GetLevelActivityLevel(screen->activityChapter);
    screen->birthAwardList = ACChapterDataManager::Instance().GetBirthAwared();
    screen->BuildMap();
}

void LevelActivityUI::_Awake() {
    specialBackFunction = [this] { OnBackClick(); };
}

void LevelActivityUI::OnFirstFrame() {
    // The exchange sets the flag as it reads it, so the memo opens by itself on the first call and
    // not on later ones.
    if (!std::exchange(popMemoUI(), true)) LevelActivityMemoUI::Show();
}

void LevelActivityUI::_OnEnable() {
    // The listener captures this screen and is registered under it, so _OnDisable has to remove it
    // with the same key.
    DataManager::addListener(this, [this](int id) { RefreshShopData(id); });
}

void LevelActivityUI::_OnDisable() {
    DataManager::removeListener(this);
}

void LevelActivityUI::BuildMap() {
    birthMapTr = engine::Instantiate("UIPrefabs/Map/Map" + engine::ToText(activityChapter), mapParent);
    // The parent takes the map's size because BuildNodes uses its width to centre the next level.
    mapParent->SetSize(birthMapTr->Size());
    KelvoMonoUtil::ResetLocal(birthMapTr);

    const engine::Ref<engine::Node> levels = birthMapTr->At("Level");
    if (GameCommonLogicMgr::Instance().GetSceneRate() == SceneRate::Scene43) {
        // The stretch comes before BuildNodes, which places the marker at a button's final
        // position. The marker hangs on the map and not on the level row, so scaling the row later
        // would leave it behind.
        levels->SetLocalScale(TallScreenStretch);
        birthMapTr->At("levelBg")->SetLocalScale(TallScreenStretch);
    }
    BuildNodes(*levels);
    BuildBoxes();
    RefreshScreen();
}

// Sets up each node by comparing its index with levelCurr. With 3 levels won, nodes 0 to 2 get the
// passed icon, node 3 gets the marker and the scroll position, and nodes from 4 on are grey.
void LevelActivityUI::BuildNodes(engine::Node& levels) {
    const std::string passedIcon = DataManagerLevel::GetActivityStr(activityChapter, "levelOpenIcon");
    // With as many wins as there are nodes, no next level is left to mark.
    levelEffect->SetActive(levelCurr < levels.ChildCount());
    KelvoMonoUtil::ResetLocal(levelEffect, birthMapTr);

    for (int i = 0; i < levels.ChildCount(); ++i) {
        const engine::Ref<engine::Node> levelNode = levels.Child(i);
        const UDataLevel* row = DataManagerLevel::GetLevel(activityChapter, i);
        // The prefab may have more nodes than the chapter has levels, and the surplus nodes are
        // hidden.
        if (!row) {
            levelNode->SetActive(false);
            continue;
        }
        const engine::Ref<engine::Node> button = levelNode->At("Level");
        const engine::Ref<engine::Image> icon = button->At<engine::Image>("LevelIcon");
        if (i < levelCurr) LoadSpriteManager::LoadSpriteByName(icon, passedIcon, false);
        // Only the levels beyond the next one are locked.
        LoadSpriteManager::ChangeSpriteGray(icon, i > levelCurr);
        if (i == levelCurr) {
            levelEffect->SetPosition(button->Position());
            mapScroll->SetHorizontalPosition(
                ScrollPositionCentredOn(levelNode->LocalPosition().x, mapParent->Size().x));
        }
        // Locked levels get the handler as well, since OnLevelClick answers them with a tip.
        button->Get<engine::Button>()->onClick.Add(this, [this, row] { OnLevelClick(*row); });
    }
}

void LevelActivityUI::BuildBoxes() {
    const engine::Template iconTemplate = engine::Template::Load("UIPrefabs/GameIcon/ACBoxIcon");
    const engine::Ref<engine::Node> boxes = birthMapTr->At("box");
    // The list is capped at BoxCount, so its indices also fit saveRewardNumList and isShowBox,
    // while a map with fewer boxes gets a shorter list. birthAwardList must have an entry for each
    // index used.
    saveRewardUIList.assign(std::min(boxes->ChildCount(), BoxCount), {});
    for (int i = 0; i < std::ssize(saveRewardUIList); ++i) {
        const engine::Ref<engine::Node> box = boxes->Child(i);
        UIClassManager::ACBirthRewardUI& widgets = saveRewardUIList[i];
        widgets.RewardObj = box->At("boxIPar");
        widgets.boxLight = box->At("light");
        widgets.boxImg = box->At<engine::Image>("BoxImag");
        widgets.rewardItemPar = box->At("boxIPar/ItemPar");
        box->At<engine::Button>("boxBtn")->onClick.Add(this, [this, i] { OnBoxClick(i); });

        for (const DataClassManager::ACBirthRewadData& reward : birthAwardList[i]) {
            const UDataItem* item = DataManagerShop::GetItemDataById(reward.acRewardID);
            // A reward whose item is not found gets no icon.
            if (!item) continue;
            const engine::Ref<ItemIcon> icon = iconTemplate.Instantiate(widgets.rewardItemPar)->Get<ItemIcon>();
            icon->FlushItemIcon(*item, reward.acRewardCount);
            widgets.rewardIconList.push_back(icon);
        }
    }
}

void LevelActivityUI::RefreshScreen() {
    RefreshShopData();
    const int cookies = ACEggWindows::CountCookies();
    const int total = DataManagerLevel::GetActivityInt(activityChapter, "itemTotal");
    eggTxt->SetText(engine::Format("{0}/{1}", cookies, total));
    // With 10 cookies of 20 the bar is half full. The total is a divisor, so the chapter's
    // itemTotal must not be zero.
    eggProImg->SetFill(static_cast<float>(cookies) / static_cast<float>(total));
    RefreshBoxes();
    ShowEgg();
}

// Redraws both balances whatever the argument is. The parameter lets the listener pass on its id.
void LevelActivityUI::RefreshShopData(int /*num*/) {
    // The coin text is optional in this screen, while the diamond text has to be there.
    if (goldTxt) goldTxt->SetText(engine::ToText(DataManager::getCount(CurrentType::Coin)));
    diamondTxt->SetText(engine::ToText(DataManager::getCount(CurrentType::Diamond)));
}

void LevelActivityUI::RefreshBoxes() {
    for (int i = 0; i < std::ssize(saveRewardUIList); ++i) {
        const UIClassManager::ACBirthRewardUI& box = saveRewardUIList[i];
        const bool claimed = ACChapterDataManager::Instance().IsGetBirthReward(i);
        // With 12 wins the boxes at 5 and 10 are ready until they are claimed, and those at 15 and
        // 20 are not.
        const bool ready = !claimed && levelCurr >= saveRewardNumList[i];
        // Taken from the preview flag, so a refresh during a preview does not close its panel.
        box.RewardObj->SetActive(isShowBox[i]);
        box.boxLight->SetActive(ready);
        box.boxImg->node->Get<engine::Animator>()->SetEnabled(ready);
        // An animator that is switched off leaves the box in mid-wiggle.
        if (!ready) box.boxImg->node->SetLocalRotation({});
        LoadSpriteManager::LoadSpriteByName(box.boxImg, claimed ? "GIFTBOXOpen" : "GIFTBOXClose", false);
    }
}

void LevelActivityUI::ShowEgg() {
    eggObj->SetActive(!ACChapterDataManager::Instance().IsGetEgg());
}

void LevelActivityUI::OnLevelClick(const UDataLevel& level) {
    // The level whose index equals levelCurr is the next one and opens, as do those before it, so
    // won levels can be played again.
    if (levelCurr < DataManagerLevel::GetLevelInd(activityChapter, level.level)) {
        TipsUIManager::Instance().ShowTips("LevelNoOpen");
    } else {
        LevelInfoUI::Show(level.chapter, level.level, nullptr);
    }
}

// Chooses between three cases: a claimed box gives a tip, one that is not yet earned previews its
// contents, and an earned one is claimed.
void LevelActivityUI::OnBoxClick(int box) {
    ACChapterDataManager& claims = ACChapterDataManager::Instance();
    if (claims.IsGetBirthReward(box)) {
        TipsUIManager::Instance().ShowTips("AwardGetAlready");
    } else if (levelCurr < saveRewardNumList[box]) {
        // A tap during a running preview is ignored, as two routines would animate the same panel
        // against each other.
        if (!isShowBox[box]) StartRoutine(PreviewBox(box));
    } else {
        claims.GetBirthReward(box);
        std::vector<std::string> entries;
        for (const DataClassManager::ACBirthRewadData& reward : birthAwardList[box]) {
            // Builds the text that the display parses: 2 of item 7 and 1 of item 9 become
            // "7_2;9_1".
            entries.push_back(engine::Format("{0}_{1}", reward.acRewardID, reward.acRewardCount));
        }
        // The display adds the items to the player's stock as it opens, so they must not be added
        // here too. The cookies fly once the player confirms.
        AwardDisPlayUI::ShowReceive(engine::Join(entries, ";"), engine::Owned(this, [this] { FlyCookies(); }));
        RefreshBoxes();
    }
}

// Shows the panel for 2 seconds, bounce included, fades it for half a second and hides it. The
// panel and the graphics are kept in local variables for the steps after the waits.
engine::Routine LevelActivityUI::PreviewBox(int box) {
    const UIClassManager::ACBirthRewardUI& widgets = saveRewardUIList[box];
    const engine::Ref<engine::Node> panel = widgets.RewardObj;
    std::vector<engine::Ref<engine::Graphic>> graphics;
    // Inactive children are included because the panel itself is still switched off here. The
    // colours are reset because an earlier preview left them at alpha 0.
    for (const engine::Ref<engine::Image>& image : panel->GetAllInChildren<engine::Image>(engine::Inactive::Include)) {
        image->color = engine::Color::White();
        graphics.push_back(image);
    }
    for (const engine::Ref<ItemIcon>& icon : widgets.rewardIconList) {
        // The count texts are not images, so they are collected separately and get their own
        // colour back instead of white.
        icon->numTxt->color = rewardTextColor;
        graphics.push_back(icon->numTxt);
    }
    isShowBox[box] = true;
    panel->SetActive(true);
    panel->SetLocalScale(0.0f);
    panel->TweenScale({1.0f, 1.0f, 0.0f}, 0.5f).Ease(engine::Ease::OutBounce);

    co_await engine::Seconds(PreviewSeconds);
    for (const auto& graphic : graphics)
        graphic->TweenColor(engine::Color::White().WithAlpha(0.0f), PreviewFadeSeconds);
    co_await engine::Seconds(PreviewFadeSeconds);
    // The wait is as long as the fade, so a tween may still have its last step to do, and it is
    // stopped before the panel goes.
    for (const auto& graphic : graphics) graphic->KillTweens();
    isShowBox[box] = false;
    panel->SetActive(false);
}

void LevelActivityUI::FlyCookies() {
    const engine::Template cookieTemplate = engine::Template::Load("UI/CookiePrefab");
    // Shared by the callbacks of the ten cookies, which run after this function has returned. The
    // first cookie to arrive sets it and starts the bar, and the others just vanish.
    const auto barStarted = std::make_shared<bool>(false);
    for (int i = 0; i < FlyingCookies; ++i) {
        const engine::Ref<engine::Node> cookie = cookieTemplate.Instantiate(node);
        cookie->SetLocalPosition({engine::Random::Range(-50.0f, 50.0f), engine::Random::Range(-50.0f, 50.0f)});
        // With the random delay, the cookies arrive between 1.0 and 1.2 seconds after the start.
        cookie->TweenPosition(eggProImg->node->Position(), 1.0f)
            .Ease(engine::Ease::InBack)
            .Delay(engine::Random::Range(0.0f, 0.2f))
            .OnComplete(this, [this, cookie, barStarted] {
                cookie->Destroy();
                if (!std::exchange(*barStarted, true)) FillEggBar();
            });
    }
}

void LevelActivityUI::FillEggBar() {
    constexpr float full = ACEggWindows::CookiesNeeded;
    // The text is worked out from the moving fill, so the number counts up with the bar: at a fill
    // of 0.5 it shows half of CookiesNeeded, rounded.
    eggProImg->TweenFill(static_cast<float>(ACEggWindows::CountCookies()) / full, 1.0f).OnUpdate(this, [this] {
        eggTxt->SetText(
            engine::Format("{0}/{1}", engine::RoundToInt(eggProImg->Fill() * full), ACEggWindows::CookiesNeeded));
    });
}

void LevelActivityUI::MoveMapPos() {
    // The last threshold is 20, so from 20 wins on the map leads to a box instead of a level.
    if (levelCurr >= saveRewardNumList.back()) {
        const int box = ACChapterDataManager::Instance().GetMaxBirthReward();
        // Box 1 opens at 10 wins, so it scrolls to 10 * 0.05 = 0.5. The index has to lie within
        // the list, since at() throws otherwise.
        mapPos = static_cast<float>(saveRewardNumList.at(box)) * ScrollPerBoxLevel;
        mapScroll->SetHorizontalPosition(mapPos);
        return;
    }
    mapPos = static_cast<float>(levelCurr) * ScrollPerLevel;
    mapScroll->SetHorizontalPosition(mapPos);
    // The next level's index equals levelCurr, so it passes the lock test in OnLevelClick and its
    // dialog opens. Without a row for it, the map just scrolls.
    if (const UDataLevel* next = DataManagerLevel::GetLevel(activityChapter, levelCurr)) OnLevelClick(*next);
}

void LevelActivityUI::OnBackClick() {
    HidePanelSelf(true);
    MenuUI::Show();
}

void LevelActivityUI::OnShopClick() {
    ShopUI::ShowUI(engine::Owned(this, [this](bool isOk) { ShopBuySuccess(isOk); }));
}

// Runs the same way whether or not the purchase went through, since the balances are simply read
// again.
void LevelActivityUI::ShopBuySuccess(bool /*isOk*/) {
    USDKUtils::ULogSender::SendPageLog(false, "商城界面", "活动地图", "");
    RefreshShopData();
}

void LevelActivityUI::ClickOpenEggView() {
    ShowPanel(UIPanelName::ACEggWindows);
}

void LevelActivityUI::ClickOpenInduce() {
    ShowPanel(UIPanelName::ActivityIntroduceWindows);
}

void LevelActivityUI::OnClickMenoUI() {
    LevelActivityMemoUI::Show();
}

ENGINE_REGISTER(LevelActivityUI);

/*
 * Runs the map screen's counters, red dots and buttons. `_Awake` settles the chapter and builds
 * its map, the enable step starts listening for item changes and refreshes what is shown, and the
 * first frame plays the animations, scrolls and may offer a package. An item change redraws only
 * the currencies and the power; the red dots wait for the enable step or for a callback from
 * another screen. `curChapterId` is shared by the map, the dots and the buttons, so it must be set
 * before the map is built.
 */
#include "screens/map/MenuUI.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PowerTimeManager.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "guidance/NoticeGuide.h"
#include "level/upgrade/LevelUp.h"
#include "platform/SDKManager.h"
#include "platform/ServerDataManager.h"
#include "platform/USDKUtils.h"
#include "screens/RedDotManager.h"
#include "screens/activity/LevelActivityUI.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/awards/NoviceGiftUI.h"
#include "screens/boot/LoginUI.h"
#include "screens/chapters/ChapterDataManager.h"
#include "screens/chapters/ChapterUI.h"
#include "screens/collection/BookUI.h"
#include "screens/collection/CollectUI.h"
#include "screens/collection/FundUI.h"
#include "screens/roles/RoleUI.h"
#include "screens/shop/ShopUI.h"
#include "toolkit/KelvoLog.h"
#include "uikit/SoundManager.h"
#include "uikit/TipsUIManager.h"

namespace {

/// The level of chapter 1 that opens the album.
constexpr int AlbumLevel = 2;
constexpr const char* FreeVideoAward = "1_20";

/// Answers whether the chapter has come as far as `level`, and tells the player when it has not.
bool PassesGate(int chapter, int level) {
    // The level itself is enough: with `level` 4, a chapter at 4 passes, while one at 3 gets the
    // tip with the number 4.
    if (PlayerDataManager::GetChapterLevel(chapter) >= level) return true;
    TipsUIManager::Instance().ShowTips("levelUpLock", level);
    return false;
}

/// The level of chapter 1 that opens the activity; 0 or less when the activity is switched off.
int ActivityLevel() {
    // "openLevel" is at most 800, far from the end of an int.
    return engine::ClampToInt(
        int64_t{DataManagerLevel::GetActivityInt(DataManagerLevel::CHAPTER_ACTIVITY, "openLevel")} + 1);
}

bool IsTutorialOnScreen() {
    return NoticeGuide::HasInstance() && NoticeGuide::Instance()->IsRunning();
}

}  // namespace

// Binds the members that the scene supplies. `mapTrans`, the node lists and `curLevelTran` are
// left out because `InitLevelInfo` fills them anew for each chapter.
void MenuUI::Describe(engine::Type<MenuUI>& type) {
    type.Base<UScreen>()
        .Field("curChapterId", &MenuUI::curChapterId)
        .Field("goldTxt", &MenuUI::goldTxt)
        .Field("diamondTxt", &MenuUI::diamondTxt)
        .Field("powerTxt", &MenuUI::powerTxt)
        .Field("downTimeTxt", &MenuUI::downTimeTxt)
        .Field("endlessPowerObj", &MenuUI::endlessPowerObj)
        .Field("redDotTran", &MenuUI::redDotTran)
        .Field("roleRedDotObj", &MenuUI::roleRedDotObj)
        .Field("chapterRedObj", &MenuUI::chapterRedObj)
        .Field("endlessDotObj", &MenuUI::endlessDotObj)
        .Field("bookRedDotObj", &MenuUI::bookRedDotObj)
        .Field("maskObj", &MenuUI::maskObj)
        .Field("levelActivityObj", &MenuUI::levelActivityObj)
        .Field("watchVideoObj", &MenuUI::watchVideoObj)
        .Field("fundBtn", &MenuUI::fundBtn)
        .Field("packageObj", &MenuUI::packageObj)
        .Field("packageIds", &MenuUI::packageIds)
        .Field("packageItemIds", &MenuUI::packageItemIds)
        .Field("packageRandom", &MenuUI::packageRandom);
    type.Field("mapParent", &MenuUI::mapParent)
        .Field("s_rect", &MenuUI::s_rect)
        .Field("flyCount", &MenuUI::flyCount)
        .Field("levelOpenEffObj", &MenuUI::levelOpenEffObj)
        .Field("arrowEffObj", &MenuUI::arrowEffObj)
        .Field("endLessNameTxt", &MenuUI::endLessNameTxt)
        .Field("endlessLockImgs", &MenuUI::endlessLockImgs)
        .Field("HUOCHE_OUTX", &MenuUI::HUOCHE_OUTX)
        .Field("moveTime", &MenuUI::moveTime)
        .Field("waitTime", &MenuUI::waitTime)
        .Field("collectScaleFrom", &MenuUI::collectScaleFrom)
        .Field("collectDuration", &MenuUI::collectDuration)
        .Field("collectDelay", &MenuUI::collectDelay)
        .Field("collectEase", &MenuUI::collectEase)
        .Field("collectMask", &MenuUI::collectMask)
        .Field("collectBuildEffectDurtaion", &MenuUI::collectBuildEffectDurtaion);
    type.Handler("OnLevelUpClick", &MenuUI::OnLevelUpClick)
        .Handler("OnGoldBuyClick", &MenuUI::OnGoldBuyClick)
        .Handler("OnRoleUIClick", &MenuUI::OnRoleUIClick)
        .Handler("OnChapterUIClick", &MenuUI::OnChapterUIClick)
        .Handler("OnCookGameClick", &MenuUI::OnCookGameClick)
        .Handler("OnClickFund", &MenuUI::OnClickFund)
        .Handler("EnterAtlasUI", &MenuUI::EnterAtlasUI)
        .Handler("OnCollectClick", &MenuUI::OnCollectClick)
        .Handler("OnClickLevelActivity", &MenuUI::OnClickLevelActivity)
        .Handler("OnClickGift", &MenuUI::OnClickGift)
        .Handler("WatchVideoGetAward", &MenuUI::WatchVideoGetAward)
        .Handler("OnESCClick", &MenuUI::OnESCClick)
        .Handler("TestHuoChe", &MenuUI::TestHuoChe);
}

void MenuUI::Show() {
    OpenSelf();
}

// Repeats by hand the parts of opening that decide what is drawn: the chapter, the level nodes,
// the markers and the dots. A change to what the map shows on opening may need the same change
// here.
engine::Ref<engine::Node> MenuUI::PrepareCopy() {
    const engine::Ref<engine::Node> copy = UPanelManager::Instance()->CopyPanel(C_NAME);
    if (!copy) return nullptr;
    const engine::Ref<MenuUI> map = copy->Get<MenuUI>();
    // The chapter that `_Awake` will settle on, without settling it.
    const int chapter = ChapterDataManager::Instance().GetChapter();
    // A chapter of 0 or less means that none is chosen, and the player's own chapter number is
    // used instead.
    map->curChapterId = chapter > 0 ? chapter : PlayerDataManager::GetChapterNum();
    map->InitLevelInfo();
    map->InitEffect();
    // Whichever of them the enable step shows.
    for (const engine::Ref<engine::Node>& dot :
         {map->redDotTran, map->roleRedDotObj, map->chapterRedObj, map->endlessDotObj, map->bookRedDotObj}) {
        dot->SetActive(true);
    }
    // What remains are the map's nodes, whose buttons were bound to the copy and have let go with it.
    map->RemoveNow();
    engine::Ui::Prepare(copy);
    return copy;
}

void MenuUI::_Awake() {
    SoundManager::Instance().PlayBgSound("菜单背景音乐");
    maskObj->SetActive(false);
    // Must come before `InitLevelInfo`, which picks the map template and the level rows by this
    // id.
    curChapterId = ChapterDataManager::Instance().CalculateCurChapterId();
    // An "openLevel" of 5 makes the activity level 6, so the button appears once chapter 1 has
    // reached 6. An "openLevel" of -1 gives 0, which hides it whatever the progress.
    levelActivityObj->SetActive(ActivityLevel() > 0 && PlayerDataManager::GetChapterLevel(1) >= ActivityLevel());
    InitLevelInfo();
    specialBackFunction = [this] { OnESCClick(); };
    InitVideoButtons();
    SDKManager::Instance().PlayVideo(VideoType::INSERT_关卡界面, nullptr, nullptr);

    // Owning every listed item is not enough to hide the package button; the novice gift must also
    // report day 0. An empty list counts as owning everything.
    const bool ownsAll = std::ranges::all_of(packageItemIds, [](ItemID id) { return DataManager::getCount(id) != 0; });
    if (ownsAll && NoviceGiftUI::GetAwardDay() == 0) packageObj->SetActive(false);
}

// The video button is only ever switched off here, so its state in the scene stands when the ad
// type exists. The fund button is set both ways. Either may be missing from the scene, hence the
// null checks.
void MenuUI::InitVideoButtons() {
    const bool hasFreeVideo = ServerDataManager::HasAdType(VideoType::NORMAL_观看视频获取免费钻石时间道具);
    KelvoLog::Log("展示视频控制按钮", hasFreeVideo);
    if (watchVideoObj && !hasFreeVideo) watchVideoObj->SetActive(false);
    if (fundBtn) fundBtn->SetActive(ServerDataManager::HasAdType(VideoType::NORMAL_成长基金));
}

void MenuUI::OnFirstFrame() {
    // Without a map template there is nothing to animate, and `ScrollToNextLevel` would
    // dereference a null `mapTrans`.
    if (mapTrans) {
        PlayChapterOpenAnim();
        PlayChapterStartAnim();
        ScrollToNextLevel();
    }
    KelvoLog::Log("当前引导步骤", PlayerDataManager::GetGuideStep());
    // The order of the two checks matters: when no story is pending, `CheckChapterStory` asks the
    // tutorial for a step, and only afterwards can `IsTutorialOnScreen` tell whether one is
    // running. The package offer comes up only when both leave the screen free.
    if (!CheckChapterStory(false) && !IsTutorialOnScreen()) PackagePushManage::Show(PackagePos::大地图);
}

// Refreshes everything that can have changed while the map was hidden. `OnBuySuccess` calls it as
// well, so whatever is added here also runs after a return from the shop.
void MenuUI::_OnEnable() {
    DataManager::addListener(this, [this](int id) { OnBuyItemBack(id); });
    RedDotManager& dots = RedDotManager::Instance();
    OnRoleChange();
    roleRedDotObj->SetActive(dots.CheckRoleUIRedDot() > 0);
    chapterRedObj->SetActive(dots.CheckChapterRedPoint());
    endlessDotObj->SetActive(dots.CheckEndLessLevelRedPoint());
    OnBookUIBack();
    ShowCurrencies();
    ShowPowerData();
}

void MenuUI::_OnDisable() {
    // Pairs with the listener added in the enable step, so a hidden map does not redraw on item
    // changes.
    DataManager::removeListener(this);
}

void MenuUI::ShowCurrencies() {
    goldTxt->SetText(engine::ToText(DataManager::getCount(CurrentType::Coin)));
    diamondTxt->SetText(engine::ToText(DataManager::getCount(CurrentType::Diamond)));
}

// Chooses between two displays. While unlimited power runs, the count is blank and the timer text
// gets the remaining seconds; otherwise `OnPowerAdd` writes the count.
void MenuUI::ShowPowerData() {
    // Ending a span that is over writes an item and so comes back here through the listener, for a round without one.
    PlayerDataManager::SettleInfinitePower();
    // Read after the settling above, so a span that has just ended already counts as over.
    const int unlimitedSeconds = PlayerDataManager::GetInfinitePowerSeconds();
    endlessPowerObj->SetActive(unlimitedSeconds > 0);
    if (unlimitedSeconds > 0) {
        powerTxt->SetText("");
        PowerTimeManager::instance()->SetInfinitePower(downTimeTxt, unlimitedSeconds);
    } else {
        OnPowerAdd();
    }
    PowerTimeManager::instance()->SetShowText(downTimeTxt, engine::Owned(this, [this] { OnPowerAdd(); }));
}

// With a maximum of 5, a power of 3 shows "3/5" and keeps the countdown visible; at 5 or more the
// countdown is hidden, as nothing is left to wait for.
void MenuUI::OnPowerAdd() {
    const int power = PlayerDataManager::GetGamePower();
    powerTxt->SetText(engine::Format("{0}/{1}", power, PlayerDataManager::maxPower));
    downTimeTxt->node->SetActive(power < PlayerDataManager::maxPower);
}

void MenuUI::OnBuyItemBack(int /*num*/) {
    ShowCurrencies();
    ShowPowerData();
}

// The result is ignored: the full enable step runs either way, which brings counters, power and
// dots up to date together.
void MenuUI::OnBuySuccess(bool /*isOk*/) {
    USDKUtils::ULogSender::SendPageLog(false, "商城界面", "关卡界面", "");
    _OnEnable();
}

// Depends on the current chapter, so it needs `curChapterId` settled. It also serves as the
// callback of the level dialog opened in `OnMapLevelClick`.
void MenuUI::OnRoleChange() {
    redDotTran->SetActive(RedDotManager::Instance().CheckLevelUpRedDot(curChapterId));
}

void MenuUI::OnBookUIBack() {
    bookRedDotObj->SetActive(RedDotManager::Instance().CheckBookUIRedDot());
}

void MenuUI::OnLevelUpClick() {
    // This gate looks at the chapter on screen, whereas the album and the activity are gated by
    // chapter 1.
    if (!PassesGate(curChapterId, levelUpLock)) return;
    HidePanelSelf(true);
    LevelUp::Show(nullptr, GameStateType::Enter);
}

void MenuUI::OnGoldBuyClick() {
    ShopUI::ShowUI(engine::Owned(this, [this](bool isOk) { OnBuySuccess(isOk); }));
}

void MenuUI::OnRoleUIClick() {
    RoleUI::ShowUI();
    HidePanelSelf(true);
}

void MenuUI::OnChapterUIClick() {
    HidePanelSelf(true);
    ChapterUI::Show();
}

void MenuUI::OnCookGameClick() {
    // The page change is logged only when the kitchen was really entered.
    if (ChapterDataManager::Instance().EnterCookGame(curChapterId, false)) {
        USDKUtils::ULogSender::SendPageLog(false, "关卡界面", "关卡详情", "");
    }
}

void MenuUI::OnClickFund() {
    FundUI::Show();
}

void MenuUI::EnterAtlasUI() {
    BookUI::Show(engine::Owned(this, [this] { OnBookUIBack(); }));
}

void MenuUI::OnCollectClick() {
    if (PassesGate(1, AlbumLevel)) CollectUI::Show(curChapterId);
}

void MenuUI::OnClickLevelActivity() {
    if (!PassesGate(1, ActivityLevel())) return;
    HidePanelSelf(true);
    LevelActivityUI::Show();
}

// Opens the first package that agrees to open and falls back to the novice gift when none does. An
// empty list does nothing at all, not even the fallback.
void MenuUI::OnClickGift() {
    const int count = static_cast<int>(packageIds.size());
    if (count == 0) return;
    if (packageRandom && count > 1) {
        // The swaps work on the member itself, so the new order stays and the next tap shuffles
        // from there. With a single package there is nothing to mix.
        for (int i = 0; i < count; ++i) std::swap(packageIds[i], packageIds[engine::Random::Range(0, count)]);
    }
    for (const PackageID id : packageIds) {
        if (PackagePushManage::OpenPackage(id)) return;
    }
    NoviceGiftUI::Show(true);
}

void MenuUI::WatchVideoGetAward() {
    // Checked before the video starts, so that nobody watches one for an award that can't be
    // received.
    if (!AwardDisPlayUI::CanReceive(FreeVideoAward)) return;
    SDKManager::Instance().PlayVideo(
        VideoType::NORMAL_观看视频获取免费钻石时间道具, [] { AwardDisPlayUI::ShowReceive(FreeVideoAward, nullptr); },
        nullptr);
}

void MenuUI::OnESCClick() {
    OnBackLodingUI();
}

void MenuUI::OnBackLodingUI() {
    HidePanelSelf(true);
    LoginUI::Show();
}

ENGINE_REGISTER(MenuUI);

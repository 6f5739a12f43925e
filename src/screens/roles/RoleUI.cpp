/*
 * Runs the screen where the player pages through the roles, obtains them and raises their skills.
 * FlushRoleData is the centre: page turns and grants pass through it, and it selects the role and
 * redraws the model, price, skill card and video offer. Payments and videos answer through
 * callbacks that record the result before they redraw. Gained experience goes through
 * OnExperienceGained, which holds back further pack purchases until the skill card reports that
 * its bar has come to rest.
 */
#include "screens/roles/RoleUI.h"

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerRole.h"
#include "data/queries/DataManagerShop.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "framework/sound/USoundManager.h"
#include "guidance/GuideDataManager.h"
#include "platform/SDKManager.h"
#include "platform/ServerDataManager.h"
#include "platform/USDKUtils.h"
#include "screens/RedDotManager.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/dialogs/PayButtonConfig.h"
#include "screens/map/MenuUI.h"
#include "screens/roles/RoleDisPlayUI.h"
#include "screens/roles/RoleModel.h"
#include "screens/roles/SkillIcon.h"
#include "screens/roles/SkillProgress.h"
#include "screens/shop/ShopUI.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LocalizationManager.h"
#include "uikit/SoundManager.h"
#include "uikit/TipsUIManager.h"

namespace {

constexpr VideoType kHireVideo = VideoType::NORMAL_看视频获取铁帽冈;
constexpr VideoType kLessonVideo = VideoType::NORMAL_观看视频免费升级;
// Used both for the check before a lesson video and for the amount added after it, so the two
// cannot drift apart.
constexpr int kLessonExperience = 100;
/// This screen's name in the page logs.
constexpr const char* kLogPage = "角色界面";

PlayerPrefManager& Prefs() {
    return PlayerPrefManager::Instance();
}

/// Videos watched towards the video cook.
int VideosWatched() {
    return Prefs().GetPlayerprefCount(PlayerPrefKey::RoleWatchTimes);
}

}  // namespace

void RoleUI::Describe(engine::Type<RoleUI>& type) {
    type.Base<UScreen>()
        .Field("AudioTime", &RoleUI::AudioTime)
        .Field("watchVideoLvUp", &RoleUI::watchVideoLvUp)
        .Field("watchFailMaxCnt", &RoleUI::watchFailMaxCnt)
        .Field("skillIcon", &RoleUI::skillIcon)
        .Field("goldNumTxt", &RoleUI::goldNumTxt)
        .Field("diamondNumTxt", &RoleUI::diamondNumTxt)
        .Field("modelNameTxt", &RoleUI::modelNameTxt)
        .Field("modelDesTxt", &RoleUI::modelDesTxt)
        .Field("modelParent", &RoleUI::modelParent)
        .Field("buyObj", &RoleUI::buyObj)
        .Field("buyConfig", &RoleUI::buyConfig)
        .Field("videoBtn", &RoleUI::videoBtn)
        .Field("videoDesTxt", &RoleUI::videoDesTxt)
        .Field("lvUpObj", &RoleUI::lvUpObj)
        .Field("payConfig", &RoleUI::payConfig)
        .Field("diamondBtn", &RoleUI::diamondBtn)
        .Field("diamondConfig", &RoleUI::diamondConfig)
        .Field("watchVideoLvUpObj", &RoleUI::watchVideoLvUpObj)
        .Field("redDotObj", &RoleUI::redDotObj)
        .Field("diamondRedDotObj", &RoleUI::diamondRedDotObj)
        .Handler("OnLeftChangeClick", &RoleUI::OnLeftChangeClick)
        .Handler("OnRightChangeClilck", &RoleUI::OnRightChangeClilck)
        .Handler("OnBuyHeroClick", &RoleUI::OnBuyHeroClick)
        .Handler("OnFreeAccessToHero", &RoleUI::OnFreeAccessToHero)
        .Handler("OnGoldLevelUpClick", &RoleUI::OnGoldLevelUpClick)
        .Handler("OnDiamondLevelUpClick", &RoleUI::OnDiamondLevelUpClick)
        .Handler("WatchVideoLevelUp", &RoleUI::WatchVideoLevelUp)
        .Handler("OnShopClick", &RoleUI::OnShopClick)
        .Handler("CloseUIClick", &RoleUI::CloseUIClick);
}
ENGINE_REGISTER(RoleUI);

void RoleUI::_Awake() {
    FlushData();
    totleCnt = DataManagerRole::GetAllRoleCnt();
    // Opens on the role now in the line-up. The index goes to a checked `at`, so it must lie
    // within the role list.
    FlushRoleData(DataManagerRole::GetRoleInd(PlayerDataManager::GetLinUpHero()));
    specialBackFunction = [this] { CloseUIClick(); };
    SDKManager::Instance().PlayVideo(VideoType::INSERT_角色界面);
    // Any change of a counted item redraws both balances, whatever its id.
    DataManager::addListener(this, [this](int id) { OnMoneyChange(id); });
}

// Ends the listening begun in _Awake, so later balance changes no longer redraw a disabled screen.
void RoleUI::_OnDisable() {
    DataManager::removeListener(this);
}

void RoleUI::OnFirstFrame() {
    GuideDataManager::Instance().CheckCurUIGuide(C_NAME, UIConditionType::NONE, true);
}

void RoleUI::OnFrame() {
    // A role without idle voices also stops the countdown.
    if (!roleData || roleData->idleAudio.empty()) return;
    invertTime -= engine::Time::Delta();
    if (invertTime > 0.0f) return;
    // `idleAudio` holds several names separated by semicolons, and one is drawn at random each
    // time.
    SoundManager::Instance().PlayRoleAudio(engine::Random::Pick(engine::Split(roleData->idleAudio, ';')));
    // Varies the pause so that the voices do not come at a fixed beat: 7 seconds and a draw of -2
    // give 5.
    invertTime = AudioTime + engine::Random::Range(-2, 2);
}

void RoleUI::FlushData() {
    diamondNumTxt->SetText(engine::ToText(DataManager::getCount(CurrentType::Diamond)));
    goldNumTxt->SetText(engine::ToText(DataManager::getCount(CurrentType::Coin)));
}

void RoleUI::OnLeftChangeClick() {
    // Adding the count keeps the left operand from going negative, where % would give a negative
    // index. With 5 roles, index 0 goes to (0 + 5 - 1) % 5 = 4.
    FlushRoleData((curHeroIndex + totleCnt - 1) % totleCnt);
}

void RoleUI::OnRightChangeClilck() {
    // Wraps past the end: with 5 roles, index 4 goes back to 0.
    FlushRoleData((curHeroIndex + 1) % totleCnt);
}

// Makes the role at `index` the current one. The other methods work on roleData, so it is set
// before anything is drawn. AccountRole calls this again with the same index to show the new
// ownership.
void RoleUI::FlushRoleData(int index) {
    curHeroIndex = index;
    roleData = DataManagerRole::GetAllRoleList().at(index);
    modelDesTxt->SetText(roleData->describe);
    modelNameTxt->SetText(roleData->name);
    ReplaceRoleModel(modelObj, *roleData, modelParent);

    const UPayItem* price = DataManager::getPayItem(*roleData, UDealPayReason::购买);
    if (!price) {
        KelvoLog::Error("计费填写错误，查找不到角色的购买数据:" + engine::ToText(roleData->id));
        return;
    }
    // A free role is granted as soon as its page is shown. This has to come before `owned` is
    // read, or the buy button would still appear for it.
    if (price->IsFree() && !DataManager::isGet(*roleData)) DataManager::setCount(*roleData, 1);
    const bool owned = DataManager::isGet(*roleData);
    buyObj->SetActive(!owned);
    if (!owned) {
        buyConfig->init(
            price, [this] { return !DataManager::isGet(*roleData); }, ULanguageManager::GetString("buy"), "",
            TypeButtonPay::Unlock);
    }

    if (!roleData->enterAudio.empty()) SoundManager::Instance().PlayRoleAudio(roleData->enterAudio);
    // Restarts the countdown, so an idle voice does not follow straight after the entrance voice.
    invertTime = AudioTime;
    // No levels were gained by turning a page, so the bar makes no full runs.
    CreateSkillIcon(roleData, owned, 0);

    // Videos are offered for a role that is not owned, has a video price above 0 and has an ad on
    // hand at this position.
    const bool offersVideos = !owned && ServerDataManager::HasAdType(kHireVideo) && roleData->videoTime > 0;
    videoBtn->SetActive(offersVideos);
    if (offersVideos) ShowVideosLeft();
}

// Reads the saved count afresh: 5 videos required and 2 watched leave 3.
void RoleUI::ShowVideosLeft() {
    // At most 20 videos less a count of none or more: no end of an int is near.
    const int left = engine::ClampToInt(int64_t{roleData->videoTime} - VideosWatched());
    LocalizationManager::SetTextLocalization(videoDesTxt, "watchvideogetrole", left, roleData->name);
}

void RoleUI::OnBuyHeroClick() {
    if (!roleData) {
        KelvoLog::Error("技能数据获取失败");
        return;
    }
    const auto onAnswer = [this](bool paid) {
        // A payment that did not go through changes nothing on the screen.
        if (!paid) return;
        TipsUIManager::Instance().ShowTips("BuySuccess");
        AccountRole();
    };
    DataManager::dealPay(*roleData, UDealPayReason::购买, onAnswer, BuyPageId::RoleUI);
}

void RoleUI::OnFreeAccessToHero() {
    const auto onWatched = [this] {
        // The saved count is read when the video has ended, not when the button was pressed. With
        // 3 required, a saved 1 becomes 2 and the label shows 1 left; a saved 2 becomes 3 and
        // grants the role.
        const int watched = engine::ClampToInt(int64_t{VideosWatched()} + 1);
        if (watched >= roleData->videoTime) {
            AccountRole();
            // The count is not kept per role, so it goes back to 0 once it has paid for one.
            Prefs().SavePlayerprefIntVal(PlayerPrefKey::RoleWatchTimes, 0);
        } else {
            Prefs().SavePlayerprefIntVal(PlayerPrefKey::RoleWatchTimes, watched);
            ShowVideosLeft();
        }
    };
    SDKManager::Instance().PlayVideo(kHireVideo, engine::Owned(this, onWatched));
}

// Ownership is recorded first, because FlushRoleData reads it to hide the buy and video buttons.
// The welcome display opens last, over a screen that is already up to date.
void RoleUI::AccountRole() {
    DataManager::setCount(*roleData, 1);
    FlushRoleData(curHeroIndex);
    FlushData();
    RoleDisPlayUI::ShowFrom(kLogPage, roleData->id);
}

// Looks up the role's skill, fills the card and then updates the buttons around it. `runTimes` is
// the number of levels just gained, 0 for a plain redraw; the card runs its bar to full that many
// times.
void RoleUI::CreateSkillIcon(const UDataRole* role, bool isOwn, int runTimes) {
    if (!role) {
        KelvoLog::Error("角色数据为空");
        return;
    }
    skillData = DataManagerRole::FindSkillDataById(role->skillBox);
    if (!skillData) {
        KelvoLog::Error("技能数据为空");
        return;
    }
    // The end action unlocks BuyExperience again through OnImgSldEnd.
    skillIcon->InitSkillData(*skillData, isOwn, runTimes, engine::Owned(this, [this] { OnImgSldEnd(); }));
    FlushSkillBuyIcon(*skillData);
}

void RoleUI::FlushSkillBuyIcon(const UDataSkill& skill) {
    const bool canGrow = !SkillProgress(skill).IsMastered();
    if (canGrow) {
        // Prepares one pack's button and answers the shop item behind it. The item is kept in a
        // member, since the click handlers pass it to BuyExperience later.
        const auto offer = [](PayButtonConfig& button, CurrentType pack) {
            button.init(
                DataManager::getPayItem(pack, UDealPayReason::购买), [] { return true; },
                ULanguageManager::GetString("levelUp"), "", TypeButtonPay::Unlock);
            return DataManagerShop::GetItemDataById(pack);
        };
        itemDt = offer(*payConfig, CurrentType::goldExp);
        diamonItem = offer(*diamondConfig, CurrentType::diamondExp);
    }

    // While free lessons are on offer, their button takes the place of the one for coins.
    const bool learning = canGrow && DataManager::isGet(*roleData);
    const bool byVideo = CheckIsSHowVideoBtn();
    lvUpObj->SetActive(learning && !byVideo);
    watchVideoLvUpObj->SetActive(learning && byVideo);
    // Does not depend on the lessons, so it stands beside whichever of the other two is shown.
    diamondBtn->SetActive(learning);
    redDotObj->SetActive(RedDotManager::Instance().CheckGoldIsEnought(*roleData));
    diamondRedDotObj->SetActive(RedDotManager::Instance().CheckDiamondIsEnought(*roleData));
}

// Either counter reaching its limit ends the offer. With both limits at 2, one success and two
// failures already bring the coin button back.
bool RoleUI::CheckIsSHowVideoBtn() const {
    return ServerDataManager::HasAdType(kLessonVideo) &&
           Prefs().GetPlayerprefCount(PlayerPrefKey::WatchVideoLevelFailTimes) < watchFailMaxCnt &&
           Prefs().GetPlayerprefCount(PlayerPrefKey::DailyWatchVideoLevelUpTimes) < watchVideoLvUp;
}

void RoleUI::BuyExperience(const UDataItem* pack) {
    // Clicks are ignored while the bar is still filling from the last gain.
    if (!isCanLvUp) return;
    if (!pack) {
        KelvoLog::Error("技能数据获取失败");
        return;
    }
    const auto onAnswer = [this](bool paid) {
        // Adds no experience itself, unlike the lesson's callback; it only settles and shows what
        // the pool holds.
        if (paid) OnExperienceGained();
    };
    DataManager::dealPay(*pack, UDealPayReason::购买, onAnswer, BuyPageId::RoleUI);
}

void RoleUI::WatchVideoLevelUp() {
    // Asked before the video plays, so nobody watches one for experience that could not be
    // received.
    if (!AwardDisPlayUI::CanReceive(AwardText::Of(CurrentType::EXP, kLessonExperience))) return;
    const auto onWatched = [this] {
        // The experience must be in the pool before OnExperienceGained settles it, and the daily
        // count must be raised before its redraw, which decides whether another lesson is offered.
        DataManager::addCount(CurrentType::EXP, kLessonExperience);
        Prefs().AddIntPlayerprefVal(PlayerPrefKey::DailyWatchVideoLevelUpTimes, 1);
        OnExperienceGained();
    };
    const auto onFailed = [this] {
        Prefs().AddIntPlayerprefVal(PlayerPrefKey::WatchVideoLevelFailTimes, 1);
        // Redraws after the failure has been counted, so the lesson button gives way to the coin
        // button once the limit is reached.
        CreateSkillIcon(roleData, true, 0);
    };
    SDKManager::Instance().PlayVideo(kLessonVideo, engine::Owned(this, onWatched), engine::Owned(this, onFailed));
}

void RoleUI::OnExperienceGained() {
    isCanLvUp = false;
    // The argument is worked out before the call, so the pool is settled into levels first and the
    // card then draws the new level and remainder.
    CreateSkillIcon(roleData, true, CalculateSkillIsLevelUp(skillData));
}

// Turns pooled experience into levels; the voice and the sound play only if at least one was
// gained. Without a skill it answers 0.
int RoleUI::CalculateSkillIsLevelUp(const UDataSkill* skill) {
    const int cnt = skill ? SkillProgress(*skill).SettlePool() : 0;
    if (cnt >= 1) {
        if (!roleData->levelAudio.empty()) USoundManager::Play(roleData->levelAudio);
        USoundManager::Play("餐具人物升级音效");
    }
    return cnt;
}

void RoleUI::OnShopClick() {
    // The shop's answer is not used: whatever it was, the return is logged and the balances are
    // read again.
    ShopUI::ShowUI(engine::Owned(this, [this](bool) {
        USDKUtils::ULogSender::SendPageLog(false, "商城界面", kLogPage, "");
        FlushData();
    }));
}

void RoleUI::CloseUIClick() {
    HidePanelSelf(true);
    MenuUI::Show();
}

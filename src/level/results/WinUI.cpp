/*
 * Shows the result of a finished level and, after a win, pays gold and stamina and saves the
 * progress. Show hands over the run's data, and InitData branches into InitWinData or InitFailUI.
 * PayAwards compares the run with the saved stars and pass count, so it has to come before
 * SaveProgress. Another try starts in TryAgainClick, which checks stamina and the carried skill;
 * its paths that are not refused meet in EnterGame, where the stamina is spent.
 */
#include "level/results/WinUI.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GameCommonLogicMgr.h"
#include "data/progress/CopyrightDataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerRole.h"
#include "data/records/UDataGuide.h"
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/USoundManager.h"
#include "guidance/GuideDataManager.h"
#include "guidance/NoticeGuide.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/EntryRules.h"
#include "platform/SDKManager.h"
#include "platform/ServerDataManager.h"
#include "platform/USDKUtils.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/awards/AwardUI.h"
#include "screens/awards/PackagePushManage.h"
#include "screens/boot/LoadingUI.h"
#include "screens/chapters/ChapterDataManager.h"
#include "screens/roles/RoleModel.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LocalizationManager.h"
#include "uikit/SoundManager.h"
#include "uikit/TipsUIManager.h"

using engine::Ref;
using engine::ToText;
using USDKUtils::ULogSender;

namespace {

constexpr const char* LostPage = "输的界面";

}  // namespace

void WinUI::Describe(engine::Type<WinUI>& type) {
    type.Base<UScreen>()
        .Field("modelParent", &WinUI::modelParent)
        .Field("lvTxt", &WinUI::lvTxt)
        .Field("starParent", &WinUI::starParent)
        .Field("awardObj", &WinUI::awardObj)
        .Field("awardGoldGroupObj", &WinUI::awardGoldGroupObj)
        .Field("awardGoldTxt", &WinUI::awardGoldTxt)
        .Field("targetObj", &WinUI::targetObj)
        .Field("failTargetTxt", &WinUI::failTargetTxt)
        .Field("failSldImg", &WinUI::failSldImg)
        .Field("failImg", &WinUI::failImg)
        .Field("winTitleObj", &WinUI::winTitleObj)
        .Field("failTitleObj", &WinUI::failTitleObj)
        .Field("boubleBtnObj", &WinUI::boubleBtnObj)
        .Field("powerTxt", &WinUI::powerTxt)
        .Field("FailTargetImg", &WinUI::FailTargetImg)
        .Handler("OnBgClick", &WinUI::OnBgClick)
        .Handler("OnItemLevelUpClick", &WinUI::OnItemLevelUpClick)
        .Handler("OnHeroLvUpClick", &WinUI::OnHeroLvUpClick)
        .Handler("OnDoubleGoldCLick", &WinUI::OnDoubleGoldCLick)
        .Handler("TryAgainClick", &WinUI::TryAgainClick);
}

void WinUI::Show(const GameLevelMgr& lvMger, int finishNum, bool isWin, LevelNPCMgr& npcMgr) {
    const Ref<WinUI> screen = OpenSelf();
    // The record is kept as a pointer and read again when the player retries, so it must outlive
    // the panel.
    screen->level = lvMger.UData();
    screen->starTargets = lvMger.GetStarTargets();
    screen->finishNum = finishNum;
    screen->npcMgr = &npcMgr;
    screen->InitData(isWin);
}

void WinUI::InitData(bool won) {
    isWin = won;
    LevelInfoManager::Instance().RemoveAllStuffAudio();
    SetDepth(-500.0f);
    specialBackFunction = [this] { OnESCClick(); };
    LocalizationManager::SetTextLocalization(lvTxt, "levelName", level->level);
    winTitleObj->SetActive(isWin);
    failTitleObj->SetActive(!isWin);
    targetObj->SetActive(!isWin);
    if (isWin) {
        InitWinData();
    } else {
        InitFailUI();
    }
}

void WinUI::InitWinData() {
    USoundManager::Play("关卡胜利");
    SoundManager::Instance().PlayBgSound("游戏结算");
    PlayLayout("WinUIani");
    boubleBtnObj->SetActive(ServerDataManager::HasAdType(VideoType::NORMAL_WinUI) && GameUI::Instance()->isShowDouble);

    const int stars = CalculateLevelStar();
    // A count out of range is logged but does not stop the payout, so the award code does its own
    // bounds checks.
    if (stars < 1 || stars > 3) KelvoLog::Error("计算错误:", stars);
    ShowStars(stars);
    // The order is fixed: SaveProgress raises the pass count, and after it a first win would be
    // paid as a repeat.
    PayAwards(stars);
    SaveProgress(stars);
    USoundManager::Play(stars == 1 ? "获得1星" : stars == 2 ? "获得2星" : "获得3星");
    // After the sounds: an ad pauses their groups, and a paused group refuses new ones.
    SDKManager::Instance().PlayVideo(VideoType::INSERT_普通关卡赢的界面);

    if (GuideDataManager::Instance().GetCurGuideRecordeType() == GuideRecordType::Win) {
        // guideData must be set whenever the record type is Win. Taking it out and leaving null
        // keeps the same step from being stored again.
        PlayerDataManager::SetGuideStep(std::exchange(PlayerDataManager::guideData(), nullptr)->step);
    }

    // The old best is read before it is overwritten, and an equal score is no new best. With a
    // best of 12, finishing 12 logs 0, while finishing 13 saves and logs 13.
    const bool isBest = PlayerDataManager::GetLevelMaxScore(*level) < finishNum;
    if (isBest) PlayerDataManager::SetLevelMaxScore(*level, finishNum);
    npcMgr->SendGameOverLog(true, isBest ? finishNum : 0, stars, npcMgr->GetGoldNum());

    // The package offer stays away while a guide is running, so the two don't compete for the
    // screen.
    const bool isGuideUp = NoticeGuide::HasInstance() && NoticeGuide::Instance()->IsRunning();
    if (!isGuideUp) PackagePushManage::Show(PackagePos::关卡胜利界面);
}

// A first pass pays the summed star awards. A repeat pays a single entry, in full or by the
// level's goldPercent. finialGoldNum stays in the panel because the double button uses the same
// amount later.
void WinUI::PayAwards(int stars) {
    int power = 0;
    if (PlayerDataManager::GetPassLevelCnt(*level) <= 0) {
        finialGoldNum = CalculateStarAwardNum(stars);
        power = CalculatePowerAwardNum(stars);
    } else {
        const std::vector<int> awards = level->Numbers(UDataLevel::goldAward_金币奖励, level->goldAward, ';');
        // A star count beyond the list pays 0 instead of reading past its end.
        const int entry = stars >= 1 && stars <= std::ssize(awards) ? awards[stars - 1] : 0;
        const float share = GameUI::Instance()->goldPercent;
        // Beating the saved stars pays in full, as does a share of exactly 1. Reaching 2 stars
        // after a saved 1 gives the whole entry and 2 stamina. Reaching 2 again at a share of 0.5
        // turns an entry of 25 into 12, cut down from 12.5, and gives no stamina.
        const bool paysInFull = PlayerDataManager::GetPassLevelStar(*level) < stars || share == 1.0f;
        finialGoldNum = paysInFull ? entry : engine::TruncateToInt(static_cast<float>(entry) * share);
        power = paysInFull ? stars : 0;
    }

    DataManager::addCount(CurrentType::Coin, finialGoldNum);
    if (power > 0) PlayerDataManager::SetGamePower(PlayerDataManager::GetGamePower() + power);
    awardGoldTxt->SetText(ToText(finialGoldNum));
    powerTxt->SetText(ToText(power));
}

void WinUI::SaveProgress(int stars) {
    // The cards are granted once, on the first win. The test relies on the saved stars still being
    // those from before this run, so it must stay ahead of SetPassLevelStar.
    if (PlayerDataManager::GetPassLevelStar(*level) <= 0 && level->cardNum > 0) {
        PlayerDataManager::SetCollectStock(
            engine::ClampToInt(int64_t{PlayerDataManager::GetCollectStock()} + level->cardNum));
    }
    PlayerDataManager::SetPassLevelStar(*level, stars);
    PlayerDataManager::SetPassLevelCnt(*level,
                                       engine::ClampToInt(int64_t{PlayerDataManager::GetPassLevelCnt(*level)} + 1));

    ChapterDataManager& chapters = ChapterDataManager::Instance();
    // Progress in the chapter only moves up: replaying level 4 with level 9 reached leaves it at
    // 9.
    if (PlayerDataManager::GetChapterLevel(chapters.GetChapter()) < level->level) {
        PlayerDataManager::SetChapterLevel(chapters.GetChapter(), level->level);
    }
    chapters.CheckIsOpenNextChapter();
    CopyrightDataManager::Instance().CheckIsOpenNewLevel();
}

void WinUI::InitFailUI() {
    // These are the stars saved from earlier wins, since a lost run earns none.
    ShowStars(PlayerDataManager::GetPassLevelStar(*level));
    PlayLayout("Lost");
    GameCommonLogicMgr::Instance().InitWinImg(*FailTargetImg, *level);
    GameCommonLogicMgr::Instance().InitFailImg(*failImg, *level);

    // The last star's target is the one shown, so 12 finished out of 20 reads "12/20" and fills
    // 0.6 of the bar. Without targets the fill is 0, which also avoids dividing by zero.
    const int target = starTargets.empty() ? 0 : starTargets.back();
    failTargetTxt->SetText(ToText(finishNum) + "/" + ToText(target));
    failSldImg->SetFill(target > 0 ? static_cast<float>(finishNum) / static_cast<float>(target) : 0.0f);
    npcMgr->SendGameOverLog(false, finishNum, 0, npcMgr->GetGoldNum());
}

// Counts the targets reached, where meeting one exactly is enough. With targets 10, 15 and 20,
// finishing 16 gives 2 stars.
int WinUI::CalculateLevelStar() const {
    return static_cast<int>(std::ranges::count_if(starTargets, [this](int target) { return target <= finishNum; }));
}

// Awards of "100;20;30;50" with 2 stars add up to 100 + 20 + 30 = 150. A list that is too short
// simply ends the sum early, and the clamp keeps large entries from overflowing.
int WinUI::CalculateStarAwardNum(int starNum) const {
    const std::vector<int> awards = level->Numbers(UDataLevel::goldAward_金币奖励, level->goldAward, ';');
    int gold = 0;
    // The first entry is for passing at all, and each star adds the next.
    for (int i = 0; i <= starNum && i < std::ssize(awards); ++i) gold = engine::ClampToInt(int64_t{gold} + awards[i]);
    return gold;
}

// Used for the first pass only, where 1 star gives nothing, 2 give 2 and 3 give 5. Repeats that
// pay in full give as much stamina as stars.
int WinUI::CalculatePowerAwardNum(int starNum) {
    return starNum == 3 ? 5 : starNum == 2 ? 2 : 0;
}

void WinUI::ShowStars(int count) {
    // Stars beyond the count are switched off as well, so none stays lit from the template or an
    // earlier fill.
    for (int i = 0; i < starParent->ChildCount(); ++i) starParent->Child(i)->SetActive(i < count);
}

void WinUI::PlayLayout(const char* state) {
    const Ref<engine::Animator> animator = node->Get<engine::Animator>();
    if (!animator) return KelvoLog::Error("没有挂载动画控制器");
    animator->Play(state);
    // A step of zero time applies the state at once without moving the animation on.
    animator->Advance(0.0f);
}

// True while the win or lost layout is still in its first run, as a normalized time of 1 marks the
// end. Without an animator nothing counts as opening.
bool WinUI::IsOpening() const {
    const Ref<engine::Animator> animator = node->Get<engine::Animator>();
    const bool isLayout = animator && (animator->IsIn("WinUIani") || animator->IsIn("Lost"));
    return isLayout && animator->NormalizedTime() < 1.0f;
}

// The model is rebuilt only for another role or when it is gone; otherwise the existing one just
// plays its win move again. An unknown id leaves the present model as it is.
void WinUI::InitModel(int roleId) {
    if (roleId != modelId || !modelObj) {
        const UDataRole* role = DataManagerRole::FindRoleData(roleId);
        if (!role) return;
        ReplaceRoleModel(modelObj, *role, modelParent);
        modelId = roleId;
    }
    if (const Ref<engine::Animator> animator = modelObj->GetInChildren<engine::Animator>()) {
        animator->CrossFade("胜利动作", 0.1f);
    }
}

void WinUI::OnBgClick() {
    HidePanelSelf(false);
    LoadingUI::LoadMenu();
}

void WinUI::OnItemLevelUpClick() {
    HidePanelSelf(false);
    LoadingUI::LoadLvUp();
}

void WinUI::OnHeroLvUpClick() {
    TipsUIManager::Instance().ShowTips("NOOpen");
}

void WinUI::OnDoubleGoldCLick() {
    // Asked before the video, so that nobody watches it for gold that can't be received.
    if (!AwardDisPlayUI::CanReceive(AwardText::Of(CurrentType::Coin, finialGoldNum))) return;
    engine::Time::SetScale(1.0f);
    // Runs as the video's callback. It hides the button along with the gold group, so the bonus
    // can't be asked for a second time.
    const auto payAgain = [this] {
        awardGoldGroupObj->SetActive(false);
        boubleBtnObj->SetActive(false);
        if (finialGoldNum <= 0) KelvoLog::Error("数值错误");
        AwardUI::ShowUI(finialGoldNum, CurrentType::Coin, 2);
    };
    SDKManager::Instance().PlayVideo(VideoType::NORMAL_WinUI, engine::Owned(this, payAgain));
}

void WinUI::TryAgainClick() {
    // First of all, so that nobody pays for a skill use and then cannot start.
    if (!CheckPower()) return;

    skillData = LevelInfoManager::Instance().SkillData();
    if (LevelInfoManager::Instance().IsCarrySkill() && skillData) {
        // The entry is counted before the uses are checked, so it counts whether or not the offer
        // is taken up.
        EntryRules::CountEntryWithSkill();
        if (PlayerDataManager::GetSkillUsesLeft(*skillData) == 0) return OfferSkillUse();
    } else {
        EntryRules::CountEntryWithoutSkill();
    }
    EnterGame();
}

// A refusal also opens the stamina offer, so callers only have to return.
bool WinUI::CheckPower() const {
    if (EntryRules::HasPowerFor(*level)) return true;
    EntryRules::OfferPower();
    return false;
}

void WinUI::OfferSkillUse() {
    const bool isOffered = EntryRules::OfferSkillUse(
        *skillData, LostPage, engine::Owned(this, [this] { OnSkillTimesBuy(); }),
        engine::Owned(this, [this] { OnWatchVideo(); }), engine::Owned(this, [this] { OnCancleClick(); }));
    // When nothing can be offered, the retry goes on as if the player had cancelled, without the
    // skill.
    if (!isOffered) OnCancleClick();
}

void WinUI::OnSkillTimesBuy() {
    ULogSender::SendPageLog(false, EntryRules::TipPage, LostPage, "钻石购买进入");
    // With no skill to buy, the answer becomes a cancel, and the retry still goes ahead.
    if (!skillData) return OnCancleClick();
    EntryRules::BuySkillUse(*skillData, BuyPageId::FailUI, engine::Owned(this, [this] { EnterGame(); }));
}

void WinUI::OnWatchVideo() {
    ULogSender::SendPageLog(false, EntryRules::TipPage, LostPage, "看视频回调进入");
    EnterGame();
}

void WinUI::OnCancleClick() {
    ULogSender::SendPageLog(false, EntryRules::TipPage, LostPage, "取消回调进入");
    // Cleared before the level loads, as the flag is still set from the run that was lost.
    LevelInfoManager::Instance().IsCarrySkill(false);
    EnterGame();
}

void WinUI::EnterGame() {
    // Checked again because the stamina may have changed while a tip, a purchase or a video was
    // open. Spending follows directly, so no question comes between the check and the payment.
    if (!CheckPower()) return;
    EntryRules::SpendPower(*level);
    HidePanelSelf(false);
    LoadingUI::LoadGame();
    ULogSender::SendPageLog(false, LostPage, "游戏界面", "");
}

ENGINE_REGISTER(WinUI);

// The course of play on the level screen: the intro, the frame step, the clock, and what interrupts them.

#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerFood.h"
#include "data/records/UDataRole.h"
#include "data/records/UDataSkill.h"
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "framework/UPlayerUtils.h"
#include "framework/sound/USoundManager.h"
#include "guidance/GuideDataManager.h"
#include "guidance/NoticeGuide.h"
#include "level/GameLevelMgr.h"
#include "level/GameStateManger.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/kitchen/GameLvUpManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/upgrade/LevelUp.h"
#include "platform/USDKUtils.h"
#include "toolkit/KelvoLog.h"
#include "uikit/MonitorAnimEvent.h"
#include "uikit/SoundManager.h"

using engine::Node;
using engine::Ref;

namespace {

/// The last-seconds countdown appears when the clock turns to this.
constexpr int CountDownFrom = 6;
// The clock chimes when the seconds left are a multiple of this, as at 90, 60 and 30, but not at
// 0.
constexpr int ChimeInterval = 30;
/// Seconds from the end of the no-burn skill's animation until the stations show that they are protected.
constexpr float NoBurnMarkerDelay = 2.2f;

}  // namespace

void GameUI::SetGameSate(GameStateType state, bool hideCountDown, bool playAudio) {
    const bool plays = state == GameStateType::Enter || state == GameStateType::Running;
    // While anything holds the level, a request to play is remembered and becomes a pause; Release
    // carries it out later.
    if (holds > 0 && plays) {
        heldState = state;
        state = GameStateType::Pause;
    } else if (!plays) {
        // A request for a pause or the end cancels the remembered one. So if the pause window
        // opens during a hold, Release does not start play behind it, and closing the window does.
        heldState.reset();
    }
    GameStateManger::Instance().SetGameSate(state);
    gameState = state;
    if (countDown5Anim) countDown5Anim->SetEnabled(state != GameStateType::Pause);
    if (hideCountDown && countDown5Obj) countDown5Obj->SetActive(false);
    if (playAudio) USoundManager::Play("倒计时结束");
}

bool GameUI::CheckIsInGuide() {
    return PlayerDataManager::isInGuide();
}

void GameUI::OpenCountDown() {
    // OnFrame does nothing until OnSkillEndCommon sets this again, so neither customers nor the
    // clock move during the intro.
    isRun = false;
    countDown3Obj->SetActive(true);
    // A countdown opened again replaces the pending call, so the skill is not started twice.
    countDownCall.Stop();
    countDownCall = CallLater(cntdownTime, [this] { PlayCountDown(); });
}

void GameUI::PlayCountDown() {
    countDown3Obj->SetActive(false);
    PlayHeroSkill();
}

void GameUI::PlayHeroSkill() {
    // A revival is kept for the moment the level is lost.
    if (skillType == SkillType::NONE || skillType == SkillType::REVIVAL) {
        // With no skill to show, the closing step is called directly, so the intro ends through
        // the same method either way.
        OnSkillPlayEnd();
    } else {
        PlaySkillCommon(engine::Owned(this, [this] { OnSkillPlayEnd(); }));
    }
}

void GameUI::PlayEndSkill(engine::Action skillEnd) {
    PlaySkillCommon(std::move(skillEnd));
}

void GameUI::PlaySkillCommon(engine::Action skillEnd) {
    KelvoLog::Log("使用技能", skillData->id);
    PlayerPrefManager& prefs = PlayerPrefManager::Instance();
    // The uses are stored as text under the skill's id. The sum is made in 64 bits and then
    // clamped, so a count at the end of an int stays there instead of overflowing.
    const int uses = UPlayerUtils::AsCount(prefs.GetStringPlayerPrefVal(PlayerPrefKey::SkillUseTimes, skillData->id));
    prefs.SetStringPlayerPrefVal(PlayerPrefKey::SkillUseTimes, skillData->id, engine::ClampToInt(int64_t{uses} + 1));

    emptyObj->SetActive(true);
    heroSkillParent->SetActive(true);
    heroSkillParent->DestroyChildren();

    // The cook's id names both the prefab and the animator state to play, so a cook with a skill
    // needs both under that name.
    const std::string roleId = engine::ToText(roleData->id);
    const Ref<Node> show = engine::Instantiate("UIPrefabs/GameSkill/" + roleId, heroSkillParent);
    show->ResetPlacement();
    show->SetActive(true);
    // The action is handed over here and not called by this method. After the intro's skill, play
    // starts only once it runs OnSkillPlayEnd.
    show->At<MonitorAnimEvent>(".")->InitEvent(std::move(skillEnd));
    show->At<engine::Animator>(".")->CrossFade(roleId, 0.1f);
    if (!roleData->skillAudio.empty()) SoundManager::Instance().PlayGuideSound(roleData->skillAudio);
}

void GameUI::OnSkillPlayEnd() {
    emptyObj->SetActive(false);
    OnSkillEndCommon();
    // Set before play begins, because CanInterrupt refuses the pause and upgrade windows until
    // then.
    isIntroOver = true;
    SetGameSate(GameStateType::Enter);
    if (isGuide) NoticeGuide::Show(Level().guideStep, nullptr);
}

void GameUI::OnSkillEndCommon() {
    heroSkillParent->SetActive(false);
    if (skillType != SkillType::NONE) {
        skillEffectParent->SetActive(true);
        // The badges are children named by the cook's id; a cook without one simply shows none.
        const Ref<Node> badge = skillEffectParent->FindChild(engine::ToText(PlayerDataManager::GetLinUpHero()));
        if (badge) badge->SetActive(true);
    }
    if (skillType == SkillType::Add_FoodStick) {
        engine::Tween::DelayedCall(this, NoBurnMarkerDelay, [] { GameLvUpManager::Instance().SetEffectTanActive(); });
    }
    isRun = true;
}

// Customers move first and the clock after them, so a level that is lost by its lose condition in
// this frame is already over when the time is checked.
void GameUI::OnFrame() {
    if (gameState == GameStateType::Pause || gameState == GameStateType::Over || !isRun) return;
    if (engine::Input::KeyDown("W")) return CheckTempWin();

    npcMgr->Update(engine::Time::Delta());
    PlayWelcomeAudio();
    // A level lost a moment ago must not also run out of time.
    if (gameState != GameStateType::Over) CheckGameIsOver();
    // During this lesson the combo display does not run down, which matches
    // LevelNPCMgr::OnFoodFlyEnd, where every dish then continues the combo.
    if (GuideDataManager::Instance().CheckGuideTypeDouble()) return;
    DecayCombo();
    CheckIsOpenOptionGuide();
}

void GameUI::CheckGameIsOver() {
    // `showLostUI` makes the end of time a single event: once it is set, the clock neither counts
    // nor ends the level again.
    if (!isOpenDownTime || showLostUI || CheckIsInGuide()) return;

    if (waitTime.Tick(engine::Time::Delta())) {
        --downTime;
        const bool isTimed = levelMgr->IsEndless() || curLevelType == EndLevelType::levelTime;
        // An exact comparison shows the countdown once, as the clock turns from 7 to 6.
        if (downTime == CountDownFrom && isTimed) countDown5Obj->SetActive(true);
        npcNumTxt->SetText(engine::ToText(downTime));
        // Zero is a multiple of the interval too, so it is excluded and the end of time gets its
        // own sound below.
        if (downTime > 0 && downTime % ChimeInterval == 0) USoundManager::Play("每30秒计时");
    }
    if (downTime > 0) return;

    showLostUI = true;
    // The state is over before the level is asked for its ending, so OnFrame stops here. The
    // countdown stays visible and the closing sound plays.
    SetGameSate(GameStateType::Over, false, true);
    emptyObj->SetActive(true);
    npcMgr->CheckGameWin(EndItemType::TIME_NotEnough);
}

// CheckGameIsOver does not look at this value while `showLostUI` is set.
void GameUI::SetDownTime(int time) {
    downTime = time;
    npcNumTxt->SetText(engine::ToText(downTime));
    emptyObj->SetActive(false);
}

// The intro must be over because its last step sets the state to `Enter`, which would start play
// behind an open window. `isInLevelUp` stands for the pause window as well as the upgrade page, so
// the two cannot be opened on top of each other.
bool GameUI::CanInterrupt() const {
    return isIntroOver && !isInLevelUp && npcMgr->IsPlaying();
}

void GameUI::Interrupt() {
    isInLevelUp = true;
    SetGameSate(GameStateType::Pause);
}

// Holds are counted and only the first acts. It asks for `Running` with the count already at 1, so
// SetGameSate pauses the level and remembers the request. A level that is already paused leaves
// nothing to remember, and Release will not start it.
void GameUI::Hold() {
    if (holds++ > 0) return;
    // Play goes on as after the pause window.
    if (gameState == GameStateType::Enter || gameState == GameStateType::Running) SetGameSate(GameStateType::Running);
}

void GameUI::Release() {
    // A release without a hold is ignored, and of nested holds only the last release goes on:
    // after two holds, the first release merely lowers the count to 1.
    if (holds == 0 || --holds > 0 || !heldState) return;
    // SetGameSate does not clear the remembered state when it starts play, so it is emptied here;
    // otherwise the next release could start play again.
    SetGameSate(*std::exchange(heldState, std::nullopt));
    // As after the pause window: the last customer may have left meanwhile.
    OnGoldFlyEnd();
}

void GameUI::OnSpecialFunc() {
    OnClickPause();
}

void GameUI::OnClickPause() {
    if (!CanInterrupt()) return;
    Interrupt();
    UPanelManager::Instance()->OpenPanel(UIPanelName::PauseWindows);
}

void GameUI::OnPauseClose() {
    isInLevelUp = false;
    SetGameSate(GameStateType::Running);
    // Animations run on during a pause, so the last customer may have left meanwhile.
    OnGoldFlyEnd();
}

void GameUI::OnLevelUpClick() {
    if (!CanInterrupt()) return;
    Interrupt();
    GameLvUpManager::Instance().ClearDataList();
    LevelUp::Show(engine::Owned(this, [this] { OnLevelBackFunc(); }), GameStateType::Enter);
}

// Unlike OnPauseClose, this sets no game state: the one to return to was passed to LevelUp::Show.
void GameUI::OnLevelBackFunc() {
    isInLevelUp = false;
    USDKUtils::ULogSender::SendPageLog(false, "升级界面", "游戏界面", "");
    GameLvUpManager::Instance().GameLevelUpLogic();
    OnGoldFlyEnd();
}

void GameUI::ClickClose() {
    // Once the level has begun to end, leaving sends no log of a lost game.
    if (!npcMgr->IsPlaying()) return;
    LevelInfoManager::Instance().RemoveAllStuffAudio();
    npcMgr->SendGameOverLog(false, 0, 0, npcMgr->GetGoldNum());
}

void GameUI::CheckTempWin() {
    if (!CanInterrupt()) return;
    if (const int foodId = PlayerDataManager::curGuideFoodID()) DataManagerFood::SetFirstGuide(foodId);
    // The game state is left as it is, so this flag is what stops OnFrame from running the level
    // further.
    isRun = false;
    npcMgr->CheckTestWin();
}

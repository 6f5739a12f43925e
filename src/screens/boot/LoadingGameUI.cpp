#include "screens/boot/LoadingGameUI.h"

#include <algorithm>

#include "data/UDataSupport.h"
#include "data/progress/CopyrightDataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/progress/PowerTimeManager.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/io/Store.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "framework/sound/USoundManager.h"
#include "platform/USDKUtils.h"
#include "screens/boot/LoadingUI.h"
#include "screens/boot/LoginUI.h"
#include "screens/collection/CollectUI.h"
#include "screens/map/MenuUI.h"
#include "toolkit/KelvoLog.h"
#include "uikit/SoundManager.h"

namespace {

/// Negative when the clock has been set back.
int64_t SecondsBetween(engine::DateTime from, engine::DateTime to) {
    return (to.ticks - from.ticks) / engine::DateTime::kTicksPerSecond;
}

void StartFirstRun() {
    PlayerDataManager::SetGamePower(PlayerDataManager::maxPower);
    PlayerDataManager::SetGameLastLoginTime(PlayerDataManager::NowText());
    // The train arrives in chapter 1, and there is no chapter for it to leave.
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::HaveNewChapterOpen, 1);
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::IsPlayOutAnim, 1);
}

/// A save short of full stamina with no refill period noted, such as a damaged one, cannot tell when its period
/// began: it gets a point for each period since the previous start, less those that the timer paid while that run
/// lasted, and the period begins now.
void PayStaminaWithoutPeriod(engine::DateTime lastStart, engine::DateTime now) {
    if (engine::DateTime::ReadStored(PlayerDataManager::GetUsePowerTime())) return;
    const int64_t periods = SecondsBetween(lastStart, now) / PlayerDataManager::recoverTime;
    const int paid = PlayerPrefManager::Instance().GetPlayerprefCount(PlayerPrefKey::Addtimes);
    // More than a full refill is still asked for, because going over the cap is what ends the refill period.
    const int64_t earned = std::clamp<int64_t>(periods - paid, 0, PlayerDataManager::maxPower + 1);
    PlayerDataManager::AddGamePower(static_cast<int>(earned));
}

void ResetDailyCounters() {
    PlayerPrefManager& prefs = PlayerPrefManager::Instance();
    PlayerDataManager::ClearChanllgeTime();
    prefs.SavePlayerprefIntVal(PlayerPrefKey::LevelUpWatchTimes, 0);
    prefs.SavePlayerprefIntVal(PlayerPrefKey::LevelUpWatchFailTime, 0);
    prefs.SavePlayerprefStringVal(PlayerPrefKey::SkillUseTimes, "");
    prefs.SavePlayerprefIntVal(PlayerPrefKey::DailyWatchVideoLevelUpTimes, 0);
    prefs.SavePlayerprefIntVal(PlayerPrefKey::WatchVideoLevelFailTimes, 0);
}

}  // namespace

void LoadingGameUI::Describe(engine::Type<LoadingGameUI>& type) {
    type.Base<UScreen>()
        .Field("isTest", &LoadingGameUI::isTest)
        .Field("levelOpen", &LoadingGameUI::levelOpen)
        .Field("isCopyrightAPK", &LoadingGameUI::isCopyrightAPK)
        .Field("LevelCopyrighOpen", &LoadingGameUI::LevelCopyrighOpen)
        .Field("opneBirthLevel", &LoadingGameUI::opneBirthLevel)
        .Field("slider", &LoadingGameUI::slider)
        .Field("m_textProgress", &LoadingGameUI::m_textProgress);
}

void LoadingGameUI::_Awake() {
    if (isTest) {
        KelvoLog::Open();
    } else {
        KelvoLog::Close();
    }
    PlayerDataManager::isTestWin() = isTest;
    // The default back step would hide this screen and so stop the start-up for good.
    specialBackFunction = [] {};
}

void LoadingGameUI::OnFirstFrame() {
    uptime = 0.0f;
    SetProgress(0.0f);
    USoundManager::LoadScene("Menu");
    USoundManager::LoadScene("Game");
    const int volume = PlayerPrefManager::Instance().GetPlayerprefIntVal(PlayerPrefKey::MusicIsMuit, 1);
    USoundManager::SetVolume("", static_cast<float>(volume));
    SoundManager::Instance().PlayBgSound("菜单背景音乐");
    USoundManager::Play("欢迎来到岚谷世界");
    StartRoutine(loadScene());
}

void LoadingGameUI::OnFrame() {
    if (async) uptime = async->Progress();
    SetProgress(uptime);
}

void LoadingGameUI::SetProgress(float p) {
    slider->SetValue(p);
    m_textProgress->SetText(LoadingUI::PercentText(p));
}

engine::Routine LoadingGameUI::loadScene() {
    async = engine::Scenes::LoadInBackground(LoadingUI::MenuScene);
    while (uptime <= 0.5f || !async->IsDone()) co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await engine::Seconds(0.3f);
    OnGameLoaded();
    // The title opens the map, and the map the album: their pictures are made with the frame that ends this bar and
    // first shows the title, and not when the player first opens them.
    const std::vector<engine::Ref<engine::Node>> copies = {MenuUI::PrepareCopy(), CollectUI::PrepareCopy()};
    co_await engine::Seconds(0.5f);
    for (const engine::Ref<engine::Node>& copy : copies) {
        if (copy) copy->Destroy();
    }
    node->Destroy();
}

void LoadingGameUI::OnGameLoaded() {
    InitGameSetData();
    CalculatePlayerPower();
    LoginUI::Show();
    USDKUtils::UCommon::GetAdPage();
}

void LoadingGameUI::InitGameSetData() {
    if (isCopyrightAPK) CopyrightDataManager::Instance().InitCopyrightData(true, LevelCopyrighOpen);
    if (levelOpen >= 1) UDataSupport::Instance()->OpenLevel(levelOpen);
    if (opneBirthLevel != 0)
        PlayerDataManager::SetLevelActivityLevel(DataManagerLevel::CHAPTER_ACTIVITY, opneBirthLevel);
    PlayerDataManager::ReadOldVersionChapter();
}

void LoadingGameUI::CalculatePlayerPower() {
    // What the time away pays and the moments that it is counted from are saved as one: a start cut short in the
    // middle would otherwise pay the same time away again.
    const engine::Store::Batch together;
    const std::string saved = PlayerDataManager::GetGameLastLoginTime();
    if (saved.empty()) {
        StartFirstRun();
        PlayerDataManager::WatchClock(true);
        return;
    }
    const engine::DateTime now = engine::Clock::Now();
    // A previous start that a damaged save has lost counts no time away, and no new day.
    const engine::DateTime lastStart = engine::DateTime::ReadStored(saved).value_or(now);
    // A clock set back since the last run takes the refill period's start back with it, before time away is paid.
    PlayerDataManager::WatchClock(true);
    PayStaminaWithoutPeriod(lastStart, now);
    PowerTimeManager::instance()->SettleRefill();
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::Addtimes, 0);
    PlayerDataManager::SetGameLastLoginTime(PlayerDataManager::NowText());
    if (now.DayNumber() > lastStart.DayNumber()) ResetDailyCounters();
}

ENGINE_REGISTER(LoadingGameUI);

#include "data/progress/PowerTimeManager.h"

#include <algorithm>
#include <utility>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefManager.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace {

std::string ClockText(int seconds) {
    return std::to_string(seconds / 60) + ":" + engine::PadLeft(std::to_string(seconds % 60), 2, '0');
}

}  // namespace

engine::Ref<PowerTimeManager> PowerTimeManager::instance() {
    return engine::Slot<engine::Ref<PowerTimeManager>>();
}

void PowerTimeManager::SetStartTime(int time) {
    if (startTime == 0) startTime = time;
    isOpenDownTime = true;
}

void PowerTimeManager::SetShowText(engine::Ref<engine::Text> txt, engine::Action onPowerAdd) {
    showTxt = txt;
    OnAddPower = std::move(onPowerAdd);
    isOpenDownTime = true;
    // A new label shows the seconds left at once, not only from the next counted second on.
    const bool counting = startTime > 0 && endlessTime <= 0;
    if (showTxt && counting && PlayerDataManager::GetGamePower() < PlayerDataManager::maxPower)
        showTxt->SetText(ClockText(startTime));
}

void PowerTimeManager::SetInfinitePower(engine::Ref<engine::Text> txt, int allTime) {
    timeText = txt;
    if (timeText) timeText->node->SetActive(true);
    endlessTime = allTime;
    starTime.Set(1.0f);  // The label is written in the very next frame.
    openDownTime = true;
}

void PowerTimeManager::AddInfinitePower(int second) {
    endlessTime += second;
    if (endlessTime > 0) openDownTime = true;
}

void PowerTimeManager::OnCreate() {
    node->KeepAcrossScenes();
    if (instance()) return;
    engine::Slot<engine::Ref<PowerTimeManager>>() = this;
    seenPower = DataManager::getCount(CurrentType::Power);
    DataManager::addListener(this, [this](int id) {
        if (id == static_cast<int>(CurrentType::Power)) OnPowerWritten();
    });
}

void PowerTimeManager::OnPowerWritten() {
    const int before = std::exchange(seenPower, DataManager::getCount(CurrentType::Power));
    if (seenPower >= before || seenPower >= PlayerDataManager::maxPower) return;
    // A countdown left over from before stamina was last full belongs to a period that is over.
    if (before >= PlayerDataManager::maxPower || startTime <= 0) return StartRefillPeriod();
    if (PlayerDataManager::GetUsePowerTime().empty()) PlayerDataManager::SetUsePowerTime(PlayerDataManager::NowText());
}

void PowerTimeManager::StartRefillPeriod() {
    startTime = PlayerDataManager::recoverTime;
    initTime.Set(0.0f);
    isOpenDownTime = true;
    PlayerDataManager::SetUsePowerTime(PlayerDataManager::NowText());
}

void PowerTimeManager::OnFrame() {
    if (openDownTime && starTime.Tick(engine::Time::Delta())) CountUnlimitedSecond();
    if (isOpenDownTime && initTime.Tick(engine::Time::Delta())) CountRefillSecond();
}

void PowerTimeManager::OnFocusChange(bool focused) {
    if (!focused) PlayerDataManager::WatchInfinitePowerClock(true);
}

void PowerTimeManager::OnQuit() {
    PlayerDataManager::WatchInfinitePowerClock(true);
}

void PowerTimeManager::CountUnlimitedSecond() {
    // The frames count the seconds down, and the clock ends the span as soon as it shows it over, even when it has
    // been moved on.
    const int saved = PlayerDataManager::GetInfinitePowerSeconds(false);
    endlessTime = std::min(endlessTime - 1, saved);
    if (endlessTime <= 0) {
        // More minutes may have been bought since the countdown was set.
        openDownTime = saved > 1;
        endlessTime = openDownTime ? saved : 0;
        if (!openDownTime) {
            PlayerDataManager::ClearInfinitePower();
            NotifyPowerChanged();
        }
    }
    if (timeText) timeText->SetText(ClockText(endlessTime));
}

void PowerTimeManager::CountRefillSecond() {
    const bool shown = showTxt && endlessTime <= 0;
    if (PlayerDataManager::GetGamePower() >= PlayerDataManager::maxPower) {
        if (!shown) return;
        showTxt->node->SetActive(false);
        NotifyPowerChanged();
        return;
    }
    if (--startTime <= 0) {
        PlayerDataManager::AddGamePower(1);
        PlayerPrefManager::Instance().AddIntPlayerprefVal(PlayerPrefKey::Addtimes, 1);
        PlayerDataManager::SetUsePowerTime(PlayerDataManager::NowText());
        startTime = PlayerDataManager::recoverTime;
        if (shown) NotifyPowerChanged();
    }
    if (shown && showTxt) showTxt->SetText(ClockText(startTime));
}

void PowerTimeManager::NotifyPowerChanged() const {
    // Called on a copy, since the action usually binds itself anew.
    if (showTxt && OnAddPower) engine::Action{OnAddPower}();
}

ENGINE_REGISTER(PowerTimeManager);

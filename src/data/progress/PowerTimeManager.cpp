#include "data/progress/PowerTimeManager.h"

#include <algorithm>
#include <utility>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Store.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace {

constexpr int64_t kSecond = engine::DateTime::kTicksPerSecond;
constexpr int64_t kPeriod = PlayerDataManager::recoverTime * kSecond;

std::string ClockText(int seconds) {
    return std::to_string(seconds / 60) + ":" + engine::PadLeft(std::to_string(seconds % 60), 2, '0');
}

}  // namespace

engine::Ref<PowerTimeManager> PowerTimeManager::instance() {
    return engine::Slot<engine::Ref<PowerTimeManager>>();
}

void PowerTimeManager::SetStartTime(int time) {
    isOpenDownTime = true;
    const bool noted = engine::DateTime::ReadStored(PlayerDataManager::GetUsePowerTime()).has_value();
    if (!noted && PlayerDataManager::GetGamePower() < PlayerDataManager::maxPower) {
        const int served = PlayerDataManager::recoverTime - std::clamp(time, 1, PlayerDataManager::recoverTime);
        PlayerDataManager::SetUsePowerTime(std::to_string(engine::Clock::Now().AddSeconds(-served).ticks));
    }
    FollowNotedPeriod();
}

void PowerTimeManager::SettleRefill() {
    isOpenDownTime = true;
    const int power = PlayerDataManager::GetGamePower();
    if (power >= PlayerDataManager::maxPower) {
        refillEnd.reset();
        return;
    }
    const int64_t now = engine::Clock::Ticks();
    const std::optional<engine::DateTime> noted = engine::DateTime::ReadStored(PlayerDataManager::GetUsePowerTime());
    // A start later than now is one that a clock set back unseen has left ahead, or a damaged save.
    const int64_t begun = noted ? std::min(noted->ticks, now) : now;
    const int paid = static_cast<int>(std::min<int64_t>((now - begun) / kPeriod, PlayerDataManager::maxPower - power));
    const int64_t start = begun + paid * kPeriod;
    // The points and the period that they move on are saved as one.
    const engine::Store::Batch together;
    if (!noted || noted->ticks != start) PlayerDataManager::SetUsePowerTime(std::to_string(start));
    refillEnd = power + paid < PlayerDataManager::maxPower ? std::optional(start + kPeriod) : std::nullopt;
    if (paid > 0) {
        PlayerDataManager::AddGamePower(paid);
        PlayerPrefManager::Instance().AddIntPlayerprefVal(PlayerPrefKey::Addtimes, paid);
        if (showTxt && endlessTime <= 0) NotifyPowerChanged();
    }
    ShowRefill();
}

int PowerTimeManager::SecondsToNextPoint() const {
    if (!refillEnd) return 0;
    const int64_t left = std::clamp<int64_t>(*refillEnd - engine::Clock::Ticks(), 0, kPeriod);
    return static_cast<int>((left + kSecond - 1) / kSecond);
}

void PowerTimeManager::SetShowText(engine::Ref<engine::Text> txt, engine::Action onPowerAdd) {
    showTxt = txt;
    OnAddPower = std::move(onPowerAdd);
    isOpenDownTime = true;
    // A new label shows the seconds left at once, not only from the next second on.
    startTime = -1;
    ShowRefill();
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
    if (seenPower == before) return;
    if (seenPower < before && seenPower < PlayerDataManager::maxPower) {
        // A period noted from before stamina was last full is over. A spend has noted its period already, which this
        // notes again a moment later; anything else that takes points has its period noted here.
        if (PlayerDataManager::BeginsRefillPeriod(before, seenPower))
            PlayerDataManager::SetUsePowerTime(PlayerDataManager::NowText());
        isOpenDownTime = true;
    }
    FollowNotedPeriod();
}

void PowerTimeManager::FollowNotedPeriod() {
    const std::optional<engine::DateTime> noted = engine::DateTime::ReadStored(PlayerDataManager::GetUsePowerTime());
    const bool running = noted && PlayerDataManager::GetGamePower() < PlayerDataManager::maxPower;
    refillEnd = running ? std::optional(noted->ticks + kPeriod) : std::nullopt;
    ShowRefill();
}

void PowerTimeManager::ShowRefill() {
    const int left = SecondsToNextPoint();
    if (left == std::exchange(startTime, left) || !showTxt || endlessTime > 0 || !refillEnd) return;
    showTxt->SetText(ClockText(left));
}

void PowerTimeManager::OnFrame() {
    if (openDownTime && starTime.Tick(engine::Time::Delta())) CountUnlimitedSecond();
    if (!isOpenDownTime) return;
    // The clock decides, whatever the frames make of it; the paused game's frames count as well.
    const bool second = initTime.Tick(engine::Time::UnscaledDelta());
    const int64_t now = engine::Clock::Ticks();
    const bool setBack = now < std::exchange(lastClock, now);
    if (second || setBack || (refillEnd && now >= *refillEnd)) {
        // While a span of unlimited stamina runs, the reading is kept every second: a run that ends without a quit
        // leaves the next no more of the span than a quit would, less than a second aside, whatever the clock does
        // before that run starts.
        const bool span =
            !PlayerPrefManager::Instance().GetPlayerprefStringVal(PlayerPrefKey::InfinitePowerStarTime).empty();
        PlayerDataManager::WatchClock(second && span);
        SettleRefill();
    }
    if (second) CountRefillSecond();
    ShowRefill();
}

void PowerTimeManager::OnFocusChange(bool focused) {
    if (!focused) PlayerDataManager::WatchClock(true);
}

void PowerTimeManager::OnQuit() {
    PlayerDataManager::WatchClock(true);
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
    if (openDownTime) return;
    // The map shows both countdowns in one label, which goes on with the refill at once rather than reading 0:00.
    startTime = -1;
    ShowRefill();
}

void PowerTimeManager::CountRefillSecond() {
    // At full stamina the label hides, every second, in case a screen has shown it since.
    if (refillEnd || !showTxt || endlessTime > 0) return;
    showTxt->node->SetActive(false);
    NotifyPowerChanged();
}

void PowerTimeManager::NotifyPowerChanged() const {
    // Called on a copy, since the action usually binds itself anew.
    if (showTxt && OnAddPower) engine::Action{OnAddPower}();
}

ENGINE_REGISTER(PowerTimeManager);

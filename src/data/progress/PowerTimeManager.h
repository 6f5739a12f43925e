#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace engine {
class Text;
}

/// Counts down, in every scene, to the next point of stamina and, once a second, to the end of unlimited stamina.
/// A screen may bind labels to both countdowns; they count as unbound once it is destroyed.
///
/// The refill runs on the wall clock: a period ends when the clock shows it 300 s past its start in "UsePowerTime",
/// whether the game ran all that time or not, and its point is paid in that very frame.
///
/// It watches the item store, so that points taken by anything at all start the refill as a spend should: taken from
/// full stamina, or while no period is noted, they begin a whole period there and then; taken below full, they leave
/// the running period as it is.
class PowerTimeManager : public engine::Component {
public:
    /// The first one created; null until then.
    static engine::Ref<PowerTimeManager> instance();

    /// Starts the refill countdown. Stamina short of full with no period noted begins one that ends in `time`
    /// seconds; a running period keeps its end.
    void SetStartTime(int time);
    /// Pays a point for every whole period that the clock shows over, moves the running period on to the start of the
    /// next, and starts the countdown. Stamina short of full with no period noted, or with one that begins later than
    /// now, begins one now. Each start calls it for the time away; the countdown calls it while the game runs.
    void SettleRefill();
    /// The seconds to the next point, counted up; 0 at full stamina.
    int SecondsToNextPoint() const;
    /// Binds the refill label, writes the seconds left into it while stamina is short, and starts the countdown.
    /// `onPowerAdd` is called when stamina changes, for as long as the label lives.
    void SetShowText(engine::Ref<engine::Text> txt, engine::Action onPowerAdd);
    /// Binds and shows the label of the unlimited countdown, and starts that at `allTime` seconds.
    void SetInfinitePower(engine::Ref<engine::Text> txt, int allTime);
    void AddInfinitePower(int second);

    void OnCreate() override;
    void OnFrame() override;
    /// The clock is noted for the next run, which may find it set back.
    void OnFocusChange(bool focused) override;
    void OnQuit() override;

private:
    void OnPowerWritten();
    void FollowNotedPeriod();
    void ShowRefill();
    void CountUnlimitedSecond();
    void CountRefillSecond();
    void NotifyPowerChanged() const;

    bool isOpenDownTime = false;
    std::optional<int64_t> refillEnd;  // When the running period ends, by the clock; none at full stamina.
    int64_t lastClock = 0;             // The clock as the last frame read it.
    int startTime = -1;                // The seconds to the next point that the label shows.
    int seenPower = 0;                 // The stamina as the item store last held it.
    engine::Ticker initTime;           // Time gathered towards the next second.
    engine::Ref<engine::Text> showTxt;
    engine::Action OnAddPower;

    bool openDownTime = false;
    int endlessTime = 0;      // Seconds of unlimited stamina left.
    engine::Ticker starTime;  // Time gathered towards the next of them.
    engine::Ref<engine::Text> timeText;
};

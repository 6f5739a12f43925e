#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace engine {
class Text;
}

/// Counts down, once a second and in every scene, to the next point of stamina and to the end of unlimited stamina.
/// A screen may bind labels to both countdowns; they count as unbound once it is destroyed.
///
/// It watches the item store, so that points taken by anything at all start the refill as a spend should: taken from
/// full stamina, or while no countdown runs, they begin a whole period there and then; taken below full, they leave
/// the running countdown as it is.
class PowerTimeManager : public engine::Component {
public:
    /// The first one created; null until then.
    static engine::Ref<PowerTimeManager> instance();

    /// Starts the refill countdown at `time` seconds. One that is running keeps its seconds.
    void SetStartTime(int time);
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
    void StartRefillPeriod();
    void CountUnlimitedSecond();
    void CountRefillSecond();
    void NotifyPowerChanged() const;

    bool isOpenDownTime = false;
    int startTime = 0;        // Seconds to the next point.
    int seenPower = 0;        // The stamina as the item store last held it.
    engine::Ticker initTime;  // Time gathered towards the next of them.
    engine::Ref<engine::Text> showTxt;
    engine::Action OnAddPower;

    bool openDownTime = false;
    int endlessTime = 0;      // Seconds of unlimited stamina left.
    engine::Ticker starTime;  // Time gathered towards the next of them.
    engine::Ref<engine::Text> timeText;
};

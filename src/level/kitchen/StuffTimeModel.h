#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "level/kitchen/StuffColorGradual.h"

namespace engine {
class Image;
}

enum class StuffTimeModelType { MAKE = 0, FAIL = 1 };

/// The make or burn timer of one slot. It sits on the timer's node, shows that node while it runs and fills its child
/// "Pro"; an optional child "redState" comes up for the last third. It stands still while the level is paused or over.
class StuffTimeModel : public engine::Component {
public:
    /// `complete` hears `ind` at the end of a run, unless that is a burn run and food cannot burn.
    void Init(int ind, StuffTimeModelType modelType, float timeTotal, std::function<void(int)> complete);
    /// Changes the duration; a run in progress keeps its elapsed time.
    void InitMackTime(float time);
    /// With `specialTime` the run takes half a second, so that the tutorial need not wait.
    void Restart(bool specialTime);
    void Hide();
    /// The food picture that is shown, and pulses, only while this timer runs.
    void SetGradualImage(engine::Ref<engine::Image> img) { gradualImg = img; }

    /// Whether it is running.
    bool IsAleradyShowTime() const { return !isStop; }
    /// Seconds until the run ends; 0 while it is not running.
    float GetTimeLeft() const;
    /// Whether the carried skill keeps food from burning.
    static bool JudgeFoodIsStick();

    void OnFrame() override;

    /// Its position among the slot's timers.
    int ind = 0;
    StuffTimeModelType modelType = StuffTimeModelType::MAKE;

private:
    float RunDuration() const;
    void Rewind(bool running);
    void InitRedState();
    void ShowProgress(float fill);
    void EndRun();

    float timeTotal = 0.0f;
    float initTime = 0.0f;
    float timeCurr = 0.0f;
    std::function<void(int)> complete;
    bool isStop = true;
    engine::Ref<engine::Image> gradualImg;
    engine::Ref<engine::Image> proImg;
    engine::Ref<engine::Node> redState;
    engine::Ref<engine::Image> redProImg;
    StuffColorGradual stuffColor;
};

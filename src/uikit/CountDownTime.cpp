#include "uikit/CountDownTime.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "uikit/LoadSpriteManager.h"

ENGINE_REGISTER(CountDownTime);

void CountDownTime::Describe(engine::Type<CountDownTime>& type) {
    type.Field("scaleTime", &CountDownTime::scaleTime);
}

void CountDownTime::SetCountDownTime(int time, float scale, engine::Action onTimeEnd) {
    initTime = time;
    initScale = scale;
    OnTimeEnd = std::move(onTimeEnd);
    delTime.Set(0.0f);
    SetScale(time);
}

void CountDownTime::SetScale(int time) {
    // The last number's tween may have a step left, and would hand the new one a scale of 0 to start from.
    shrink.Kill();
    node->SetLocalScale(initScale);
    LoadSpriteManager::LoadSpriteByName(node->Get<engine::Image>(), std::to_string(time), false);
    node->SetActive(true);
    shrink = node->TweenScale(0.0f, scaleTime);
}

void CountDownTime::OnFrame() {
    if (initTime <= 0) return;
    if (!delTime.Tick(engine::Time::Delta())) return;

    if (--initTime > 0) {
        SetScale(initTime);
        return;
    }
    node->SetActive(false);
    if (const engine::Action ended = OnTimeEnd) ended();
}

#pragma once

#include "engine/scene/Component.h"

/// Shakes its object's rotation, rests, and shakes again for as long as it is shown.
class ButtonShakeCmpt : public engine::Component {
public:
    static void Describe(engine::Type<ButtonShakeCmpt>& type);

    /// Goes on where it was stopped.
    void StartAni();
    void StopAni() { seq.Pause(); }
    /// Starts anew with the present settings, except that the randomness is the default one.
    void RefreshData();

    void OnEnable() override { StartAni(); }
    void OnDisable() override { StopAni(); }

    float duration = 1.5f;
    float intervalTime = 3.0f;
    /// Degrees about each axis.
    float ShackX = 10.0f, ShackY = 10.0f, ShackZ = 10.0f;
    float shakeRandomness = kDefaultRandomness;
    int shakeVibrato = 10;

private:
    static constexpr float kDefaultRandomness = 90.0f;

    void MakeSequence(float randomness);

    engine::Tween seq;
};

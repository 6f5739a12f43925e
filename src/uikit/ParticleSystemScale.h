#pragma once

#include "engine/scene/Component.h"

/// Widens an effect to the screen's aspect when it is created.
class ParticleSystemScale : public engine::Component {
public:
    /// Widens the object and every descendant, so the factor compounds with each level of nesting.
    void GetScale();

    void OnCreate() override { GetScale(); }
};

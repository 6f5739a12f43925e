#pragma once

#include "engine/scene/Component.h"

/// A scale pulse that returns to the scale the object had when the component was created.
class ScaleAnim : public engine::Component {
public:
    /// Out to `invertScale` in `time` seconds, and back in as many.
    void SetTranScaleAnim(engine::Vec3 invertScale, float time);

    void OnCreate() override { initScale = node->LocalScale(); }

private:
    engine::Vec3 initScale = engine::Vec3::One();
};

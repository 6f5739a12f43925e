#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Particles;
}

/// Runs the particle systems that are active under its object when it is created on real time.
class USetParticleSysIgnoreTimeScale : public engine::Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<engine::Ref<engine::Particles>> systems;
};

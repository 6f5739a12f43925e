/*
 * Collects the particle systems once and steps them each frame by unscaled time; later additions
 * are not picked up, and destroyed ones are skipped.
 */
#include "framework/screen/USetParticleSysIgnoreTimeScale.h"

#include "engine/scene/Type.h"
#include "engine/ui/Particles.h"

ENGINE_REGISTER(USetParticleSysIgnoreTimeScale);

void USetParticleSysIgnoreTimeScale::OnCreate() {
    systems = node->GetAllInChildren<engine::Particles>();
}

void USetParticleSysIgnoreTimeScale::OnFrame() {
    for (const engine::Ref<engine::Particles>& system : systems) {
        if (system) system->Simulate(engine::Time::UnscaledDelta());
    }
}

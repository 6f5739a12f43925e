/*
 * Registers the price wording settings and publishes the component through an engine slot.
 * `OnCreate` fills the slot, and `Instance` reads it back from there.
 */
#include "screens/dialogs/PushControl.h"

#include "engine/core/Slots.h"
#include "engine/scene/Type.h"

namespace {

struct LiveControl {
    engine::Ref<PushControl> instance;
};

}  // namespace

void PushControl::Describe(engine::Type<PushControl>& type) {
    type.Field("openAllSwitch", &PushControl::openAllSwitch)
        .Field("buttonPayConfig", &PushControl::buttonPayConfig)
        .Field("buttonBuyQuickUpgrade", &PushControl::buttonBuyQuickUpgrade)
        .Field("buttonBuyWing", &PushControl::buttonBuyWing);
}
ENGINE_REGISTER(PushControl);

engine::Ref<PushControl> PushControl::Instance() {
    return engine::Slot<LiveControl>().instance;
}

void PushControl::OnCreate() {
    engine::Slot<LiveControl>().instance = this;
    // Without this the node would go with its scene and the settings with it.
    node->KeepAcrossScenes();
}

/*
 * Keeps one shared reference to the purchase module: creation stores it, and an earlier lookup
 * searches the scene and keeps its find.
 */
#include "data/pay/UPayment.h"

#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

engine::Ref<UPayment> UPayment::Instance() {
    auto& instance = engine::Slot<engine::Ref<UPayment>>();
    if (!instance) instance = engine::World::FindOfType<UPayment>();
    return instance;
}

void UPayment::OnCreate() {
    engine::Slot<engine::Ref<UPayment>>() = this;
}

ENGINE_REGISTER(UPayment);

#pragma once

#include "engine/core/Slots.h"
#include "engine/scene/World.h"

/// Base of a component singleton that a scene places; it is never created on demand.
template <class T>
class USingletonMono : public engine::Component {
public:
    /// Null when the scene has none.
    static engine::Ref<T> Instance() {
        engine::Ref<T>& instance = engine::Slot<Holder>().instance;
        if (!instance) instance = engine::World::FindOfType<T>();
        return instance;
    }

private:
    struct Holder {
        engine::Ref<T> instance;
    };
};

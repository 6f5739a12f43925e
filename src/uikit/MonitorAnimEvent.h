#pragma once

#include "engine/scene/Component.h"

/// Passes the animation event "OnAnimatorEvent" of its object on to an action, every time it fires.
class MonitorAnimEvent : public engine::Component {
public:
    static void Describe(engine::Type<MonitorAnimEvent>& type);

    void InitEvent(engine::Action animEvent) { OnEvent = std::move(animEvent); }
    void OnAnimatorEvent();

private:
    engine::Action OnEvent;
};

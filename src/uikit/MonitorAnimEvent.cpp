#include "uikit/MonitorAnimEvent.h"

#include "engine/scene/Type.h"

ENGINE_REGISTER(MonitorAnimEvent);

void MonitorAnimEvent::Describe(engine::Type<MonitorAnimEvent>& type) {
    type.Handler("OnAnimatorEvent", &MonitorAnimEvent::OnAnimatorEvent);
}

void MonitorAnimEvent::OnAnimatorEvent() {
    // A copy, because the action may replace itself.
    if (const engine::Action action = OnEvent) action();
}

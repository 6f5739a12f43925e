#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Task.h"
#include "engine/scene/Type.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

// Any callback may change anything, so the wanted state is worked out anew after each.
void Component::Refresh() {
    if (!created && !finished && node->ActiveInHierarchy()) {
        created = true;
        Log::Guard([this] { OnCreate(); });
    }
    const bool wanted = created && !finished && IsRunning();
    if (wanted == running) return;
    running = wanted;
    if (running) {
        SceneGraph::Get().Enlist(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        Log::Guard([this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(finished, true)) return;
    Refresh();
    if (created) Log::Guard([this] { OnDestroy(); });
}

void Component::Remove() {
    if (!std::exchange(doomed, true)) SceneGraph::Get().doomedComponents.emplace_back(this);
}

void Component::RemoveNow() {
    if (finished) return;
    doomed = true;
    Finish();
    if (!node) return;
    const auto owned = std::ranges::find(node->components, this, &std::unique_ptr<Component>::get);
    SceneGraph::Get().graveyard.push_back(std::move(*owned));
    node->components.erase(owned);
    Expire();
}

Job Component::StartRoutine(Routine routine) {
    if (!node || !node->ActiveInHierarchy()) return {};
    hasTasks = true;
    return Task::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasTasks, false)) Task::StopAll(this, Task::Kind::Routine);
}

Job Component::CallLater(float seconds, Action call) {
    return Task::Call(this, seconds, 0.0f, std::move(call));
}

Job Component::CallEvery(float firstSeconds, float interval, Action call) {
    return Task::Call(this, firstSeconds, interval, std::move(call));
}

void Component::CancelCalls() {
    Task::StopAll(this, Task::Kind::Call);
}

bool Component::CallHandler(std::string_view method, std::string_view argument) {
    const TypeInfo::Handler* handler = typeInfo->FindHandler(method);
    if (handler) Log::Guard([&] { handler->call(*this, argument); });
    return handler != nullptr;
}

void BoundHandler::Call(const std::string& eventValue) const {
    if (target) target->CallHandler(method, hasArgument ? argument : eventValue);
}

std::string HandlerArgument(double value) {
    return ToText(value);
}

}  // namespace engine

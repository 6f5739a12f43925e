/*
 * Takes a component through its life. `Refresh` compares the state it should have with the one
 * last announced and calls the steps between, and `Finish` ends it for good. Steps and handlers go
 * through `RunGuarded`, and removal passes through lists of the scene graph.
 */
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
        // Set before the call, so that a callback leading back here does not create twice;
        // `running` below follows the same rule.
        created = true;
        RunGuarded("OnCreate", [this] { OnCreate(); });
    }
    const bool wanted = created && !finished && IsRunning();
    if (wanted == running) return;
    running = wanted;
    if (running) {
        SceneGraph::Get().Enlist(*this);
        RunGuarded("OnEnable", [this] { OnEnable(); });
    } else {
        RunGuarded("OnDisable", [this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(finished, true)) return;
    // With `finished` set the wanted state is off, so a running component gets `OnDisable` before
    // `OnDestroy`.
    Refresh();
    if (created) RunGuarded("OnDestroy", [this] { OnDestroy(); });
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
    // Ownership moves to the graveyard because this object is still in use: `Expire` follows, and
    // the caller may be one of its own methods.
    SceneGraph::Get().graveyard.push_back(std::move(*owned));
    node->components.erase(owned);
    Expire();
}

Job Component::StartRoutine(Routine routine) {
    if (!node || !node->ActiveInHierarchy()) return {};
    // Set before the start, since the routine runs at once and may itself cause `StopRoutines`.
    hasTasks = true;
    return Task::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasTasks, false)) Task::StopAll(*this, Task::Kind::Routine);
}

Job Component::CallLater(float seconds, Action call) {
    return Task::Call(*this, seconds, std::move(call));
}

void Component::CancelCalls() {
    Task::StopAll(*this, Task::Kind::Call);
}

bool Component::CallHandler(std::string_view method, std::string_view argument) {
    const TypeInfo::Handler* handler = typeInfo->FindHandler(method);
    if (handler) RunGuarded(method, [&] { handler->call(*this, argument); });
    // True also when the handler threw.
    return handler != nullptr;
}

void Component::RunGuarded(std::string_view what, const Action& work) const {
    const Log::Scope scope([this, &what] {
        return Format("in {0} of {1} on {2}", what, typeInfo->name, node ? node->Path() : "a destroyed node");
    });
    Log::Guard(work);
}

void BoundHandler::Call(const std::string& eventValue) const {
    if (target) target->CallHandler(method, hasArgument ? argument : eventValue);
}

std::string HandlerArgument(double value) {
    return ToText(value);
}

}  // namespace engine

/*
 * Runs the host component that calls the registered callbacks every frame and parents the
 * services' holder objects. The callback list and the host's node live in a shared slot, so static
 * code reaches them without an instance.
 */
#include "framework/UTools.h"

#include <algorithm>

#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

ENGINE_REGISTER(UTools);

namespace {

struct HostState {
    UTools::CallbackList updateList;
    engine::Ref<engine::Node> trans;
};

}  // namespace

void UTools::CallbackList::operator-=(OnManagerUpdate callback) {
    const auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    // `base()` of a reverse iterator points one past its element, hence the `next`. Removing A
    // from {A, B, A} leaves {A, B}.
    if (last != callbacks.rend()) callbacks.erase(std::next(last).base());
}

UTools::CallbackList& UTools::UpdateList() {
    return engine::Slot<HostState>().updateList;
}

engine::Ref<engine::Node> UTools::trans() {
    return engine::Slot<HostState>().trans;
}

void UTools::CheckTransform() {
    engine::Ref<UTools> host = engine::World::FindOfType<UTools>();
    if (!host) host = engine::Node::Create("UToolsManager")->Add<UTools>();
    // Set here too, so that `trans()` holds the node of a host that was found rather than created.
    engine::Slot<HostState>().trans = host->node;
}

engine::Ref<engine::Node> UTools::CreateTransform(const std::string& name) {
    CheckTransform();
    const engine::Ref<engine::Node> child = trans()->FindChild(name);
    return child ? child : engine::Node::Create(name, trans());
}

void UTools::OnCreate() {
    engine::Slot<HostState>().trans = node;
    node->KeepAcrossScenes();
}

void UTools::OnFrame() {
    // A copy, because a callback may change the list.
    const std::vector<OnManagerUpdate> callbacks = UpdateList().callbacks;
    // A callback removed by an earlier one still runs this frame; one that is added starts with
    // the next.
    for (const OnManagerUpdate callback : callbacks) callback();
}

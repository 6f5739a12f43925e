/*
 * Keeps the lists that drive components: those awaiting their first frame, those with per-frame
 * steps, and what is to be destroyed. `Run` first gives new components their first frame, then
 * drops stopped ones and calls one step on the rest. The code called from here may enable, disable
 * or destroy components, which is why the lists hold `Ref`s that are tested before use.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Slots.h"
#include "engine/scene/Type.h"

namespace engine {

SceneGraph& SceneGraph::Get() {
    return Slot<SceneGraph>();
}

void SceneGraph::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(&component);
    const TypeInfo& type = component.GetType();
    // `listed` keeps a component from entering `stepping` twice when it is switched off and on
    // again between two passes.
    if (!component.listed && (type.hasFrame || type.hasAnimate || type.hasLateFrame)) {
        component.listed = true;
        stepping.emplace_back(&component);
    }
}

void SceneGraph::RunFirstFrames() {
    // Each batch is taken out of the list before it runs; components enlisted by an `OnFirstFrame`
    // form the next batch. One that is not running is dropped, but as it has not started, `Enlist`
    // will enter it again.
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (!component || !component->running || component->started) continue;
            component->started = true;
            component->RunGuarded("OnFirstFrame", [&] { component->OnFirstFrame(); });
        }
    }
}

void SceneGraph::Run(std::string_view name, bool TypeInfo::*has, void (Component::*step)()) {
    RunFirstFrames();
    std::erase_if(stepping, [](const Ref<Component>& component) {
        if (component) component->listed = component->running;
        return !component || !component->running;
    });
    // By index: a step may enable more components, which join in the next pass.
    for (std::size_t i = 0, count = stepping.size(); i < count; ++i) {
        Component* component = stepping[i].Get();
        if (!component || !component->running || !component->started || !(component->GetType().*has)) continue;
        component->RunGuarded(name, [&] { (component->*step)(); });
    }
}

void SceneGraph::Broadcast(std::string_view name, const std::function<void(Component&)>& call) {
    // Collected beforehand, because a call may change the tree; each component is tested again
    // when its turn comes.
    std::vector<Ref<Component>> all;
    for (const auto& root : roots) root->CollectComponents(all);
    for (const Ref<Component>& component : all) {
        if (component && component->created && component->node->ActiveInHierarchy()) {
            component->RunGuarded(name, [&] { call(*component); });
        }
    }
}

void SceneGraph::DestroyDoomed() {
    // Repeated until both lists stay empty, as destruction can doom further objects.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->RemoveNow();
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}

void SceneGraph::DestroyRoots(bool keptToo) {
    for (const auto& root : roots) {
        if (keptToo || !root->kept) root->Destroy();
    }
    DestroyDoomed();
}

}  // namespace engine

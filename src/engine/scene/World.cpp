/*
 * Moves the one scene graph through a frame and tears it down at the end. `Step` advances time
 * before anything else, so that components, tweens and tasks all run on the new time. `EndFrame`
 * then destroys and switches scenes, once the steps are over.
 */
#include "engine/scene/World.h"

#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Task.h"
#include "engine/scene/Type.h"

namespace engine {

void World::Step(float realSeconds) {
    SceneGraph& graph = SceneGraph::Get();
    Time::Advance(realSeconds);
    graph.Run("OnFrame", &TypeInfo::hasFrame, &Component::OnFrame);
    Tween::UpdateAll();
    Task::UpdateAll();
    graph.Run("OnAnimate", &TypeInfo::hasAnimate, &Component::OnAnimate);
    graph.Run("OnLateFrame", &TypeInfo::hasLateFrame, &Component::OnLateFrame);
}

void World::EndFrame() {
    SceneGraph& graph = SceneGraph::Get();
    graph.DestroyDoomed();
    Scenes::Advance();
    graph.RunFirstFrames();
    // The first frames just run may have doomed nodes of their own; this second pass removes them
    // before the frame is drawn.
    graph.DestroyDoomed();
    Task::Sweep();
    graph.ClearGraveyard();
}

void World::NotifyFocus(bool focused) {
    SceneGraph& graph = SceneGraph::Get();
    // The new state is stored before the broadcast, so `HasFocus` already agrees with the argument
    // inside `OnFocusChange`.
    if (std::exchange(graph.focused, focused) == focused) return;
    graph.Broadcast("OnFocusChange", [&](Component& component) { component.OnFocusChange(focused); });
}

bool World::HasFocus() {
    return SceneGraph::Get().focused;
}

void World::Shutdown(bool quitting) {
    SceneGraph& graph = SceneGraph::Get();
    if (quitting) graph.Broadcast("OnQuit", [](Component& component) { component.OnQuit(); });
    // A last step may ask for a singleton, and so make a new root. Whatever is left after that goes without steps.
    graph.DestroyRoots(true);
    graph.DestroyRoots(true);
    Task::Sweep();
    graph.ClearGraveyard();
}

const std::vector<std::unique_ptr<Node>>& World::Roots() {
    return SceneGraph::Get().roots;
}

}  // namespace engine

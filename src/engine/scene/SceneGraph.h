#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The scene's book-keeping, shared by `Node`, `Component`, `World` and `Scenes`. Game code has no use for it.
class SceneGraph {
public:
    static SceneGraph& Get();

    /// Enters a component that has just begun to run in the lists of the steps it has.
    void Enlist(Component& component);
    void RunFirstFrames();
    /// Runs one step on the running components whose type has it, in the order they were enabled.
    void Run(std::string_view name, bool TypeInfo::*has, void (Component::*step)());
    /// Calls every component that was created and is on an active node.
    void Broadcast(std::string_view name, const std::function<void(Component&)>& call);

    void DestroyDoomed();
    void DestroyRoots(bool keptToo);
    /// Frees what was destroyed. Until then its memory stays, because its own code may still be running.
    void ClearGraveyard() { graveyard.clear(); }

    std::vector<std::unique_ptr<Node>> roots;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> graveyard;
    bool focused = true;

private:
    std::vector<Ref<Component>> unstarted, stepping;
};

}  // namespace engine

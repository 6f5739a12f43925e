#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace engine {

template <class T>
class Type;

/// A behaviour on a node. A subclass overrides the steps it needs, declares its template fields and handlers in
/// `Describe`, and is registered in its source file with `ENGINE_REGISTER` (see Type.h).
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// The component's own switch.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Switched on, on an active node.
    bool IsRunning() const { return enabled && node && node->ActiveInHierarchy(); }
    const TypeInfo& GetType() const { return *typeInfo; }

    /// Takes this component, not its node, away at the end of the frame.
    void Remove();
    void RemoveNow();
    bool IsDoomed() const { return doomed || !node || node->IsDoomed(); }

    /// Runs the routine at once to its first wait. It stops for good when the node is deactivated, and does not
    /// start on an inactive one.
    Job StartRoutine(Routine routine);
    void StopRoutines();

    /// A delayed call in game time. It goes on while the node is hidden and dies with the component.
    Job CallLater(float seconds, Action call);
    void CancelCalls();

    /// Calls a declared handler by name; false when there is none.
    bool CallHandler(std::string_view method, std::string_view argument = {});
    /// Runs work of this component. What it throws is logged, and the trace of whatever is logged meanwhile names
    /// `what`, the component and its node.
    void RunGuarded(std::string_view what, const Action& work) const;

    // The steps, called by the engine. One that throws is logged and the frame goes on.

    /// The fields of the whole template or copy are set. Runs on inactive nodes too; must not touch the scene.
    virtual void OnBound() {}
    /// Once, when the node first becomes active, even if the component is switched off.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first enable and before the first draw.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// After the frame's steps, tweens and routines.
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References into the dying subtree still work.
    virtual void OnDestroy() {}
    virtual void OnFocusChange(bool /*focused*/) {}
    /// The application is closing; everything is still there.
    virtual void OnQuit() {}
    /// Lets a copy take over state that is not in declared fields. `source` has the same type.
    virtual void OnCloned(const Component& /*source*/) {}

    /// The node that carries this component.
    Ref<Node> node;

private:
    friend class Node;
    friend class SceneGraph;

    void Refresh();
    void Finish();

    const TypeInfo* typeInfo = nullptr;
    bool enabled = true;
    bool created = false, started = false, running = false, listed = false;
    bool doomed = false, finished = false, hasTasks = false;
};

}  // namespace engine

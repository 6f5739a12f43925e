#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The scene as a whole. The main loop calls `Step`, then `EndFrame`, then draws.
class World {
public:
    /// Advances time, then runs first-frame and frame steps, tweens, routines and delayed calls, animators and late
    /// steps, in that order.
    static void Step(float realSeconds);
    /// Destroys what is doomed, switches scenes, and runs the first-frame steps that are still due.
    static void EndFrame();
    /// Tells the components when the focus really changes. The application starts focused.
    static void NotifyFocus(bool focused);
    /// As last told.
    static bool HasFocus();
    /// Tells the components that the application quits, then destroys everything. Without `quitting` nothing is told,
    /// as when the program is killed.
    static void Shutdown(bool quitting = true);

    static const std::vector<std::unique_ptr<Node>>& Roots();

    /// The first `T` on an active node that is not doomed, or null.
    template <class T>
    static Ref<T> FindOfType() {
        const std::vector<Ref<T>> all = FindAllOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<Ref<T>> FindAllOfType() {
        std::vector<Ref<T>> all;
        for (const std::unique_ptr<Node>& root : Roots()) {
            if (!root->ActiveSelf()) continue;
            for (const Ref<T>& found : root->template GetAllInChildren<T>()) {
                if (!found->IsDoomed()) all.push_back(found);
            }
        }
        return all;
    }
};

}  // namespace engine

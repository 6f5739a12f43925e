#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "toolkit/TypeName.h"

using OnManagerUpdate = void (*)();

/// The framework host: the object "UToolsManager", kept across scene loads. It gives the static services their frame
/// step and carries their holder objects.
class UTools : public engine::Component {
public:
    class CallbackList {
    public:
        /// A callback that is added twice runs twice.
        void operator+=(OnManagerUpdate callback) { callbacks.push_back(callback); }
        /// Removes its most recent registration.
        void operator-=(OnManagerUpdate callback);

    private:
        friend class UTools;
        std::vector<OnManagerUpdate> callbacks;
    };

    /// Runs in order, every frame in which the host exists. A callback that throws ends that frame's run.
    static CallbackList& UpdateList();
    /// The host object; null before it exists.
    static engine::Ref<engine::Node> trans();
    /// Makes sure that the host exists.
    static void CheckTransform();
    /// The host's child named after `T`, made when missing.
    template <class T>
    static engine::Ref<engine::Node> CreateTransform() {
        return CreateTransform(TypeName(typeid(T)));
    }
    /// The host needs no setting up.
    void Initialize() {}

    void OnCreate() override;
    void OnFrame() override;

private:
    static engine::Ref<engine::Node> CreateTransform(const std::string& name);
};

#pragma once

#include "engine/core/Slots.h"
#include "engine/scene/World.h"
#include "toolkit/TypeName.h"

/// Base of a component singleton that is found in the scene, or else created on an object named after it.
template <class T>
class KelvoInstanceMono : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (!HasInstance()) {
            engine::Ref<T> found = engine::World::FindOfType<T>();
            if (!found) found = engine::Node::Create(TypeName(typeid(T)))->template Add<T>();
            found->Adopt();
        }
        return Stored();
    }
    /// Does not create one.
    static bool HasInstance() { return static_cast<bool>(Stored()); }

    void OnCreate() override { Adopt(); }

protected:
    /// Runs once, on the component that becomes the instance.
    virtual void OnInstance() {}

private:
    struct Holder {
        engine::Ref<T> mInstance;
    };

    static engine::Ref<T>& Stored() { return engine::Slot<Holder>().mInstance; }

    void Adopt() {
        if (HasInstance()) return;
        Stored() = static_cast<T*>(this);
        OnInstance();
    }
};

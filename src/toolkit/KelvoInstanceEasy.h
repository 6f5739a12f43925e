#pragma once

#include <memory>

#include "engine/core/Slots.h"

/// Base of a plain manager that is made on first use and lives as long as the application. `T` needs a public
/// default constructor.
template <class T>
class KelvoInstanceEasy {
public:
    virtual ~KelvoInstanceEasy() = default;

    static T& Instance() {
        std::unique_ptr<T>& mInstance = engine::Slot<Holder>().mInstance;
        if (!mInstance) {
            mInstance = std::make_unique<T>();
            static_cast<KelvoInstanceEasy&>(*mInstance).OnInstance();
        }
        return *mInstance;
    }

protected:
    /// Runs once, when `Instance` already answers this object.
    virtual void OnInstance() {}

private:
    struct Holder {
        std::unique_ptr<T> mInstance;
    };
};

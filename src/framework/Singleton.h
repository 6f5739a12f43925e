#pragma once

#include "engine/core/Slots.h"
#include "framework/UTools.h"

/// Base of a static service that can hang objects of its own under the framework host.
template <class T>
class Singleton {
public:
    /// The service's holder object, made on first use.
    static engine::Ref<engine::Node> Trans() {
        engine::Ref<engine::Node>& mTrans = engine::Slot<Holder>().mTrans;
        if (!mTrans) mTrans = UTools::CreateTransform<T>();
        return mTrans;
    }

private:
    struct Holder {
        engine::Ref<engine::Node> mTrans;
    };
};

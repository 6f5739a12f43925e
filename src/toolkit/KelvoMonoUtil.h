#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// Finding and placing the parts of a screen.
class KelvoMonoUtil {
public:
    /// The `T` on the descendant of `tr` at `path`, active or not; null when `tr`, the descendant or the component is
    /// missing. `Find<engine::Node>` answers the descendant itself.
    template <class T>
    static engine::Ref<T> Find(engine::Ref<engine::Node> tr, std::string_view path) {
        const engine::Ref<engine::Node> found = tr ? tr->FindChild(path) : nullptr;
        if constexpr (std::is_same_v<T, engine::Node>) {
            return found;
        } else {
            return found ? found->Get<T>() : nullptr;
        }
    }

    /// Local position 0, no rotation, scale 1.
    static void ResetLocal(engine::Ref<engine::Node> tr) { tr->ResetPlacement(); }
    static void ResetLocal(engine::Ref<engine::Node> tr, engine::Ref<engine::Node> parent) {
        tr->SetParent(parent);
        ResetLocal(tr);
    }
};

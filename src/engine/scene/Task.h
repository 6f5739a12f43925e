#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// A running routine or a pending delayed call, and the list of them all. Game code holds one as a `Job`.
struct Task final : Object {
    enum class Kind { Routine, Call };

    static Job Start(Component& owner, Routine routine);
    static Job Call(Component& owner, float seconds, Action call);
    static void StopAll(const Component& owner, Kind kind);
    /// Resumes what is due, in the order started.
    static void UpdateAll();
    /// Frees stopped tasks; none may be running.
    static void Sweep();

    Task(Component& owner, Kind kind) : owner(&owner), kind(kind) {}
    void Stop() { Expire(); }
    void Suspend(std::coroutine_handle<> frame, const Wait& wait);

private:
    static Task& Add(Component& owner, Kind kind);
    bool IsLive() const { return GetHandle().IsAlive() && owner; }
    void Update();
    void Resume();

    Ref<Component> owner;
    Kind kind;
    std::optional<Routine> routine;
    std::coroutine_handle<> waiting;
    Action call;
    double remaining = 0.0;
    std::int64_t sinceFrame = Time::FrameCount();
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// A running routine or a pending delayed call, and the list of them all. Game code holds one as a `Job`.
struct Task final : Object {
    enum class Kind { Routine, Call };

    static Job Start(Component& owner, Routine routine);
    /// An `interval` of 0 calls once.
    static Job Call(Owner owner, float seconds, float interval, Action call);
    static void StopAll(Owner owner, Kind kind);
    /// Resumes what is due, in the order started.
    static void UpdateAll();
    /// Frees stopped tasks; none may be running.
    static void Sweep();

    Task(Owner owner, Kind kind) : owner(owner), kind(kind) {}
    void Stop() { Expire(); }
    void Suspend(std::coroutine_handle<> frame, const Wait& wait);

private:
    static Task& Add(Owner owner, Kind kind);
    bool IsLive() const { return GetHandle().IsAlive() && owner.IsAlive(); }
    void Update();
    void Resume();

    Owner owner;
    Kind kind;
    std::optional<Routine> routine;
    std::coroutine_handle<> waiting;
    Action call;
    double remaining = 0.0;
    float interval = 0.0f;
    bool realTime = false;
    std::int64_t sinceFrame = Time::FrameCount();
};

}  // namespace engine

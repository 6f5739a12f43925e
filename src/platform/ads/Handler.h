#pragma once

#include <cstdint>
#include <memory>

#include "engine/host/Timers.h"
#include "engine/scene/Component.h"

/// Runs queued actions on the main thread, one a frame, in the order they were queued. The queue is the only state
/// of the ads module that other threads touch.
class Handler : public engine::Component {
public:
    /// Makes the handler's object when there is none. Main thread only.
    static engine::Ref<Handler> Instance();

    Handler();

    /// Callable from any thread, for as long as this handler lives.
    void ExecuteOnMainThread(engine::Action action);

    void OnCreate() override { node->KeepAcrossScenes(); }
    void OnFrame() override;

private:
    friend class GHandler;
    class Queue;
    struct StaticFields;

    /// Outlives the handler, so that no action is lost with it.
    std::shared_ptr<Queue> executeOnMainThreadQueue;
};

/// One-shot timers whose actions run on the main thread, through the `Handler`.
class GHandler {
public:
    class Timer {
    public:
        explicit Timer(engine::Timers::Id id) : id(id) {}
        /// Too late once the timer has expired: its action is queued by then, and still runs.
        void Stop() const { engine::Timers::Stop(id); }

    private:
        engine::Timers::Id id;
    };

    static Timer WaitForMillSeconds(int64_t timeDelay, engine::Action callback);
};

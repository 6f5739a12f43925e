#pragma once

#include <coroutine>
#include <exception>

#include "engine/core/Ref.h"

namespace engine {

struct Task;

/// A coroutine that waits with `co_await NextFrame()`, `Seconds(s)`, `Until(condition)` or another
/// routine. It does nothing until it is awaited or given to `Component::StartRoutine`.
///
/// Write routines as member functions and take parameters by value: references and a lambda's captures do not
/// outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct Task;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend struct Task;
    friend Wait Seconds(float);
    explicit Wait(float seconds) : seconds(seconds) {}

    float seconds;
};

/// Game time: stands still at time scale 0.
inline Wait Seconds(float seconds) {
    return Wait(seconds);
}
inline Wait NextFrame() {
    return Seconds(0.0f);
}
/// Asks once a frame, and does not wait at all if the condition holds already.
Routine Until(std::function<bool()> condition);

/// A started routine or a delayed call. An empty or finished job can be stopped harmlessly.
class Job {
public:
    Job() = default;
    explicit Job(Ref<Task> task) : task(task) {}

    bool IsRunning() const { return static_cast<bool>(task); }
    void Stop() const;

private:
    Ref<Task> task;
};

}  // namespace engine

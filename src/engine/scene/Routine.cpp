/*
 * Runs coroutines and delayed calls frame by frame, as tasks in one shared list. `Start` runs a
 * routine up to its first wait; a wait leaves the suspended frame with the task, and `UpdateAll`
 * resumes it when due. Stopping only marks a task as expired; `Sweep` erases it later, when no
 * task is running.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Slots.h"
#include "engine/scene/Task.h"

namespace engine {
namespace {

/// Frame times do not add up exactly: without this, a wait of whole frames would often last one more.
constexpr double Tolerance = 1e-5;

std::vector<std::unique_ptr<Task>>& Tasks() {
    return Slot<std::vector<std::unique_ptr<Task>>>();
}

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) {
    // The inner routine inherits the task, so that its own waits reach the same `Task::Suspend`.
    // Returning its frame starts it at once; at its end `final_suspend` passes control back to
    // `caller`.
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Suspend(frame, *this);
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

void Job::Stop() const {
    if (task) task->Stop();
}

Task& Task::Add(Component& owner, Kind kind) {
    return *Tasks().emplace_back(std::make_unique<Task>(owner, kind));
}

Job Task::Start(Component& owner, Routine routine) {
    Task& task = Add(owner, Kind::Routine);
    const Job job(&task);
    routine.frame.promise().task = &task;
    task.waiting = routine.frame;
    task.routine.emplace(std::move(routine));
    task.Resume();
    return job;
}

Job Task::Call(Component& owner, float seconds, Action call) {
    Task& task = Add(owner, Kind::Call);
    task.remaining = seconds;
    task.call = std::move(call);
    return Job(&task);
}

void Task::StopAll(const Component& owner, Kind kind) {
    for (const auto& task : Tasks()) {
        if (task->owner == &owner && task->kind == kind) task->Stop();
    }
}

void Task::UpdateAll() {
    auto& tasks = Tasks();
    // By index, since a running task may add others and so reallocate the list.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->IsLive()) tasks[i]->Update();
    }
}

void Task::Sweep() {
    std::erase_if(Tasks(), [](const auto& task) { return !task->IsLive(); });
}

void Task::Suspend(std::coroutine_handle<> frame, const Wait& wait) {
    waiting = frame;
    remaining = wait.seconds;
    sinceFrame = Time::FrameCount();
}

void Task::Update() {
    // A wait begun in this frame, perhaps earlier in this same pass, does not count this frame's
    // delta. `Seconds(0)` thus resumes in the next frame, even at time scale 0.
    if (sinceFrame == Time::FrameCount()) return;
    remaining -= Time::Delta();
    if (remaining > Tolerance) return;
    if (kind == Kind::Routine) return Resume();
    Stop();
    if (call) owner->RunGuarded("delayed call", call);
}

void Task::Resume() {
    owner->RunGuarded("routine", [this] {
        waiting.resume();
        // `waiting` may have been an inner routine, so the outermost frame decides whether the
        // task is over. It is stopped first because `await_resume` rethrows what the routine
        // threw.
        if (!routine->frame.done()) return;
        Stop();
        routine->await_resume();
    });
}

}  // namespace engine

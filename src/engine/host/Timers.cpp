/*
 * Keeps one-shot callbacks in a map ordered by due time and fires them from one of two drivers.
 * Without a worker, `Advance` moves a virtual clock and fires on the calling thread; after
 * `StartWorker`, a thread sleeps until the earliest entry is due. Both go through `FireUntil`, and
 * one mutex guards the pending timers.
 */
#include "engine/host/Timers.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Slots.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

class TimerQueue {
public:
    ~TimerQueue() { StopAll(); }

    Timers::Id Start(int64_t milliseconds, std::function<void()> callback) {
        const std::lock_guard lock(mutex);
        // Due times must come from the clock that the active driver compares them with; a running
        // worker means real time.
        const auto now = worker.joinable() ? SteadyClock::now() : virtualNow;
        pending.emplace(now + std::chrono::milliseconds(milliseconds), Timer{++lastId, std::move(callback)});
        // The new timer may be due before the one that the worker sleeps for, so it has to look
        // again.
        changed.notify_one();
        return lastId;
    }

    void Stop(Timers::Id id) {
        const std::lock_guard lock(mutex);
        std::erase_if(pending, [id](const auto& entry) { return entry.second.id == id; });
    }

    void StartWorker() {
        // Allows a new start after `StopAll`. No worker may be running here: assigning to a
        // joinable `std::thread` ends the program.
        stopping = false;
        worker = std::thread([this] { Work(); });
    }

    void Advance(double seconds) {
        const std::lock_guard lock(mutex);
        virtualNow += std::chrono::round<SteadyClock::duration>(std::chrono::duration<double>(seconds));
        FireUntil(virtualNow);
    }

    void StopAll() {
        {
            const std::lock_guard lock(mutex);
            pending.clear();
            // Set under the lock, so that the worker cannot check the flag, miss the notice and
            // then sleep on.
            stopping = true;
        }
        changed.notify_one();
        // Joined after the lock is released, since the worker needs the mutex to wake up and leave
        // its loop.
        if (worker.joinable()) worker.join();
    }

private:
    struct Timer {
        Timers::Id id;
        std::function<void()> callback;
    };

    void Work() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (pending.empty()) {
                changed.wait(lock);
            } else {
                // A copy: the entry may be stopped, and erased, during the wait.
                const SteadyClock::time_point due = pending.begin()->first;
                changed.wait_until(lock, due);
            }
            FireUntil(SteadyClock::now());
        }
    }

    /// Callbacks run under the lock, which is what lets `Stop` promise that none is still running.
    void FireUntil(SteadyClock::time_point now) {
        while (!pending.empty() && pending.begin()->first <= now) {
            // Taken out before the call, so each timer fires once. The mutex is not recursive, so
            // a callback must not call `Start` or `Stop`.
            const auto expired = pending.extract(pending.begin());
            if (expired.mapped().callback) expired.mapped().callback();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::multimap<SteadyClock::time_point, Timer> pending;
    SteadyClock::time_point virtualNow;
    Timers::Id lastId = 0;
    bool stopping = false;
    std::thread worker;
};

}  // namespace

Timers::Id Timers::Start(int64_t milliseconds, std::function<void()> callback) {
    return Slot<TimerQueue>().Start(milliseconds, std::move(callback));
}

void Timers::Stop(Id timer) {
    Slot<TimerQueue>().Stop(timer);
}

void Timers::StartWorker() {
    Slot<TimerQueue>().StartWorker();
}

void Timers::Advance(double seconds) {
    Slot<TimerQueue>().Advance(seconds);
}

void Timers::StopAll() {
    Slot<TimerQueue>().StopAll();
}

}  // namespace engine

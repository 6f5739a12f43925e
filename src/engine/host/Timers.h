#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// One-shot timers outside the frame loop. On the desktop they expire on one worker thread, so a callback may touch
/// nothing but what it captured and guards itself (no slot, no log, no scene). On the test host they follow virtual
/// time. All functions are for the main thread.
class Timers {
public:
    using Id = uint64_t;

    static Id Start(int64_t milliseconds, std::function<void()> callback);
    /// Once this returns the callback is not running and never will.
    static void Stop(Id timer);

    /// Switches from virtual to real time. Call it before the first `Start`.
    static void StartWorker();
    /// Moves virtual time on and runs the expired callbacks, earliest first.
    static void Advance(double seconds);
    /// Drops every timer and ends the worker thread.
    static void StopAll();
};

}  // namespace engine

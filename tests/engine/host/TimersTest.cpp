/*
 * Checks one-shot timers in two modes: virtual ones that expire as the test advances the time, and
 * real ones that a worker thread runs. Each test makes its own Slots first and starts timers
 * within their life. The callbacks write to locals of the test, so these must outlive the timers.
 */
#include "engine/host/Timers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/core/Slots.h"

using engine::Timers;
using namespace std::chrono_literals;

namespace {

TEST(Timers, VirtualTimersExpireOnceEarliestFirstUnlessStopped) {
    const engine::Slots slots;
    std::string order;
    Timers::Start(300, [&] { order += 'c'; });
    Timers::Start(100, [&] { order += 'a'; });
    Timers::Start(100, [&] { order += 'b'; });
    Timers::Stop(Timers::Start(200, [&] { order += 'x'; }));
    // 99 ms, just short of the two timers at 100 ms. The next step passes 300 ms and runs a, b and
    // c, equal times in order of start; the last one shows that none repeats.
    Timers::Advance(0.099);
    EXPECT_EQ(order, "");
    Timers::Advance(1);
    Timers::Advance(1);
    EXPECT_EQ(order, "abc");
}

TEST(Timers, TheWorkerWakesForAnEarlierTimerAndEndsWithoutWaitingForLaterOnes) {
    std::atomic<bool> lateOneRan = false;
    std::promise<std::thread::id> earlyThread;
    {
        const engine::Slots slots;
        Timers::StartWorker();
        // Due in an hour, so the worker has to be woken for the 5 ms timer, and the end of the
        // scope must not wait for this one.
        Timers::Start(3'600'000, [&] { lateOneRan = true; });
        Timers::Start(5, [&] { earlyThread.set_value(std::this_thread::get_id()); });
        auto expiry = earlyThread.get_future();
        ASSERT_EQ(expiry.wait_for(30s), std::future_status::ready);
        EXPECT_NE(expiry.get(), std::this_thread::get_id());
    }
    EXPECT_FALSE(lateOneRan);
}

TEST(Timers, OnceStopReturnsTheCallbackIsOver) {
    const engine::Slots slots;
    Timers::StartWorker();
    for (int round = 0; round < 500; ++round) {
        // Freed straight after the stop: the sanitizers see a callback that still runs.
        const auto runs = std::make_unique<int>();
        const Timers::Id timer = Timers::Start(0, [counter = runs.get()] { ++*counter; });
        // Waits of 0 to 49 µs spread the stops before, during and after the callback.
        std::this_thread::sleep_for(1us * (round % 50));
        Timers::Stop(timer);
        EXPECT_LE(*runs, 1);
    }
}

}  // namespace

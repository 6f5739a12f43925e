/*
 * Checks that Handler runs actions on the main thread, one a frame, and that GHandler's timers
 * hand over their actions in order of expiry. The first two tests move time by hand with Step and
 * Wait, while the next two start the real timer worker and so depend on real threads. The last
 * test covers the switch of the module's log.
 */
#include "platform/ads/Handler.h"

#include <chrono>
#include <thread>

#include "platform/ads/LogHelper.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;

namespace {

class HandlerTest : public EngineTest {
protected:
    engine::Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    std::string notes;
};

TEST_F(HandlerTest, RunsOneActionAFrameInOrderAndSurvivesOneThatThrows) {
    const auto handler = Handler::Instance();
    // The queue is a, the throwing action, b, and then c, which joins only while a is running. The
    // throwing action uses up the second frame, which is why "a" is expected twice.
    handler->ExecuteOnMainThread([&] {
        notes += 'a';
        handler->ExecuteOnMainThread(Note('c'));
    });
    handler->ExecuteOnMainThread([] { throw std::runtime_error("failed"); });
    handler->ExecuteOnMainThread(Note('b'));
    for (const char* expected : {"a", "a", "ab", "abc"}) {
        Step();
        EXPECT_EQ(notes, expected);
    }
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(HandlerTest, TimersRunInOrderOfExpiryUnlessStoppedBeforeIt) {
    // The timers are created out of order on purpose: b expires at 1,003 ms and a at 1,001 ms. The
    // one without an action must do no harm and take no frame of its own.
    const auto stoppedLate = GHandler::WaitForMillSeconds(1'003, Note('b'));
    GHandler::WaitForMillSeconds(1'001, Note('a'));
    GHandler::WaitForMillSeconds(1'002, nullptr);
    GHandler::WaitForMillSeconds(500, Note('x')).Stop();
    Wait(1.0f);
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(notes, "a");
    // By now b's timer has expired and its action is waiting for its frame, so stopping it comes
    // too late and b still runs.
    stoppedLate.Stop();
    Step();
    EXPECT_EQ(notes, "ab");
}

// The two tests with real threads are also meant to be run under ThreadSanitizer.

TEST_F(HandlerTest, RealTimersAndOtherThreadsHandTheirActionsToTheMainThread) {
    constexpr int kActionsEach = 200;
    engine::Timers::StartWorker();
    const auto mainThread = std::this_thread::get_id();
    // A plain int is enough, because the actions should run only inside Step on the main thread.
    // An action run elsewhere would not be counted, and the totals would differ.
    int ran = 0;
    const auto count = [&] { ran += std::this_thread::get_id() == mainThread; };

    // Declared after `count` and `ran`, the thread is joined before either of them is destroyed.
    const std::jthread other([&count, &handler = *Handler::Instance()] {
        for (int i = 0; i < kActionsEach; ++i) handler.ExecuteOnMainThread(count);
    });
    for (int i = 0; i < kActionsEach; ++i) {
        GHandler::WaitForMillSeconds(i % 5, count);
        GHandler::WaitForMillSeconds(3'600'000, Note('x')).Stop();
        Step();
    }
    // Half of the 400 actions come from the other thread and half from timers. The limit of 20
    // seconds turns a lost action into a failed test instead of an endless one.
    for (const auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
        if (ran == 2 * kActionsEach) break;
        Step();
        std::this_thread::sleep_for(100us);
    }
    EXPECT_EQ(ran, 2 * kActionsEach);
    EXPECT_EQ(notes, "");
}

TEST_F(HandlerTest, QuittingDropsRealTimersWithoutWaitingForThem) {
    engine::Timers::StartWorker();
    const auto captured = std::make_shared<int>(0);
    // Each action holds its own copy of the pointer. After Stop a use count of 1 proves that every
    // action was destroyed, those already expired as well as the one due in an hour, and the value
    // 0 proves that none ran.
    for (const int delay : {0, 1, 2, 3'600'000}) GHandler::WaitForMillSeconds(delay, [captured] { ++*captured; });
    Stop();
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(*captured, 0);
}

TEST_F(HandlerTest, TheModulesLogIsSilentButForFormattedErrors) {
    // The count adds up over both rounds. With the log closed only the formatted error gets
    // through; once it is open all four lines do, which makes 1 + 4.
    for (const int expected : {1, 1 + 4}) {
        LogHelper::logI("line");
        LogHelper::logI("line {0}", 1);
        LogHelper::logE("line");
        LogHelper::logE("line {0}", 2);
        EXPECT_EQ(CountLogged("line"), expected);
        LogHelper::openLog() = true;
    }
}

}  // namespace

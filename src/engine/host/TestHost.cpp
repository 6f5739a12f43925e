/*
 * Drives an application without waiting for real time. `Connect` seeds the random numbers and
 * makes `Time` the source of `Clock`; `BeginFrame` then counts a frame and fires the timers that
 * fell due, and `Time` follows from that count.
 */
#include "engine/host/TestHost.h"

#include "engine/base/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/host/Timers.h"

namespace engine {

TestHost::TestHost(uint64_t seed, DateTime time) : seed(seed), clockStart(time) {}

// Defined here because `unique_ptr` needs the complete `Renderer` to delete it, and the header
// only declares that class.
TestHost::~TestHost() = default;

void TestHost::Connect() {
    focused = true;
    // Each run draws its own numbers, as it would on a real machine.
    constexpr uint64_t kSeedStepPerRun = 0x9e3779b97f4a7c15;
    Random::Seed(seed);
    seed += kSeedStepPerRun;
    Clock::SetSource([this] { return Clock::Reading{Time(), Time()}; });
}

void TestHost::Disconnect() {
    renderer.reset();
}

double TestHost::BeginFrame() {
    constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
    ++framesSinceClockStart;
    Timers::Advance(kFrameSeconds);
    return kFrameSeconds;
}

DateTime TestHost::Time() const {
    // Derived from the whole count, so rounding cannot add up over frames: 90 frames are 1.5
    // seconds.
    return {clockStart.ticks + framesSinceClockStart * DateTime::kTicksPerSecond / kFramesPerSecond};
}

void TestHost::SetTime(DateTime time) {
    clockStart = time;
    framesSinceClockStart = 0;
}

void TestHost::SetWindowSize(int width, int height) {
    windowWidth = width;
    windowHeight = height;
}

Renderer& TestHost::Screen() {
    if (!renderer) renderer = Renderer::OffScreen(windowWidth, windowHeight);
    return *renderer;
}

}  // namespace engine

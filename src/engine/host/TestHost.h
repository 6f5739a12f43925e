#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Clock.h"
#include "engine/host/Host.h"

namespace engine {

class Renderer;

/// A host without display or sound device: 60 virtual frames a second, seeded random numbers, and a wall clock that
/// moves with the frames. It can serve one application after another. Input goes straight to `Ui::Feed...`.
class TestHost : public Host {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Noon of an ordinary day, so that a test crosses midnight only when it means to.
    static DateTime DefaultTime() { return *DateTime::From(2026, 1, 15, 12); }

    explicit TestHost(uint64_t seed = 1, DateTime time = DefaultTime());
    ~TestHost() override;

    void Connect() override;
    void Disconnect() override;
    double BeginFrame() override;
    void Present() override {
        if (present) present();
    }
    bool HasFocus() const override { return focused; }

    void SetFocus(bool hasFocus) { focused = hasFocus; }
    /// Local time, which on this host is also universal time.
    DateTime Time() const;
    /// Sets the wall clock; frame time and timers do not notice.
    void SetTime(DateTime time);
    /// The size of the window that the host stands for, which `Screen` draws at. It takes effect at the next
    /// connection, since the screen is made anew for each.
    void SetWindowSize(int width, int height);
    /// Made on first use, since most runs draw nothing.
    Renderer& Screen();

    /// What ends every frame; nothing unless set, since most runs draw nothing.
    std::function<void()> present;

private:
    uint64_t seed;
    DateTime clockStart;
    int64_t framesSinceClockStart = 0;
    bool focused = true;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Host.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;

/// The real host: a resizable window in which the mouse is the finger and Escape the back key, the system's clocks,
/// and sound when there is a device.
class DesktopHost : public Host {
public:
    struct Window {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
    };

    explicit DesktopHost(Window settings);
    ~DesktopHost() override;

    /// The user's locales, the preferred first, as "ll" or "ll_CC".
    static std::vector<std::string> Locales();

    /// Opens the window. Throws `std::runtime_error` when there is no display.
    void Connect() override;
    void Disconnect() override;
    double BeginFrame() override;
    void Present() override;
    bool HasFocus() const override { return focused; }

private:
    void OpenWindow();
    bool IsVisible() const;
    void Handle(const SDL_Event& event);
    void HandleButton(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);

    Window settings;
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    double lastFrameTime = 0.0;
    double nextFrameTime = 0.0;
    bool focused = true;
};

}  // namespace engine

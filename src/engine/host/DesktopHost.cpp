#include "engine/host/DesktopHost.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/audio/MixerDevice.h"
#include "engine/base/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/host/Platform.h"
#include "engine/host/Timers.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kMinimisedFrameSeconds = 1.0 / 10;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 180;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// While it lives, what is written to the standard error stream is dropped. The system's display and sound libraries
/// chatter there when they probe for devices that do not exist.
class QuietProbing {
public:
    QuietProbing() : stream(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietProbing() {
        dup2(stream, STDERR_FILENO);
        close(stream);
    }

private:
    int stream;
};

bool StartVideo() {
    const QuietProbing quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back to a driver that shows nothing, which is only right when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

void StartAudio() {
    const QuietProbing quiet;
    Audio::SetDevice(OpenMixerDevice());
}

}  // namespace

DesktopHost::DesktopHost(Window settings) : settings(std::move(settings)) {}

DesktopHost::~DesktopHost() {
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

std::vector<std::string> DesktopHost::Locales() {
    std::vector<std::string> names;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
        names.push_back(locale->language + (locale->country ? std::string("_") + locale->country : ""));
    }
    SDL_free(locales);
    return names;
}

void DesktopHost::Connect() {
    OpenWindow();
    renderer = Renderer::ForWindow(window);
    // Shown only now: the renderer may make the window anew for its drawing, and a shown window would flash.
    SDL_ShowWindow(window);
    StartAudio();
    std::random_device entropy;
    Random::Seed(uint64_t{entropy()} << 32 | entropy());
    Timers::StartWorker();
    Platform::SetBrowser([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    lastFrameTime = nextFrameTime = Now();
}

void DesktopHost::OpenWindow() {
    // The click that brings the window to the front is a tap like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!StartVideo()) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
}

void DesktopHost::Disconnect() {
    Audio::SetDevice(nullptr);
    renderer.reset();
}

bool DesktopHost::IsVisible() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

double DesktopHost::BeginFrame() {
    // Due times follow each other, not the wake-ups, so oversleeping does not lower the rate.
    nextFrameTime = std::max(nextFrameTime + (IsVisible() ? kFrameSeconds : kMinimisedFrameSeconds), Now());
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameTime - Now()));

    // Text input stays off outside fields, or an input method would swallow the back key.
    if (Ui::WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Ui::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    const double now = Now();
    const double seconds = now - lastFrameTime;
    lastFrameTime = now;
    return seconds;
}

void DesktopHost::Present() {
    if (IsVisible()) renderer->DrawFrame();
}

void DesktopHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Platform::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
            break;
        case SDL_MOUSEMOTION:
            Ui::FeedPointerMove(
                renderer->WindowToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleButton(event);
            break;
        case SDL_MOUSEWHEEL:
            Ui::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        case SDL_TEXTINPUT:
            Ui::FeedText(event.text.text);
            break;
        default:
            break;
    }
}

void DesktopHost::HandleButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& mouse = event.button;
    const bool secondary = mouse.button == SDL_BUTTON_RIGHT;
    if (mouse.button != SDL_BUTTON_LEFT && !secondary) return;
    const Vec2 point = renderer->WindowToCanvas(static_cast<float>(mouse.x), static_cast<float>(mouse.y));
    const auto feed = mouse.state == SDL_PRESSED ? Ui::FeedPointerDown : Ui::FeedPointerUp;
    feed(point, secondary ? PointerButton::Secondary : PointerButton::Primary);
}

void DesktopHost::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool down = event.key.state == SDL_PRESSED;
    if (down && Ui::WantsText()) {
        if (key == SDLK_BACKSPACE) Ui::FeedText("\b");
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Ui::FeedText("\n");
    }
    if (key == SDLK_ESCAPE || Platform::Facts().keyboard) Ui::FeedKey(SDL_GetKeyName(key), down);
}

}  // namespace engine

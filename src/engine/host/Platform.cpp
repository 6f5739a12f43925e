/*
 * Holds what the host and the program tell each other in one slot: facts, device id, hooks for
 * browser and web server, and flags. The host or a caller sets the hooks; while one is unset, its
 * call does nothing or answers the empty text.
 */
#include "engine/host/Platform.h"

#include "engine/base/Random.h"
#include "engine/core/Slots.h"
#include "engine/io/Store.h"

namespace engine {
namespace {

constexpr size_t kDeviceIdLength = 32;

struct PlatformState {
    PlatformFacts facts;
    std::string deviceId;
    std::function<void(const std::string&)> browser;
    Platform::WebServer webServer;
    bool multiTouch = true;
    bool quitting = false;
};

PlatformState& State() {
    return Slot<PlatformState>();
}

}  // namespace

PlatformFacts& Platform::Facts() {
    return State().facts;
}

const std::string& Platform::DeviceId() {
    // The id starts empty, so the first call appends 32 digits, and later calls find it full and
    // draw nothing.
    std::string& id = State().deviceId;
    while (id.size() < kDeviceIdLength) id += "0123456789abcdef"[Random::Range(0, 16)];
    return id;
}

const std::string& Platform::PersistentDataPath() {
    return Store::Folder();
}

void Platform::SetMultiTouch(bool enabled) {
    State().multiTouch = enabled;
}

bool Platform::MultiTouch() {
    return State().multiTouch;
}

void Platform::OpenUrl(const std::string& url) {
    if (State().browser) State().browser(url);
}

void Platform::SetBrowser(std::function<void(const std::string&)> browser) {
    State().browser = std::move(browser);
}

std::string Platform::PostForm(const std::string& url, const Form& form) {
    return State().webServer ? State().webServer(url, form) : "";
}

void Platform::SetWebServer(WebServer server) {
    State().webServer = std::move(server);
}

void Platform::Quit() {
    // Only sets a flag. `Application::Run` tests it between frames, so the current frame still
    // runs to its end.
    State().quitting = true;
}

bool Platform::IsQuitting() {
    return State().quitting;
}

}  // namespace engine

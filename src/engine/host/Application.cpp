#include "engine/host/Application.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "engine/audio/Voice.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/host/Java.h"
#include "engine/host/Timers.h"
#include "engine/io/Resources.h"
#include "engine/io/Store.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {

Application::Application(Host& host, const Settings& settings) : host(host) {
    // Under a file size limit, a write that would pass it ends the program by this signal. Ignored, the write fails
    // instead, and each writer tells of that as of any failed write: the save by its notice, a log or a picture by
    // its answer.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const std::string& folder : settings.contentFolders) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(folder, ignored)) throw std::runtime_error("no content folder " + folder);
        Resources::AddFolder(folder);
    }
    if (!settings.saveFolder.empty()) Store::Open(settings.saveFolder);
    Platform::Facts() = settings.facts;
    host.Connect();
}

Application::~Application() {
    Log::Guard([this] { World::Shutdown(!abandoned); });
    Timers::StopAll();
    Store::Flush();
    host.Disconnect();
}

void Application::Abandon() {
    abandoned = true;
    Store::Abandon();
}

void Application::Run() {
    while (!Platform::IsQuitting()) Frame();
}

void Application::Frame() {
    const double seconds = host.BeginFrame();
    Audio::Advance(seconds);
    if (host.HasFocus() != focused) {
        focused = !focused;
        if (!focused) Ui::CancelInput();
        World::NotifyFocus(focused);
    }
    Java::DeliverMessages();
    Log::Guard(Ui::BeginFrame);
    Log::Guard([seconds] { World::Step(static_cast<float>(seconds)); });
    Log::Guard(World::EndFrame);
    Log::Guard(Ui::Layout);
    Log::Guard([this] { host.Present(); });
}

}  // namespace engine

#include "engine/host/Application.h"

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

#pragma once

#include <string>
#include <vector>

#include "engine/core/Slots.h"
#include "engine/host/Platform.h"

namespace engine {

class Host;

/// One run of the program: it owns all engine and game state (see `Slots`) and the one main loop. It starts with an
/// empty scene.
class Application {
public:
    struct Settings {
        /// Later folders hide earlier ones.
        std::vector<std::string> contentFolders;
        /// Empty for a store that lives in memory only.
        std::string saveFolder;
        PlatformFacts facts;
    };

    /// Throws `std::runtime_error`, with one line fit for the player, when a folder or the host cannot be used.
    Application(Host& host, const Settings& settings);
    /// Destroys the scene and flushes the store.
    ~Application();
    /// Ends the run as a crash would: the save keeps what has been flushed until now and nothing more, and no
    /// component hears that the application quits. Only the destructor may follow.
    void Abandon();

    /// Runs frames until the game or the host quits.
    void Run();
    void Frame();

private:
    Slots slots;
    Host& host;
    bool focused = true;
    bool abandoned = false;
};

}  // namespace engine

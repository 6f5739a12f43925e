#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

/// The game's command line. The driver takes the same options.
struct GameOptions {
    /// Declares the options on `parser`, which then writes into this object.
    void AddTo(CLI::App& parser);

    /// Empty for the system's language.
    std::string language;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Empty for the program's default.
    std::string saveFolder;
    std::vector<std::string> contentFolders;
    /// "Component.field=value", for the boot scene.
    std::vector<std::string> overrides;
    bool keyboard = false;
    bool verbose = false;
};

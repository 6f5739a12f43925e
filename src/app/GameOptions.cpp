#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/base/Strings.h"

namespace {

constexpr int kLongestSide = 16384;

int ParseSide(const std::string& text) {
    const int side = engine::ParseInt(text).value_or(0);
    return side <= kLongestSide ? side : 0;
}

}  // namespace

void GameOptions::AddTo(CLI::App& parser) {
    const auto readSize = [this](const std::string& text) {
        const auto sides = engine::Split(text, 'x');
        width = ParseSide(sides.front());
        height = ParseSide(sides.back());
        if (sides.size() != 2 || width <= 0 || height <= 0) {
            throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 1280x720");
        }
    };
    // These add to what is there, so that a driver script can add to the command line.
    const auto addList = [&parser](const char* name, std::vector<std::string>& list, const char* help) {
        const auto append = [&list](const std::vector<std::string>& more) {
            list.insert(list.end(), more.begin(), more.end());
        };
        return parser.add_option_function<std::vector<std::string>>(name, append, help)->allow_extra_args(false);
    };

    parser.add_option("--language", language, "Language of the texts: en or zh_Hans")->type_name("CODE");
    parser.add_option_function<std::string>("--size", readSize, "Size of the window")->type_name("WxH");
    parser.add_flag("--fullscreen", fullscreen, "Fill the screen");
    parser.add_option("--save-dir", saveFolder, "Folder of the save")->type_name("DIR");
    addList("--content", contentFolders, "Lay a folder over the bundled content, file by file")->type_name("DIR");
    addList("--set", overrides, "Override a value of the boot scene")->type_name("Component.field=value");
    parser.add_flag("--keyboard", keyboard, "Let all keys reach the game, not only Escape and text entry");
    parser.add_flag("--verbose", verbose, "Print the whole log, not only exceptions");
    parser.set_version_flag("--version", std::string(Game::kTitle) + " " + Game::Version());
    parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (see --help)\n";
    });
}

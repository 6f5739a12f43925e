/*
 * Binds the command-line options to the fields of one options object, so that parsing fills it
 * directly. An option that is not given leaves its field at the default from the header. The
 * window size goes through a check of its own before it is stored, and the list options append to
 * what the object holds.
 */
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/base/Strings.h"
#include "engine/draw/Renderer.h"

// The parser keeps `this` and references to the fields, so the object must stay alive and in place
// until parsing is over.
void GameOptions::AddTo(CLI::App& parser) {
    const auto readSize = [this](const std::string& text) {
        // "1280" alone gives one part that is both front and back, so only the count of parts
        // refuses it. A side that is no number counts as 0 and is refused with the negative ones.
        const auto sides = engine::Split(text, 'x');
        const int64_t across = engine::ParseLong(sides.front()).value_or(0),
                      down = engine::ParseLong(sides.back()).value_or(0);
        if (sides.size() != 2 || across <= 0 || down <= 0) {
            throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 1280x720");
        }
        // Refused here, a window that could not be drawn neither opens nor runs out of memory in its first frame.
        constexpr int longest = engine::Renderer::kLongestSide;
        // Compared while still 64 bits wide: a side of 5000000000 is refused here instead of being
        // cut down by the casts below.
        if (across > longest || down > longest) {
            throw CLI::ValidationError(
                "--size", engine::Format("\"{0}\" is too large to draw: the largest size is {1}x{1}", text, longest));
        }
        width = static_cast<int>(across);
        height = static_cast<int>(down);
    };
    // These add to what is there, so that a driver script can add to the command line.
    const auto addList = [&parser](const char* name, std::vector<std::string>& list, const char* help) {
        const auto append = [&list](const std::vector<std::string>& more) {
            list.insert(list.end(), more.begin(), more.end());
        };
        // One value for each use of the name, as in "--set a=1 --set b=2". With extra arguments
        // allowed, a list would also take the words that follow its value.
        return parser.add_option_function<std::vector<std::string>>(name, append, help)->allow_extra_args(false);
    };

    parser.add_option("--language", language, "Language of the texts: en or zh_Hans")->type_name("CODE");
    parser.add_option_function<std::string>("--size", readSize, "Size of the window, up to 4096x4096")
        ->type_name("WxH");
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

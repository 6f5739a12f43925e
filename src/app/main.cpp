#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "app/Game.h"
#include "engine/base/Strings.h"
#include "engine/host/DesktopHost.h"

namespace {

/// A message box does not wrap its lines by itself.
std::string WrapLines(const std::string& text) {
    constexpr size_t kWidest = 80;
    std::string wrapped;
    for (const std::string& line : engine::Split(text, '\n')) {
        size_t width = 0;
        for (const std::string& word : engine::Split(line, ' ')) {
            if (width > 0 && width + 1 + word.size() > kWidest) {
                wrapped += "\n    ";
                width = 4;
            } else if (width > 0) {
                wrapped += ' ';
                ++width;
            }
            wrapped += word;
            width += word.size();
        }
        wrapped += '\n';
    }
    return wrapped;
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    CLI::App parser("Mist Valley Diner: a casual restaurant game.", "diner");
    options.AddTo(parser);
    CLI11_PARSE(parser, argc, argv);

    try {
        if (options.saveFolder.empty()) options.saveFolder = Game::DefaultSaveFolder();
        engine::DesktopHost host({Game::kTitle, options.width, options.height, options.fullscreen});
        engine::Application application(host, Game::Settings(options));
        Game::PrintLog(options.verbose);
        Game::Start(options, Game::LanguageFor(engine::DesktopHost::Locales()));
        application.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "diner: %s\n", failure.what());
        // Started from a menu, nobody reads the standard error. Without a display this fails at once.
        const std::string message = "The game cannot start:\n\n" + WrapLines(failure.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Game::kTitle, message.c_str(), nullptr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

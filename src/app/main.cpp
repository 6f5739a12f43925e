#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Game.h"
#include "engine/host/DesktopHost.h"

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
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Game::kTitle, failure.what(), nullptr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

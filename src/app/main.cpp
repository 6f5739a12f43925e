/*
 * Parses the command line, opens the window, starts the game in it and runs it until it ends. An
 * exception on the way, from the search for a save folder to the running game, ends in one place:
 * it is printed, shown in a message box and turned into a failing exit code.
 */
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
    // Counted in bytes, as `size()` counts, so a Chinese character in UTF-8 takes three.
    constexpr size_t kWidest = 80;
    std::string wrapped;
    for (const std::string& line : engine::Split(text, '\n')) {
        size_t width = 0;
        for (const std::string& word : engine::Split(line, ' ')) {
            // After 75 bytes a word of 4 still fits (75 + 1 + 4 = 80), and one of 5 starts a new
            // line. A word longer than the limit, such as a path, is never split.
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

/// Started from a menu, nobody reads the standard error. Without a display this fails at once.
void ShowRefusal(const Game::Refusal& words, const std::string& reasons) {
    const std::string message = words.heading + "\n\n" + WrapLines(reasons);
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, words.button.c_str()};
    // The box holds bare pointers into `message`, `button` and `words`, which must all live until
    // the call below returns.
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, nullptr, Game::kTitle, message.c_str(), 1, &button, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    CLI::App parser("Mist Valley Diner: a casual restaurant game.", "diner");
    options.AddTo(parser);
    // On a bad option or --help this macro prints and returns from main, so neither a window nor a
    // message box appears.
    CLI11_PARSE(parser, argc, argv);

    try {
        if (options.saveFolder.empty()) options.saveFolder = Game::DefaultSaveFolder();
        // The application refers to the host, so the host is declared first and destroyed last.
        engine::DesktopHost host({Game::kTitle, options.width, options.height, options.fullscreen});
        engine::Application application(host, Game::Settings(options));
        Game::PrintLog(options.verbose);
        Game::Start(options, Game::LanguageFor(engine::DesktopHost::Locales()));
        application.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "diner: %s\n", failure.what());
        // Host and application are already destroyed here, which is why the words come from a
        // function that needs neither.
        ShowRefusal(Game::RefusalWords(options, engine::DesktopHost::Locales(), Game::SystemHasUnicode()),
                    failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// The command line, and the command that lets a script add to it. Apart from the rest: the parser is slow to compile.

#include <CLI/CLI.hpp>

#include "drive/Command.h"

namespace drive {

void Options::AddTo(CLI::App& parser) {
    const auto readTime = [this](const std::string& text) {
        const auto parsed = engine::DateTime::Parse(text, "yyyy-MM-ddTHH:mm:ss");
        if (!parsed) throw CLI::ValidationError("--time", "\"" + text + "\" is not a time such as 2026-01-31T12:00:00");
        time = *parsed;
    };
    game.AddTo(parser);
    parser.add_option("--seed", seed, "Seed of the random numbers")->type_name("N");
    parser.add_option("--locale", locale, "The system language that the host reports, with a file or not")
        ->type_name("CODE");
    parser.add_option_function<std::string>("--time", readTime, "The wall clock at the start")->type_name("TIME");
    parser.add_flag_callback(
        "--pushes", [this] { pushes = true; }, "Let packs be pushed now and then, as they are to a player");
}

namespace {

void AddOptions(Script& script, const Arguments& arguments) {
    Options& options = script.session.options;
    const size_t foldersBefore = options.game.contentFolders.size();
    CLI::App parser;
    options.AddTo(parser);
    // The parser takes its words from the back.
    parser.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    for (size_t i = foldersBefore; i < options.game.contentFolders.size(); ++i) {
        options.game.contentFolders[i] = script.Resolve(options.game.contentFolders[i]);
    }
}

const Command options("options OPTION...", "add command-line options; once the game runs they wait for a restart",
                      AddOptions);

}  // namespace
}  // namespace drive

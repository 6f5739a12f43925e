#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <iterator>

#include "drive/Command.h"

int main(int argc, char** argv) try {
    // The session makes its temporary save folder at once.
    drive::Session session;
    std::string file;
    CLI::App parser("Plays Mist Valley Diner from a script, without a display and in virtual time.", "diner-drive");
    session.options.AddTo(parser);
    parser.add_option("SCRIPT", file, "The script, or - for standard input")->required();
    parser.footer(drive::Command::Summary());
    CLI11_PARSE(parser, argc, argv);

    drive::Script script(session);
    if (file == "-") {
        script.Run({std::istreambuf_iterator<char>(std::cin), {}}, "stdin");
    } else {
        script.RunFile(file);
    }
    session.Stop();

    std::vector<std::string> complaints = script.Complaints();
    for (const std::string& problem : session.TakeProblems()) complaints.push_back("on quitting: " + problem);
    // What the script printed, cut short as past a file size limit, would pass for all of it.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) complaints.push_back("cannot write what the script printed");
    for (const std::string& complaint : complaints) std::cerr << complaint << '\n';
    return complaints.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << "diner-drive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}

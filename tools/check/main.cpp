/*
 * Reads the folders and topics from the command line, runs the check and prints one finding per
 * line with the total last. The exit code is a failure both for findings and for a check that
 * could not be completed.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "check/Check.h"

int main(int argc, char** argv) {
    std::vector<std::string> folders;
    std::vector<std::string> topics;
    CLI::App parser("Reports the broken references and rules in the content of Mist Valley Diner.", "diner-check");
    parser.add_option("--content", folders, "A folder laid over the bundled content, file by file")->type_name("DIR");
    // The names are gathered before parsing, so that the parser itself can refuse an unknown
    // topic.
    parser.add_option("--topic", topics, "Check only this")->check(CLI::IsMember(check::TopicNames()));
    CLI11_PARSE(parser, argc, argv);

    try {
        const std::vector<std::string> findings = check::Run(folders, topics);
        for (const std::string& finding : findings) std::cout << finding << '\n';
        // `endl` flushes, so that a failed write shows in the stream's state tested next.
        std::cout << "Findings: " << findings.size() << std::endl;
        // A report cut short, as past a file size limit, would read as one with fewer findings.
        if (!std::cout) {
            std::cerr << "diner-check: cannot write the report\n";
            return EXIT_FAILURE;
        }
        return findings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "diner-check: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

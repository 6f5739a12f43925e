#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

/// How a shell command ended, and what it printed on its standard output.
struct Outcome {
    /// Its exit code, or 128 and the number of the signal that ended it, as a shell tells it.
    int exitCode;
    std::string output;
};

/// Runs a shell command to its end.
inline Outcome RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}

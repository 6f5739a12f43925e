/*
 * Runs a script's text line by line: each line is split into words, the first names a registered
 * command, and the command gets the rest. What a command throws travels up to `Run`, which turns
 * it into a complaint with its place and stops there. An `include` comes back in through
 * `RunFile`, which puts the included file's folder in force while that file runs, so that relative
 * paths follow the file being run.
 */
#include "drive/Script.h"

#include <algorithm>
#include <filesystem>

#include "drive/Command.h"
#include "engine/base/Strings.h"

namespace drive {
namespace {

// A circle of includes is noticed by depth alone: 16 files can be nested, and the 17th is refused.
constexpr int kDeepestInclude = 16;

const Command include("include FILE", "run another script", [](Script& script, const Arguments& arguments) {
    // The inner run has filed its own complaint by then; this adds one at the including line.
    if (!script.RunFile(script.Resolve(arguments[0]))) throw Failure("failed");
});

const Command missing("missing KIND NAME",
                      "accept content that was reported missing, as a sound \"Sound/Music/x\"; "
                      "fails when none was",
                      [](Script& script, const Arguments& arguments) {
                          // Splitting the line took the quotes off the name. They are put back,
                          // since the complaint to match has them.
                          const std::string problem = "missing " + arguments[0] + " \"" + arguments[1] + "\"";
                          if (!script.Withdraw(problem)) throw Failure("nothing reported " + problem);
                      });

}  // namespace

bool Script::Withdraw(const std::string& problem) {
    const auto found = std::ranges::find_if(
        complaints, [&](const std::string& complaint) { return complaint.ends_with(": " + problem); });
    if (found == complaints.end()) return false;
    complaints.erase(found);
    return true;
}

bool Script::Run(const std::string& lines, const std::string& name) {
    int number = 0;
    for (const std::string& line : engine::Split(lines, '\n')) {
        const std::string place = engine::Format("{0}:{1}: {2}: ", name, ++number, engine::Trim(line));
        std::optional<std::string> failure;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Drained after a failure too, and ahead of it, so that a logged exception stands before
        // the failure it may have led to.
        for (const std::string& problem : session.TakeProblems()) complaints.push_back(place + problem);
        if (failure) {
            complaints.push_back(place + *failure);
            return false;
        }
    }
    return true;
}

bool Script::RunFile(const std::string& file) {
    const auto lines = engine::Files::Read(file);
    if (!lines || includeDepth == kDeepestInclude) {
        complaints.push_back(file + (lines ? ": includes itself" : ": cannot be read"));
        return false;
    }
    const std::string outerFolder = std::exchange(folder, std::filesystem::path(file).parent_path());
    ++includeDepth;
    const bool finished = Run(*lines, file);
    --includeDepth;
    folder = outerFolder;
    return finished;
}

std::string Script::Resolve(const std::string& path) const {
    const auto beside = (std::filesystem::path(folder) / path).lexically_normal();
    return std::filesystem::exists(beside) ? beside.string() : path;
}

void Script::RunLine(const std::string& line) {
    const auto words = SplitWords(line);
    if (words.empty()) return;
    const Command* command = Command::Find(words.front());
    if (!command) throw Failure("unknown command");
    command->Run(*this, {words.begin() + 1, words.end()});
}

std::vector<std::string> Script::SplitWords(const std::string& line) {
    constexpr const char* kBlanks = " \t\r";
    std::vector<std::string> words;
    // A "#" starts a comment only where a word would begin: `a#b` is one word.
    for (size_t i = 0; (i = line.find_first_not_of(kBlanks, i)) != std::string::npos && line[i] != '#';) {
        std::string& word = words.emplace_back();
        if (line[i] != '"') {
            word = line.substr(i, line.find_first_of(kBlanks, i) - i);
            i += word.size();
            continue;
        }
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            const bool escaped = line[i] == '\\' && i + 1 < line.size();
            if (escaped) ++i;
            word += escaped && line[i] == 'n' ? '\n' : line[i];
        }
        // Steps over the closing quote as well; a loop that ran to the end of the line found none.
        if (i++ == line.size()) throw Failure("a quote is not closed");
    }
    return words;
}

}  // namespace drive

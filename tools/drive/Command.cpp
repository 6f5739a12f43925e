/*
 * Keeps the driver's commands by name and runs them with checked arguments. Constructing a Command
 * registers it, so a static object in any source file is enough to add one. Both constructors end
 * in one kind of function on a Script; the one for game commands wraps its function so that the
 * session is started first. Run reads the usage line as the rule for the arguments, so that text
 * is more than help.
 */
#include "drive/Command.h"

#include <algorithm>
#include <map>

#include "engine/base/Strings.h"

namespace drive {
namespace {

/// Filled before `main` starts, and only read afterwards.
std::map<std::string, const Command*>& Table() {
    // Local to the function so that it is built on first use: commands in other source files
    // register during static initialization, whose order between files is not fixed.
    static std::map<std::string, const Command*> table;
    return table;
}

}  // namespace

Command::Command(std::string usage, std::string help, void (*run)(Session&, const Arguments&))
    : usage(std::move(usage)), help(std::move(help)), run([run](Script& script, const Arguments& arguments) {
          script.session.Start();
          run(script.session, arguments);
      }) {
    Register();
}

Command::Command(std::string usage, std::string help, void (*run)(Script&, const Arguments&))
    : usage(std::move(usage)), help(std::move(help)), run(run) {
    Register();
}

void Command::Register() const {
    // The table keeps a bare pointer, so a command has to outlive every lookup. Of two commands
    // with the same name the later one registered wins.
    Table()[engine::Split(usage, ' ').front()] = this;
}

const Command* Command::Find(const std::string& name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : found->second;
}

std::string Command::Summary() {
    std::string summary = "Commands, one a line; # starts a comment and \"...\" keeps blanks:\n";
    for (const auto& [name, command] : Table())
        summary += engine::Format("  {0,-24} {1}\n", command->usage, command->help);
    return summary;
}

void Command::Run(Script& script, Arguments arguments) const {
    auto parameters = engine::Split(usage, ' ');
    const std::string last = parameters.back();
    parameters.erase(parameters.begin());
    // For "expect PATH TEXT" the words A, big and red become A and "big red": everything from the
    // last parameter on is joined with blanks.
    if ((last == "TEXT" || last == "[TEXT]") && arguments.size() > parameters.size()) {
        const auto rest = arguments.begin() + std::ssize(parameters) - 1;
        *rest = engine::Join(Arguments(rest, arguments.end()), " ");
        arguments.resize(parameters.size());
    }
    const auto required = std::ranges::count_if(parameters, [](const std::string& name) { return name[0] != '['; });
    // "restart [SECONDS]" requires 0 and allows 1; only a last parameter ending in "..." lifts the
    // upper limit.
    if (std::ssize(arguments) < required || (arguments.size() > parameters.size() && !last.ends_with("..."))) {
        throw Failure("usage: " + usage);
    }
    run(script, arguments);
}

void PrintOrCheck(const Session& game, const std::string& value, const Arguments& arguments, size_t expectedIndex) {
    // With "item ID [COUNT]" the index is 1: "item 5" prints the count and "item 5 3" compares it.
    // The comparison is of text, so 03 does not match 3.
    if (expectedIndex >= arguments.size()) {
        game.Print(value);
    } else if (value != arguments[expectedIndex]) {
        throw Failure(engine::Format("expected \"{0}\" but found \"{1}\"", arguments[expectedIndex], value));
    }
}

}  // namespace drive

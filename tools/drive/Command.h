#pragma once

#include <string>
#include <vector>

#include "drive/Script.h"
#include "drive/Session.h"

namespace drive {

using Arguments = std::vector<std::string>;

/// A command of the driver. Defining one in any source file of the driver adds it:
///
///     const Command give("give ID COUNT", "add to the item store", [](Session& game, const Arguments& arguments)
///     {...});
///
/// The usage line sets the number of arguments: "[X]" is optional, a last "TEXT" takes the rest of the line, and a
/// last "X..." any number of words. A command fails by throwing, best a `Failure`.
class Command {
public:
    /// For a command on the game, which is started first if need be.
    Command(std::string usage, std::string help, void (*run)(Session&, const Arguments&));
    /// For a command on the script itself.
    Command(std::string usage, std::string help, void (*run)(Script&, const Arguments&));

    /// Null for an unknown name.
    static const Command* Find(const std::string& name);
    /// A line for every command.
    static std::string Summary();

    void Run(Script& script, Arguments arguments) const;

private:
    void Register() const;

    std::string usage;
    std::string help;
    std::function<void(Script&, const Arguments&)> run;
};

/// For commands that print a value or, given one more argument, check it: does the one or the other.
void PrintOrCheck(const Session& game, const std::string& value, const Arguments& arguments, size_t expectedIndex);

}  // namespace drive

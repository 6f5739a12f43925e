#pragma once

#include <string>
#include <vector>

namespace drive {

class Session;

/// Runs driver commands, one a line, on a session.
class Script {
public:
    /// `folder` is where relative paths of `include` and `--content` start.
    explicit Script(Session& session, std::string folder = ".") : session(session), folder(std::move(folder)) {}

    /// Stops at a command that fails, and then answers false. A logged exception or missing content is a complaint
    /// too, but the script goes on. `name` is for the complaints.
    bool Run(const std::string& lines, const std::string& name);
    bool RunFile(const std::string& file);

    /// A path as the running file means it: from that file's folder, unless nothing is there.
    std::string Resolve(const std::string& path) const;
    /// Everything that went wrong, each as "file:line: what".
    const std::vector<std::string>& Complaints() const { return complaints; }
    /// Takes back the first complaint that ends with `problem`; false when there is none.
    bool Withdraw(const std::string& problem);

    /// The words of a line. Double quotes keep blanks and "#" and know \n, \" and \\.
    static std::vector<std::string> SplitWords(const std::string& line);

    Session& session;

private:
    void RunLine(const std::string& line);

    std::string folder;
    int includeDepth = 0;
    std::vector<std::string> complaints;
};

}  // namespace drive

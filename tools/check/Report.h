#pragma once

#include <string>
#include <vector>

namespace check {

/// What a name in the content can stand for.
enum class Kind { Sprite, Sound, Text, Template, Material };

/// Collects the findings, each a line "file, row or node: what is wrong".
class Report {
public:
    /// A finding that was made before is dropped.
    void Add(const std::string& line);
    void Add(const std::string& where, const std::string& message) { Add(where + ": " + message); }
    /// Answers `holds`.
    bool Expect(bool holds, const std::string& where, const std::string& message);
    /// Answers whether the thing exists.
    bool ExpectExists(Kind kind, const std::string& name, const std::string& where);

    const std::vector<std::string>& Findings() const { return findings; }

private:
    std::vector<std::string> findings;
};

}  // namespace check

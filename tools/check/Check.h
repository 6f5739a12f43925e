#pragma once

#include <string>
#include <vector>

namespace check {

std::vector<std::string> TopicNames();

/// The plausible range of each number in the tables, as the rows of the table in docs/content.md.
std::vector<std::string> RangeLines();

/// Checks the bundled content with `folders` laid over it, in an application of its own, and answers the findings.
/// Without `topics`, all are checked. Throws `std::runtime_error` when a folder or a font is missing.
std::vector<std::string> Run(const std::vector<std::string>& folders, const std::vector<std::string>& topics = {});

}  // namespace check

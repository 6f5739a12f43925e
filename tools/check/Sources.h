#pragma once

#include <string>
#include <vector>

#include "check/Report.h"

namespace check {

/// A name of content that the game's code fixes.
struct CodeName {
    Kind kind;
    std::string name;
    std::string where;
    /// For a text: how many values the code fills in; -1 when that cannot be told.
    int valueCount = -1;
};

/// What the game's sources say about content.
struct Sources {
    /// Read once, from the tree that this program was built from.
    static const Sources& Get();

    /// The literals passed to the functions that take a content name, and the names that code puts together.
    std::vector<CodeName> names;
    /// Every string literal, whatever it is for.
    std::vector<std::string> literals;
};

}  // namespace check

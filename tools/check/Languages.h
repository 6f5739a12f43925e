#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/rules/Texts.h"

namespace check {

/// A language file line by line, with the repeated and malformed lines that the game would pass over.
struct Language {
    struct Entry {
        std::string where;
        /// Empty for a line without "=".
        std::string key;
        std::string text;
    };

    static Language Load(const std::string& code);
    /// English. Keys are looked up in it, and the other files are compared with it.
    static const Language& Reference();

    const Entry* Find(const std::string& key) const;

    std::string file;
    std::vector<Entry> entries;
};

using rules::Placeholders;

}  // namespace check

#pragma once

#include <string>
#include <vector>

/// What keeps the content from loading as it is written: files that cannot be read, tables that do not load or that
/// the game needs and lacks, and languages' files of texts that do not parse. The game refuses to start with any of
/// them, and the content check reports them, in the same words.
class UContentFaults {
public:
    /// Each a line "file: what is wrong". Loads the tables first, in the current language.
    static std::vector<std::string> Find();
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What keeps the content from loading as it is written: files that cannot be read, tables that do not load or that
/// the game needs and lacks, and languages' files of texts that do not parse. The game refuses to start with any of
/// them, and the content check reports them, in the same words.
class UContentFaults {
public:
    /// Each a line "file: what is wrong". Loads the tables first, in the current language.
    static std::vector<std::string> Find();
    /// The files that the game reads but that cannot be read, as `engine::Resources::Faults` tells them. A content
    /// folder may hold other files, such as notes, which are nobody's business.
    static std::vector<std::string> Unreadable();
    /// Whether the game reads a file at that resource path with its extension, such as "CFG/UDataLevel.json".
    static bool IsRead(std::string_view path);
};

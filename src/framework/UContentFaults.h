#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What keeps the content from loading as it is written: files that cannot be read, tables, templates and language
/// files that do not load or that the game needs and lacks, and the price table. The game refuses to start with any of
/// them, and the content check reports them, in the same words.
class UContentFaults {
public:
    /// Each a line "file: what is wrong". Loads the tables first, in the current language.
    static std::vector<std::string> Find();
    /// The files that the game reads but that cannot be read, as `engine::Resources::Faults` tells them. A content
    /// folder may hold other files, such as notes, which are nobody's business.
    static std::vector<std::string> Unreadable();
    /// The files that can be read but that leave the game unplayable: a price table that prices nothing or an item
    /// twice, a template that does not parse, and a language file that is not UTF-8, holds no texts or lacks keys.
    /// Templates are read once for this, and kept for the screens that open them.
    static std::vector<std::string> Unusable();
    /// Whether the game reads a file at that resource path with its extension, such as "CFG/UDataLevel.json" or
    /// "UIPrefabs/Map/Map1.json", or looks into a folder at that path, such as "UIPrefabs/Map". A template in another
    /// folder, such as "UIPrefabs/drafts/OldShop.json", is read only when a template that is read extends it.
    static bool IsRead(std::string_view path);
    /// The templates that the game reads, by path without extension, sorted: those in its folders of templates, and
    /// those that these extend.
    static std::vector<std::string> Templates();
};

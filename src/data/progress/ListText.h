#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A list kept in one saved text: entries that each hold an id and, optionally, a number. An entry that does not
/// parse matches no id, counts as 0 and is written back unchanged.
class ListText {
public:
    ListText(std::string_view text, char entrySeparator, char pairSeparator = '\0');

    bool Has(int id) const { return First(id).has_value(); }
    /// The number of the id's first entry.
    std::optional<int> First(int id) const;
    /// The sum of the numbers of all the id's entries.
    int Sum(int id) const;
    /// The id that an entry of this list's kind holds.
    std::optional<int> IdOf(std::string_view entry) const;

    ListText& Append(std::string_view entry);
    ListText& Append(int id);
    ListText& Append(int id, int number);
    /// Gives the id's entries that number where they stand; without one, appends it.
    ListText& Put(int id, int number);
    ListText& Remove(int id);

    std::string Text() const;

private:
    int NumberOf(std::string_view entry) const;
    std::string Pair(int id, int number) const;

    std::vector<std::string> entries;
    char entrySeparator;
    char pairSeparator;
};

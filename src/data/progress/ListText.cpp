/*
 * Splits a saved text into entries, edits them as strings and joins them again. Ids and numbers
 * are parsed anew for each query, so entries that are not edited keep their exact spelling. Edits
 * change only this object: the caller must save what `Text` returns.
 */
#include "data/progress/ListText.h"

#include <algorithm>
#include <limits>

#include "engine/base/Strings.h"

ListText::ListText(std::string_view text, char entrySeparator, char pairSeparator)
    : entrySeparator(entrySeparator), pairSeparator(pairSeparator) {
    // An empty text must give no entries, since an empty one would put a separator before the
    // first id appended.
    if (!text.empty()) entries = engine::Split(text, entrySeparator);
}

std::optional<int> ListText::First(int id) const {
    for (const std::string& entry : entries) {
        if (IdOf(entry) == id) return NumberOf(entry);
    }
    return std::nullopt;
}

int ListText::Sum(int id) const {
    // Wider than an int, so that two entries of 2000000000 add up to 4000000000 and are then
    // clamped to 2147483647.
    long long sum = 0;
    for (const std::string& entry : entries) {
        if (IdOf(entry) == id) sum += NumberOf(entry);
    }
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<int> ListText::IdOf(std::string_view entry) const {
    // Without a separator in the entry, `find` returns npos and the whole entry is the id: "7_30"
    // and "7" both give 7.
    return engine::ParseInt(entry.substr(0, entry.find(pairSeparator)));
}

ListText& ListText::Append(std::string_view entry) {
    entries.emplace_back(entry);
    return *this;
}

ListText& ListText::Append(int id) {
    return Append(std::to_string(id));
}

ListText& ListText::Append(int id, int number) {
    return Append(Pair(id, number));
}

ListText& ListText::Put(int id, int number) {
    if (!Has(id)) return Append(id, number);
    // Duplicates all get the number: `Put(3, 9)` turns "3_5;4_1;3_8" into "3_9;4_1;3_9", and
    // `Sum(3)` is then 18.
    std::ranges::replace_if(
        entries, [&](const std::string& entry) { return IdOf(entry) == id; }, Pair(id, number));
    return *this;
}

ListText& ListText::Remove(int id) {
    std::erase_if(entries, [&](const std::string& entry) { return IdOf(entry) == id; });
    return *this;
}

std::string ListText::Text() const {
    return engine::Join(entries, std::string(1, entrySeparator));
}

int ListText::NumberOf(std::string_view entry) const {
    const std::vector<std::string> parts = engine::Split(entry, pairSeparator);
    return parts.size() > 1 ? engine::ParseInt(parts[1]).value_or(0) : 0;
}

std::string ListText::Pair(int id, int number) const {
    return std::to_string(id) + pairSeparator + std::to_string(number);
}

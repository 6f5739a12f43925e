#pragma once

// What the query managers do with the rows of a table.

#include <algorithm>
#include <iterator>
#include <vector>

#include "framework/UDataManager.h"

namespace rows {

/// All rows of a table, ascending by `key`.
template <class Row, class Key>
std::vector<const Row*> SortedBy(Key key) {
    std::vector<const Row*> list = UDataManager::Find<Row>();
    std::ranges::stable_sort(list, {}, key);
    return list;
}

/// Null for a position outside the list.
template <class Row>
const Row* At(const std::vector<const Row*>& list, long long position) {
    return position >= 0 && position < std::ssize(list) ? list[position] : nullptr;
}

/// The row at the position where a run without gaps has `id`; null when another row stands there.
template <class Row>
const Row* WithId(const std::vector<const Row*>& list, long long position, int id) {
    const Row* row = At(list, position);
    return row && row->id == id ? row : nullptr;
}

/// The first row whose `key` is `value`, or null.
template <class Row, class Key>
const Row* First(const std::vector<const Row*>& list, Key key, int value) {
    const auto found = std::ranges::find(list, value, key);
    return found == list.end() ? nullptr : *found;
}

template <class Row, class Predicate>
std::vector<const Row*> Where(const std::vector<const Row*>& list, Predicate wanted) {
    std::vector<const Row*> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), wanted);
    return kept;
}

}  // namespace rows

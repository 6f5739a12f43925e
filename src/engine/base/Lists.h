#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Removes the first entry that equals `value`; false when there is none.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace engine

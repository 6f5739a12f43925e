#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// The application's one uniform random number generator. A seed gives the same draws with every standard library.
class Random {
public:
    static void Seed(uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    /// From `min` to `max`.
    static float Range(float min, float max);
    /// From 0 up to but not including 1.
    static float Value();

    /// Throws for an empty list.
    template <class T>
    static const T& Pick(const std::vector<T>& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

    /// Like `Pick`, but takes the item out of the list.
    template <class T>
    static T Take(std::vector<T>& items) {
        const int position = Range(0, static_cast<int>(items.size()));
        T item = std::move(items.at(position));
        items.erase(items.begin() + position);
        return item;
    }

    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (int left = static_cast<int>(items.size()); left > 1; --left) {
            std::swap(items[left - 1], items[Range(0, left)]);
        }
    }
};

}  // namespace engine

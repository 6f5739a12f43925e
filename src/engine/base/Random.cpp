/*
 * Takes its numbers from one shared 64-bit Mersenne Twister, so each draw moves the sequence on
 * for every later caller.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/core/Slots.h"

namespace engine {
namespace {

struct RandomState {
    std::mt19937_64 generator;
};

uint64_t Draw() {
    return Slot<RandomState>().generator();
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Slot<RandomState>().generator.seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The difference is taken in 64 bits because it can exceed an int, as from -2000000000 to
    // 2000000000.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Draw() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // 24 bits are all that a float holds exactly.
    return static_cast<float>(Draw() >> 40) * 0x1p-24f;
}

}  // namespace engine

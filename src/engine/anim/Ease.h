#pragma once

#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    /// Holds the start value until the very end.
    Step
};

constexpr const char* EnumNames(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic "
           "InBack OutBack InOutBack OutElastic OutBounce Step";
}

/// Maps progress from 0 to 1; both ends are exact.
float Evaluate(Ease ease, float t);

/// A smooth line through keys in rising time order, level beyond both ends. Without keys it is the identity.
struct Curve {
    struct Key {
        float time = 0.0f, value = 0.0f;
    };

    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 1.0f : keys.back().time; }

    std::vector<Key> keys;
};

}  // namespace engine

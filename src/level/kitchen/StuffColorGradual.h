#pragma once

#include "engine/scene/Component.h"

/// The tints that food pulses towards while its timers run: red, green, blue and alpha from 0 to 255.
struct StuffColorGradual {
    static void Describe(engine::Type<StuffColorGradual>& type);

    engine::Color fv4{255.0f, 184.0f, 184.0f, 255.0f};  ///< While it cooks.
    engine::Color sv4{229.0f, 229.0f, 229.0f, 255.0f};  ///< While it is on its way to burning.
};

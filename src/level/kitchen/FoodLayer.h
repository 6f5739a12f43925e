#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// One picture of a food view. A child "Stuff_<a>" shows the ingredient of station a, and "Stuff_<b>_<a>" shows it
/// cooked.
struct FoodLayer {
    /// The layers among the view's children, back to front. Throws when a name does not hold a station id.
    static std::vector<FoodLayer> Of(engine::Ref<engine::Node> view);

    engine::Ref<engine::Node> node;
    int stuffId = 0;
    bool isRipe = false;
};

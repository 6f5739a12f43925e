/*
 * Reads the ingredient layers of a food view from its children's names, skipping the other
 * children.
 */
#include "level/kitchen/FoodLayer.h"

#include "engine/base/Strings.h"
#include "level/kitchen/StuffItemBase.h"

std::vector<FoodLayer> FoodLayer::Of(engine::Ref<engine::Node> view) {
    std::vector<FoodLayer> layers;
    for (const engine::Ref<engine::Node>& child : view->Children()) {
        if (!child->Name().starts_with(StuffItemBase::TAG_STUFF)) continue;
        const std::vector<std::string> parts = engine::Split(child->Name(), '_');
        // "Stuff_3" has two parts and gives raw 3; "Stuff_7_3" has three and gives cooked 3.
        const bool isRipe = parts.size() > 2;
        layers.push_back({child, engine::ToInt(parts[isRipe ? 2 : 1]), isRipe});
    }
    return layers;
}

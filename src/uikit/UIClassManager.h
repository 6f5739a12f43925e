#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Image;
}

class ItemIcon;

/// Groups of widgets that screens keep together.
struct UIClassManager {
    /// One reward box of the activity map.
    struct ACBirthRewardUI {
        engine::Ref<engine::Node> RewardObj;
        engine::Ref<engine::Node> boxLight;
        engine::Ref<engine::Image> boxImg;
        engine::Ref<engine::Node> rewardItemPar;
        std::vector<engine::Ref<ItemIcon>> rewardIconList;
    };
};

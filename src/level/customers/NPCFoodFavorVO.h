#pragma once

#include "engine/scene/Node.h"

/// The heart that shows, in levels won by likes, while a customer would still give one.
class NPCFoodFavorVO : public engine::Object {
public:
    NPCFoodFavorVO(engine::Ref<engine::Node> bubble, engine::Ref<engine::Node> trans);

    void SetFavorInit(bool active);
    void SetFavorFlyAnim(engine::Ref<engine::Node> endTran);

private:
    engine::Ref<engine::Node> trans;
    engine::Vec3 starPos;
};

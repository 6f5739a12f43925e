/*
 * Multiplies the x scale of a node tree by the scene scale.
 */
#include "uikit/ParticleSystemScale.h"

#include "data/GameCommonLogicMgr.h"
#include "engine/scene/Type.h"

ENGINE_REGISTER(ParticleSystemScale);

namespace {

void Widen(engine::Node& node, float factor) {
    // Multiplies the present scale, so calling GetScale a second time widens the tree again.
    node.SetLocalScale(node.LocalScale() * engine::Vec3(factor, 1.0f, 1.0f));
    for (const engine::Ref<engine::Node>& child : node.Children()) Widen(*child, factor);
}

}  // namespace

void ParticleSystemScale::GetScale() {
    Widen(*node, GameCommonLogicMgr::Instance().GetSceneScale());
}

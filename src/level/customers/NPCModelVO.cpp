/*
 * Builds customer models on demand and reuses them: a model hangs under its seat while in use and
 * under the pool node between customers. `ShowModel` must come before the animation calls, which
 * otherwise only log an error.
 */
#include "level/customers/NPCModelVO.h"

#include <stdexcept>

#include "data/queries/DataManagerNPC.h"
#include "data/records/UDataNPC.h"
#include "engine/scene/Template.h"
#include "level/GameUI.h"
#include "level/customers/NPCModelControl.h"
#include "toolkit/KelvoLog.h"
#include "toolkit/KelvoMonoUtil.h"

using engine::Node;
using engine::Ref;

namespace {

Ref<Node> Pool() {
    return GameUI::Instance()->node->At("3D/NpcParent");
}

}  // namespace

Ref<Node> NpcModelMgr::ShowNpcModel(Ref<Node> seat, const std::string& prefab) const {
    Ref<Node> model = Pool()->FindChild(prefab);
    // A model at a seat is not a child of the pool, so two customers of one type at the same time
    // get two models.
    if (!model) {
        model = engine::Instantiate("NPC/" + prefab, seat);
        // The bare prefab name is what `FindChild` looks for once the model is back in the pool.
        model->SetName(prefab);
    }
    KelvoMonoUtil::ResetLocal(model, seat);
    return model;
}

void NpcModelMgr::InitNpcModelParent(Ref<Node> obj) const {
    KelvoMonoUtil::ResetLocal(obj, Pool());
}

NPCModelVO::NPCModelVO(int id) : npcID(id), data(DataManagerNPC::GetNPC(id)) {
    if (!data) throw std::runtime_error(engine::Format("There is no customer type {0}", id));
}

void NPCModelVO::ShowModel(Ref<Node> modelParent, NPCVO& npcVo) {
    modelObj = NpcModelMgr::Instance().ShowNpcModel(modelParent, data->prefab);
    modelControl = modelObj->At("model")->GetOrAdd<NPCModelControl>();
    modelControl->SetNPCVO(npcVo);
}

void NPCModelVO::SetModelParent() {
    if (modelObj) NpcModelMgr::Instance().InitNpcModelParent(modelObj);
}

void NPCModelVO::ChangeNPCAnim(AnimState animState) {
    if (!modelControl) return KelvoLog::Error("模型为空：", npcID);
    modelControl->ChangeNPCAnim(animState);
}

void NPCModelVO::CrossFadeNPCAnim(std::string_view animName) {
    if (!modelControl) return KelvoLog::Error("查找不到模型动画控制类");
    modelControl->CrossFadeNPCAnim(animName);
}

// Each call covers a share of the angle still left, so the turn slows down: with a share of 0.1, 0
// degrees becomes 18, then 34.2.
void NPCModelVO::SetModelRoate() {
    if (!modelObj) return;
    const float share = engine::Clamp01(engine::Time::Delta() * GameUI::Instance()->rotateSpeed);
    modelObj->SetLocalRotation(engine::Lerp(modelObj->LocalRotation(), {0.0f, 180.0f, 0.0f}, share));
}

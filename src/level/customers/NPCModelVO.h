#pragma once

#include "engine/scene/Node.h"
#include "level/customers/AnimState.h"
#include "toolkit/KelvoInstanceEasy.h"

class NPCModelControl;
class NPCVO;
class UDataNPC;

/// Keeps the customer models that are not at a seat under the level screen, so that they are built only once.
class NpcModelMgr : public KelvoInstanceEasy<NpcModelMgr> {
public:
    /// Puts a free model of the template "NPC/" + `prefab` at the seat, building one if need be.
    engine::Ref<engine::Node> ShowNpcModel(engine::Ref<engine::Node> seat, const std::string& prefab) const;
    void InitNpcModelParent(engine::Ref<engine::Node> obj) const;
};

/// One entry of a level's customer list: a type of customer, and its model while it is at a seat.
class NPCModelVO {
public:
    /// Throws for an id that is no customer type.
    explicit NPCModelVO(int id);

    void ShowModel(engine::Ref<engine::Node> modelParent, NPCVO& npcVo);
    /// Gives the model back to the pool.
    void SetModelParent();
    void ChangeNPCAnim(AnimState animState);
    void CrossFadeNPCAnim(std::string_view animName);
    /// Turns the model one frame further towards the door.
    void SetModelRoate();

    const int npcID;
    const UDataNPC* const data;
    /// The model in use, or the last one used.
    engine::Ref<engine::Node> modelObj;
    engine::Ref<NPCModelControl> modelControl;
};

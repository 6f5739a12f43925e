#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "level/LevelEnums.h"
#include "toolkit/KelvoInstanceEasy.h"

class LevelNPCMgr;

/// Finds what lost a level and opens the fail notice on it. `FailUIClose` runs when the notice has closed, or at
/// once when there is nothing to point at.
class FailConditionLogic : public KelvoInstanceEasy<FailConditionLogic> {
public:
    /// The language key that names a lose condition; empty for any other value.
    static std::string CauseKey(LevelLostCondition lostCondition);

    void ExecuteFailLogic(LevelLostCondition lostCondition, const LevelNPCMgr* npcMgr,
                          engine::Action FailUIClose) const;

    void CheckFoodStickPath(const LevelNPCMgr* npcMgr, engine::Action FailUIClose, LevelLostCondition cause) const;
    void CheckFoodDiscardPath(const LevelNPCMgr* npcMgr, engine::Action FailUIClose, LevelLostCondition cause) const;
    void CheckNPCAngerPath(const LevelNPCMgr* npcMgr, engine::Action FailUIClose, LevelLostCondition cause) const;
    void CheckNPCAngerLeavePath(const LevelNPCMgr* npcMgr, engine::Action FailUIClose, LevelLostCondition cause) const;
};

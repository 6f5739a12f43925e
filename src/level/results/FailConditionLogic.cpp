/*
 * Finds the node that shows why a level was lost and opens the fail notice on it. ExecuteFailLogic
 * picks a path by lose condition, the path takes its node from the LevelNPCMgr, and PointAt hands
 * node and callback to FailUI. When no notice can open, the callback runs at once, so the end of
 * the level goes on either way.
 */
#include "level/results/FailConditionLogic.h"

#include "engine/base/Log.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/results/FailUI.h"

using engine::Action;
using Cause = LevelLostCondition;

namespace {

// FailUI reads GameUI without testing it, so the instance is checked here first.
void PointAt(engine::Ref<engine::Node> culprit, Action FailUIClose, Cause cause) {
    if (!culprit) {
        engine::Log::Error("模型查找失败");
    } else if (!GameUI::HasInstance() || !GameUI::Instance()->throwImg) {
        engine::Log::Error("失败的图标查找失败");
    } else {
        // The return matters: falling through would call the action just moved away, without
        // waiting for the notice to close.
        return FailUI::Show(cause, culprit, std::move(FailUIClose));
    }
    FailUIClose();
}

}  // namespace

std::string FailConditionLogic::CauseKey(Cause lostCondition) {
    switch (lostCondition) {
        case Cause::StickNum:
            return "foodDiffuse";
        case Cause::DiscardNum:
            return "foodStick";
        case Cause::NPCAngerNum:
            return "npcanger";
        case Cause::NPCAngerLeaveNum:
            return "npcLeave";
        default:
            // UseItemUI casts a raw number from the level record to this type, so other values can
            // arrive; it tests for the empty key.
            return {};
    }
}

void FailConditionLogic::ExecuteFailLogic(Cause lostCondition, const LevelNPCMgr* npcMgr, Action FailUIClose) const {
    switch (lostCondition) {
        case Cause::StickNum:
            return CheckFoodStickPath(npcMgr, FailUIClose, lostCondition);
        case Cause::DiscardNum:
            return CheckFoodDiscardPath(npcMgr, FailUIClose, lostCondition);
        case Cause::NPCAngerNum:
            return CheckNPCAngerPath(npcMgr, FailUIClose, lostCondition);
        case Cause::NPCAngerLeaveNum:
            return CheckNPCAngerLeavePath(npcMgr, FailUIClose, lostCondition);
        default:
            return FailUIClose();
    }
}

void FailConditionLogic::CheckFoodStickPath(const LevelNPCMgr* npcMgr, Action FailUIClose, Cause cause) const {
    // A null manager becomes a null node, so it takes the same way out as a missing model.
    PointAt(npcMgr ? npcMgr->foodStickObj : nullptr, FailUIClose, cause);
}

void FailConditionLogic::CheckFoodDiscardPath(const LevelNPCMgr* npcMgr, Action FailUIClose, Cause cause) const {
    PointAt(npcMgr ? npcMgr->foodDiscardObj : nullptr, FailUIClose, cause);
}

void FailConditionLogic::CheckNPCAngerPath(const LevelNPCMgr* npcMgr, Action FailUIClose, Cause cause) const {
    PointAt(npcMgr ? npcMgr->angerModelObj : nullptr, FailUIClose, cause);
}

void FailConditionLogic::CheckNPCAngerLeavePath(const LevelNPCMgr* npcMgr, Action FailUIClose, Cause cause) const {
    PointAt(npcMgr ? npcMgr->LeaveModelObj : nullptr, FailUIClose, cause);
}

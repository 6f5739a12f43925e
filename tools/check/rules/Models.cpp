// The animators of customers, cooks and skills, whose states and events the code waits for.

#include "check/Element.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/records/UDataNPC.h"
#include "data/records/UDataRole.h"

namespace check {
namespace {

using engine::Format;
using engine::Json;

// State names are looked up letter by letter in the animator, so a renamed state must be changed
// here and in the list given to RequireStates.
constexpr const char* kEatingStates[] = {"吃食物", "吃食物特殊"};
constexpr const char* kCheeringStates[] = {"开心01", "开心02"};
/// The values that code writes to the parameter "state".
constexpr int kMenu = 100, kOutburst = 3;
constexpr int kMoods[] = {kMenu, 2, kOutburst, 4, 5, 6, 13};

void CheckCustomer(Report& report, const Element& model) {
    RequireStates(report, model, {"循环走路", "吃食物", "吃食物特殊", "开心01", "开心02", "愤怒离场"});
    const Json& animator = model.Fields("Animator");
    // A state that is absent passes here, because RequireStates already asks for the named ones
    // and would otherwise be echoed by a second message.
    const auto requireBehaviour = [&](const std::string& name, const char* behaviour) {
        const Json& state = animator["states"][name];
        report.Expect(
            state.IsNull() || (state["behaviours"].Has(behaviour) && !state["loop"].AsBool()), model.Where(),
            Format("the state \"{0}\" needs {1} and must not loop, or the customer never moves on", name, behaviour));
    };
    for (const char* state : kEatingStates) {
        requireBehaviour(state, "AnimatorStateMachine");
        requireBehaviour(state, "EatFoodStateMachine");
    }
    for (const char* state : kCheeringStates) requireBehaviour(state, "AnimatorStateMachine");

    const auto& transitions = animator["transitions"].Items();
    for (const int mood : kMoods) {
        // Only the first transition for a mood is looked at; a later one with the same value goes
        // unchecked.
        const auto taken =
            std::ranges::find_if(transitions, [=](const Json& entry) { return entry["when"] == Json(mood); });
        // The `continue` matters: without a transition, `taken` is the end of the list and must
        // not be read below.
        if (!report.Expect(taken != transitions.end(), model.Where(), Format("no transition when {0}", mood))) continue;
        if (mood == kMenu || mood == kOutburst) requireBehaviour((*taken)["to"].AsString(), "AnimatorStateMachine");
    }
}

// The role id names both the prefab and the state in it, so cook 5 would need a state "5". A cook
// without such a prefab is passed over silently.
void CheckSkillShow(Report& report, const std::string& roleId) {
    const Element show = Element::Load("UIPrefabs/GameSkill/" + roleId);
    if (!show) return;
    Require(report, show, {".", "MonitorAnimEvent"});
    const bool loops = show.Fields("Animator")["states"][roleId]["loop"].AsBool();
    // Looping is refused along with a wrong count, since a looping state would call its single
    // event again on every round.
    report.Expect(
        !loops && CountEvents(show, roleId, "OnAnimatorEvent") == 1, show.Where(),
        Format("the state \"{0}\" must call OnAnimatorEvent exactly once, or the level never starts", roleId));
}

}  // namespace

// Customers are checked through the node "model" inside their prefab, cooks on the prefab itself.
void CheckModels(Report& report) {
    for (const UDataNPC* customer : Rows<UDataNPC>()) {
        for (const Element& model : Require(report, Element::Load("NPC/" + customer->prefab), "model"))
            CheckCustomer(report, model);
    }
    for (const UDataRole* cook : Rows<UDataRole>()) {
        RequireStates(report, Element::Load("Players/" + cook->roleModel), {"胜利动作"});
        CheckSkillShow(report, engine::ToText(cook->id));
    }
}

}  // namespace check

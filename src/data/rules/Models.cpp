// The templates of the customers and the cooks that the rows name, whose nodes, states and events the code waits for.
// A customer is moved on by the behaviours of its animator's states, and a level starts when its cook's show ends, so
// a model without them leaves a level that never ends.

#include "data/records/UDataNPC.h"
#include "data/records/UDataRole.h"
#include "data/rules/Element.h"
#include "data/rules/Rows.h"
#include "data/rules/Topics.h"

namespace rules {
namespace {

using engine::Format;
using engine::Json;

/// The states whose behaviours move a customer on from eating and from cheering.
constexpr const char* kEatingStates[] = {"吃食物", "吃食物特殊"};
constexpr const char* kCheeringStates[] = {"开心01", "开心02"};
/// The walk and the angry exit only show.
constexpr const char* kLookingStates[] = {"循环走路", "愤怒离场"};
/// The values that code writes to the parameter "state". The menu's and the outburst's states move the customer on.
constexpr int kMenu = 100, kOutburst = 3;
constexpr int kMovingMoods[] = {kMenu, kOutburst};
constexpr int kOtherMoods[] = {2, 4, 5, 6, 13};

/// The states of a node's animator.
const Json& States(const Element& animated) {
    return animated.Fields("Animator")["states"];
}

void RequireState(Judge& judge, const Element& animated, const char* state) {
    judge.Expect(States(animated).Has(state), animated.Where(), Format("no animator state \"{0}\"", state));
}

/// The state of the transition taken when the parameter "state" is set to `mood`; none when there is no such
/// transition, which is told.
std::optional<std::string> Transition(Judge& judge, const Element& model, int mood) {
    const auto& transitions = model.Fields("Animator")["transitions"].Items();
    const auto taken =
        std::ranges::find_if(transitions, [=](const Json& entry) { return entry["when"] == Json(mood); });
    if (!judge.Expect(taken != transitions.end(), model.Where(), Format("no transition when {0}", mood)))
        return std::nullopt;
    return (*taken)["to"].AsString();
}

void RequireBehaviour(Judge& judge, const Element& model, const std::string& name, const char* behaviour) {
    const Json& state = States(model)[name];
    judge.Expect(
        state.IsNull() || (state["behaviours"].Has(behaviour) && !state["loop"].AsBool()), model.Where(),
        Format("the state \"{0}\" needs {1} and must not loop, or the customer never moves on", name, behaviour));
}

void CheckCustomers(Judge& judge) {
    const bool model = judge.Tries(BreaksPlay, "a customer's template needs the node \"model\"");
    const bool moves = judge.Tries(
        BreaksPlay, "a customer's animator needs the states, behaviours and transitions by which it moves on");
    const bool looks = judge.Tries(CheckAlone("a customer without its walk, its angry exit or a mood only looks amiss"),
                                   "a customer's animator needs the states and transitions of its looks");
    if (!model && !moves && !looks) return;
    for (const UDataNPC* customer : Rows<UDataNPC>()) {
        const Element root = Element::Load("NPC/" + customer->prefab);
        if (!root) continue;  // Told by the references.
        // Without it, the customer threw in every frame of the level.
        const Element found = root.Find("model");
        if (model) judge.Expect(bool(found), root.Where(), "no child \"model\"");
        if (!found) continue;
        if (moves) {
            for (const char* state : kEatingStates) {
                RequireState(judge, found, state);
                RequireBehaviour(judge, found, state, "AnimatorStateMachine");
                RequireBehaviour(judge, found, state, "EatFoodStateMachine");
            }
            for (const char* state : kCheeringStates) {
                RequireState(judge, found, state);
                RequireBehaviour(judge, found, state, "AnimatorStateMachine");
            }
            for (const int mood : kMovingMoods) {
                if (const auto state = Transition(judge, found, mood))
                    RequireBehaviour(judge, found, *state, "AnimatorStateMachine");
            }
        }
        if (looks) {
            for (const char* state : kLookingStates) RequireState(judge, found, state);
            for (const int mood : kOtherMoods) Transition(judge, found, mood);
        }
    }
}

void CheckCooks(Judge& judge) {
    if (judge.Tries(BreaksPlay, "a cook's skill show calls OnAnimatorEvent once, when it ends")) {
        for (const UDataRole* cook : Rows<UDataRole>()) {
            const std::string roleId = engine::ToText(cook->id);
            const Element show = Element::Load("UIPrefabs/GameSkill/" + roleId);
            if (!show) continue;  // Told by the references.
            judge.Expect(!show.Fields("MonitorAnimEvent").IsNull(), show.Where(),
                         "needs the component MonitorAnimEvent");
            const Json& state = States(show)[roleId];
            const auto calls = std::ranges::count_if(state["events"].Items(), [](const Json& event) {
                return event.Items().size() > 1 && event.Items()[1] == Json("OnAnimatorEvent");
            });
            judge.Expect(
                !state["loop"].AsBool() && calls == 1, show.Where(),
                Format("the state \"{0}\" must call OnAnimatorEvent exactly once, or the level never starts", roleId));
        }
    }
    if (judge.Tries(CheckAlone("a cook without its cheer only stands still at the win"),
                    "a cook's model needs its cheer")) {
        for (const UDataRole* cook : Rows<UDataRole>()) {
            const Element model = Element::Load("Players/" + cook->roleModel);
            if (model) RequireState(judge, model, "胜利动作");
        }
    }
}

}  // namespace

void CheckModels(Judge& judge) {
    CheckCustomers(judge);
    CheckCooks(judge);
}

}  // namespace rules

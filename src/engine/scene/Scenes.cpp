/*
 * Switches between numbered scenes and applies field overrides to the first one activated. A load
 * waits as `pending` in a state shared through `Slot`; `Advance` raises its progress and then
 * activates it, while the very first `Load` activates directly. Activation destroys the old roots,
 * builds the new tree, applies the overrides and only then releases the children, so that their
 * creation steps see the overridden values.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

constexpr float HeldProgress = 0.9f;
/// Scenes are small, so a load is only spread over a few frames.
constexpr float ProgressPerFrame = 0.3f;

struct Assignment {
    const TypeInfo* type;
    std::string field, value;
};

struct SceneState {
    int active = -1;
    std::shared_ptr<SceneLoad> pending;
    std::vector<Assignment> overrides;
};

void Assign(const Assignment& assignment, Component& component) {
    const auto read = [&](const Json& value) {
        assignment.type->ReadField(static_cast<Object*>(&component), assignment.field, value, Binder(component.node));
    };
    // If a text field is given `true`, the value parses as a boolean, which the field refuses; the
    // second attempt passes the text "true". A failure of that one reaches the caller.
    try {
        read(Json::Parse(assignment.value).value_or(Json(assignment.value)));
    } catch (const std::exception&) {
        // What looks like JSON may be meant as text.
        read(Json(assignment.value));
    }
}

void ApplyOverride(const Assignment& assignment, const Node& scene) {
    bool found = false;
    for (const Ref<Component>& component : scene.GetAllInChildren<Component>(Inactive::Include)) {
        if (&component->GetType() != assignment.type) continue;
        Assign(assignment, *component);
        found = true;
    }
    if (!found) throw std::invalid_argument("The boot scene has no " + assignment.type->name);
}

void Activate(int index) {
    SceneState& state = Slot<SceneState>();
    const std::string path = "Scenes/" + ToText(index);
    // Checked before anything is destroyed, so an unknown index leaves the current scene in place.
    if (!Template::Load(path)) return Log::Error("There is no scene " + ToText(index));
    if (state.active >= 0) SceneGraph::Get().DestroyRoots(false);
    state.active = index;
    const Ref<Node> scene = TemplateBuilder(path).Build(*Blueprint::Load(path));
    for (const Assignment& assignment : std::exchange(state.overrides, {})) ApplyOverride(assignment, *scene);
    TemplateBuilder::ReleaseChildren(*scene);
}

}  // namespace

void Scenes::Load(int index) {
    if (ActiveIndex() < 0) return Activate(index);
    LoadInBackground(index)->progress = HeldProgress;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index) {
    const auto load = std::make_shared<SceneLoad>();
    load->index = index;
    return Slot<SceneState>().pending = load;
}

int Scenes::ActiveIndex() {
    return Slot<SceneState>().active;
}

void Scenes::Override(std::string_view assignment) {
    const std::size_t equals = assignment.find('='), dot = assignment.find('.');
    // A missing dot is `npos`, which is greater than `equals`, so it is refused here too.
    // "Player.speed=a=b" has its dot at 6 and its first equals sign at 12, which gives type
    // "Player", field "speed" and value "a=b".
    if (equals == assignment.npos || dot > equals) {
        throw std::invalid_argument(Format("\"{0}\" is not of the form Component.field=value", assignment));
    }
    const TypeInfo* type = TypeInfo::Find(assignment.substr(0, dot));
    const std::string field(assignment.substr(dot + 1, equals - dot - 1));
    if (!type || std::ranges::count(type->fields, field, &TypeInfo::Field::name) == 0) {
        throw std::invalid_argument(Format("There is no setting {0}", assignment.substr(0, equals)));
    }
    Slot<SceneState>().overrides.push_back({type, field, std::string(assignment.substr(equals + 1))});
}

void Scenes::Advance() {
    SceneState& state = Slot<SceneState>();
    const std::shared_ptr<SceneLoad> load = state.pending;
    if (!load) return;
    // Progress goes 0.3, 0.6, 0.9 in three calls, and the fourth activates unless
    // `allowActivation` holds it back.
    if (load->progress < HeldProgress) {
        load->progress = std::min(HeldProgress, load->progress + ProgressPerFrame);
    } else if (load->allowActivation) {
        // Cleared first: a creation step run by `Activate` may request another load, which
        // clearing afterwards would throw away.
        state.pending = nullptr;
        Activate(load->index);
        load->progress = 1.0f;
    }
}

}  // namespace engine

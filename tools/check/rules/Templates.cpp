// What holds for every template: it builds, the names in it exist, and the shared components have what they need.

#include "check/Element.h"
#include "check/Languages.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "engine/base/Log.h"
#include "engine/draw/Material.h"
#include "engine/io/Resources.h"
#include "engine/scene/Template.h"
#include "framework/screen/UScreen.h"

namespace check {
namespace {

using engine::Json;

/// Fields that hold a name as plain text, so that building the template does not look it up.
struct NameField {
    const char* component;
    const char* field;
    Kind kind;
};

// CheckComponents passes each non-empty text in these fields to ExpectExists with the row's kind,
// so a new plain-text name field needs only a row here.
constexpr NameField kNameFields[] = {
    {"ULanguageItem", "key", Kind::Text},
    {"ButtonSound", "SoundName", Kind::Sound},
    {"SpriteFrameAnim", "spriteArr", Kind::Sprite},
};

// One demand on nodes that carry `component`; `message` is what the report says when `holds`
// returns false.
struct ComponentRule {
    const char* component;
    const char* message;
    // A plain function pointer, so a lambda given in the table can capture nothing. `fields` are
    // those of the named component on `node`.
    bool (*holds)(const Element& node, const Json& fields);
};

// Callers tell a missing state by testing the result with IsNull.
const Json& State(const Element& node, const std::string& name) {
    return node.Fields("Animator")["states"][name];
}

bool OpensAsAPopup(const Element& node, const Json&) {
    const Json& animator = node.Fields("Animator");
    const Json& open = State(node, "PopupOpen");
    // This test has to come first: a state that exists proves that the list of states is not
    // empty, which front() below relies on.
    if (open.IsNull()) return false;
    // Without a "default" the first state listed counts as the start, so the order of states in
    // the template matters.
    const std::string start =
        animator.Has("default") ? animator["default"].AsString() : animator["states"].Members().front().first;
    // A second OnAnimPlayEnd event fails as surely as none, since the count must be exactly 1.
    return start == "PopupOpen" && !open["loop"].AsBool() && !open.Has("next") &&
           CountEvents(node, "PopupOpen", "OnAnimPlayEnd") == 1;
}

// The animator is not on this node: "anim" is looked up from here and the states are read there.
// Null entries in animList pass.
bool PlaysKnownStates(const Element& node, const Json& fields) {
    const Element animated = node.Search(fields["anim"].AsString());
    return All(fields["animList"].Items(), [&](const Json& entry) {
        return entry.IsNull() || !State(animated, entry["animName"].AsString()).IsNull();
    });
}

// Goes from the states to the rows, so a row that no state needs is not reported.
bool HasARowForEachState(const Element& node, const Json& fields) {
    return All(node.Fields("Animator")["states"].Members(), [&](const Json::Member& state) {
        const Json& behaviour = state.second["behaviours"]["PlayerStateMachine"];
        // The behaviour may be an object with an animName or the bare name itself: {"animName":
        // "Walk"} and "Walk" both ask for a row whose animName is "Walk". A state without the
        // behaviour passes.
        const Json& name = behaviour.IsObject() ? behaviour["animName"] : behaviour;
        return behaviour.IsNull() ||
               Any(fields["animBoneList"].Items(), [&](const Json& row) { return row["animName"] == name; });
    });
}

// A component may have several rows, as Popup does; each is judged and reported by itself.
const ComponentRule kComponentRules[] = {
    {"Popup", "a Popup's animator starts in \"PopupOpen\", which calls OnAnimPlayEnd and stays", OpensAsAPopup},
    {"Popup", "a Popup's animator needs a state \"PopupClose\" of at most 0.3 s",
     [](const Element& node, const Json&) {
         const Json& close = State(node, "PopupClose");
         // The limit comes from UScreen::kCloseDelay but the message spells it out, so the two
         // change together.
         return !close.IsNull() && close["length"].AsFloat() <= UScreen::kCloseDelay;
     }},
    {"CoinFly", "a CoinFly needs an active coin, or its flight never ends",
     [](const Element& node, const Json&) { return Any(node.Children(), std::mem_fn(&Element::IsActive)); }},
    {"ButtonSound", "a ButtonSound sits on the button's own node",
     [](const Element& node, const Json&) { return node.Has("Button"); }},
    {"UButton", "needSendPageLog needs pagePage and toName",
     [](const Element&, const Json& fields) {
         return !fields["needSendPageLog"].AsBool() || (fields.Has("pagePage") && fields.Has("toName"));
     }},
    {"ULogPage", "pageId must be above 0",
     [](const Element&, const Json& fields) { return fields["pageId"].AsInt() > 0; }},
    {"ULanguageItem", "a fixed label fills no placeholders",
     [](const Element&, const Json& fields) {
         // A key that the reference language lacks passes here, because kNameFields already has it
         // looked up.
         const Language::Entry* entry = Language::Reference().Find(fields["key"].AsString());
         return !entry || Placeholders(entry->text).empty();
     }},
    {"PlayerAnimCtrl", "animList names a state that the animator \"anim\" lacks", PlaysKnownStates},
    {"PlayerAnimBone", "animBoneList needs a row for each PlayerStateMachine", HasARowForEachState},
};

void CheckComponents(Report& report, const Element& node) {
    for (const NameField& entry : kNameFields) {
        ForEachText(node.Fields(entry.component)[entry.field], [&](const std::string& name) {
            // An empty name means that none was set, which is no error.
            if (!name.empty()) report.ExpectExists(entry.kind, name, node.Where());
        });
    }
    for (const ComponentRule& rule : kComponentRules) {
        // Without this test the rules would judge nodes they are not about: the ButtonSound rule
        // would fail on each node that has no Button.
        if (node.Has(rule.component))
            report.Expect(rule.holds(node, node.Fields(rule.component)), node.Where(), rule.message);
    }
}

/// The engine notes what is missing by name alone, so the node is found by that name.
std::string PlaceOf(const Element& root, const std::string& note) {
    std::string where;
    root.Walk([&](const Element& node) {
        for (const engine::Blueprint::Part& part : node.Components()) {
            ForEachText(part.fields, [&](const std::string& text) {
                // The quotes make the match cover the whole name: a note ending in "big_coin" does
                // not match the text coin. The first node in the order of the walk wins.
                if (where.empty() && note.ends_with('"' + text + '"')) where = node.Where();
            });
        }
    });
    // A name that no component field holds is reported at the root.
    return where.empty() ? root.Where() : where;
}

/// A rectangle that comes out negative neither shows nor takes a tap. A root is laid on the screen. What lies in such
/// a node is not reported again.
void CheckSizes(Report& report, const Element& root, const engine::Node& node, const std::string& path) {
    // Zero passes, only a negative side fails. The path grows along with the built tree, so a
    // child A of the root "." is found in the template as "./A".
    const engine::Vec2 size = node.Size();
    if (!report.Expect(
            size.x >= 0 && size.y >= 0, root.Find(path).Where(),
            engine::Format("the size comes out as {0} by {1}, so nothing shows or takes a tap there", size.x, size.y)))
        return;
    for (const auto& child : node.OwnedChildren()) CheckSizes(report, root, *child, path + "/" + child->Name());
}

}  // namespace

void CheckTemplates(Report& report) {
    for (const std::string& path : engine::Resources::ListTree("LoadMaterial", "json")) {
        engine::Log::Guard([&] { engine::Material::Load(path); });
        // Taken after each load, so that the notes are put down to the file just loaded.
        for (const std::string& note : engine::Log::TakeMissing()) report.Add(path + ".json", "no " + note);
    }
    for (const Element& root : StandaloneTemplates()) {
        // Switched off, so that fields and paths are bound but no game code runs.
        const engine::Ref<engine::Node> built = engine::Template::Load(root.File()).InstantiateInactive();
        for (const std::string& note : engine::Log::TakeMissing()) report.Add(PlaceOf(root, note), "no " + note);
        // Sizes are read from the built nodes, so this has to come before DestroyNow. The
        // component rules below read the template itself and can run after it.
        CheckSizes(report, root, *built, ".");
        built->DestroyNow();
        root.Walk([&](const Element& node) { CheckComponents(report, node); });
    }
}

}  // namespace check

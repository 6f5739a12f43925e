/*
 * Builds a node tree from a blueprint in passes: `BuildNode` creates the nodes and attaches their
 * components, then `Build` reads the fields and finally calls `OnBound`. No creation step runs in
 * these passes; the tree wakes when it is given its parent, or when `ReleaseChildren` turns a
 * scene's children into roots. Mistakes are thrown as exceptions and caught by `Attempt`, which
 * reports them with file and node so that the build goes on.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/base/Strings.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

struct Anchors {
    Vec2 min, max;
};

constexpr std::pair<std::string_view, Anchors> NamedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

Anchors ReadAnchors(const Json& json, const Binder& binder) {
    if (json.IsString()) {
        for (const auto& [name, anchors] : NamedAnchors) {
            if (name == json.AsString()) return anchors;
        }
        Binder::Fail(Format("no anchor or pivot \"{0}\"", json.AsString()));
    }
    // Two numbers, or one for both axes, give a single point used as both corners. Four numbers
    // are the two corners in a row: [0, 0.5, 1, 0.5] is read as a `Rect` of width 1 and height
    // 0.5, so `Size()` here is really the upper corner (1, 0.5).
    if (json.Items().size() != 4) return {binder.Read<Vec2>(json), binder.Read<Vec2>(json)};
    const Rect corners = binder.Read<Rect>(json);
    return {corners.Min(), corners.Size()};
}

void ApplyMargin(Node& node, const Json& json, const Binder& binder) {
    const float all = json.AsFloat();
    // The file lists left, top, right, bottom, while the offsets are a lower and an upper corner
    // with y upwards: [10, 20, 30, 40] becomes (10, 40) and (-30, -20).
    const auto [left, top, right, bottom] = json.IsNumber() ? Rect{all, all, all, all} : binder.Read<Rect>(json);
    node.Stretch();
    node.SetOffsets({left, bottom}, {-right, -top});
}

}  // namespace

template <class Step>
void TemplateBuilder::Attempt(const Node& node, const std::string& context, Step step) const {
    try {
        step();
    } catch (const std::exception& failure) {
        ReportTemplateError(file, node.Path(), (context.empty() ? "" : context + ": ") + failure.what());
    }
}

Ref<Node> TemplateBuilder::Build(const Blueprint& blueprint) {
    Node& root = BuildNode(blueprint, nullptr);
    // `parts` is filled by `BuildNode` and not cleared, so a builder serves for one `Build`. Each
    // field is attempted on its own; a bad one does not keep the others from being read.
    for (const auto& [component, part] : parts) {
        const Binder binder(component->node);
        for (const Json::Member& field : part->fields.Members()) {
            Attempt(*component->node, part->key,
                    [&] { part->type->ReadField(static_cast<Object*>(component), field.first, field.second, binder); });
        }
    }
    // A separate loop, so that the fields of the whole tree have been read before the first
    // `OnBound`.
    for (const auto& [component, part] : parts) Attempt(*component->node, part->key, [&] { component->OnBound(); });
    return &root;
}

Node& TemplateBuilder::BuildNode(const Blueprint& blueprint, Node* parent) {
    Node& node = Node::CreateDormant(blueprint.name, parent);
    // One attempt covers all settings, so after a mistake the node's remaining settings are
    // skipped.
    Attempt(node, {}, [&] { Place(node, blueprint.settings); });
    std::vector<Component*> own;
    for (const Blueprint::Part& part : blueprint.parts) own.push_back(&node.Attach(*part.type));
    for (const Blueprint& child : blueprint.children) BuildNode(child, &node);
    // Descendants first, as in every other pass.
    for (std::size_t i = 0; i < own.size(); ++i) parts.emplace_back(own[i], &blueprint.parts[i]);
    return node;
}

void TemplateBuilder::Place(Node& node, const Json& settings) {
    const Binder binder(&node);
    // Applied first wherever it stands in the file, so the loop below just passes over it. A name
    // gives its lower corner: "top-left" is (0, 1).
    if (const Json* pivot = settings.Find("pivot")) node.pivot = ReadAnchors(*pivot, binder).min;
    for (const auto& [key, value] : settings.Members()) {
        if (key == "active") {
            ReadValue(node.activeSelf, value, binder);
        } else if (key == "anchor") {
            const Anchors anchors = ReadAnchors(value, binder);
            node.SetAnchors(anchors.min, anchors.max);
        } else if (key == "pos") {
            const Vec3 position = binder.Read<Vec3>(value);
            node.anchoredPosition = position.XY();
            node.depth = position.z;
        } else if (key == "size") {
            ReadValue(node.sizeDelta, value, binder);
        } else if (key == "margin") {
            ApplyMargin(node, value, binder);
        } else if (key == "scale") {
            // Starts at one because two numbers leave z untouched: [2, 3] gives (2, 3, 1).
            Vec3 scale = Vec3::One();
            ReadValue(scale, value, binder);
            node.SetLocalScale(scale);
        } else if (key == "rotation") {
            node.SetLocalRotation(value.IsNumber() ? Vec3(0.0f, 0.0f, value.AsFloat()) : binder.Read<Vec3>(value));
        } else if (key != "pivot") {
            Binder::Fail(Format("no key \"{0}\"", key));
        }
    }
}

void TemplateBuilder::ReleaseChildren(Node& scene) {
    // A copy, as moving a root away changes the scene's own list of children.
    const std::vector<Ref<Node>> roots = scene.Children();
    for (const Ref<Node>& root : roots) root->MoveUnder(nullptr);
    scene.DestroyNow();
    // Marked active together, so that a creation step finds the objects that come later in the file.
    std::vector<Ref<Component>> components;
    for (const Ref<Node>& root : roots) root->SpreadActivity(components);
    Node::RefreshAll(components);
}

}  // namespace engine

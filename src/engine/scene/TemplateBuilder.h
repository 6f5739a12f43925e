#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"

namespace engine {

/// Turns a blueprint into nodes: first the whole tree, then its fields, so that a reference may point anywhere in it.
class TemplateBuilder {
public:
    explicit TemplateBuilder(std::string file) : file(std::move(file)) {}

    /// A new root on which no creation step has run. It wakes when it is given its parent.
    Ref<Node> Build(const Blueprint& blueprint);
    /// Makes roots of the children of a built scene: all exist before the first is created.
    static void ReleaseChildren(Node& scene);
    static void SwitchOff(Node& built) { built.activeSelf = false; }

private:
    Node& BuildNode(const Blueprint& blueprint, Node* parent);
    static void Place(Node& node, const Json& settings);
    template <class Step>
    void Attempt(const Node& node, const std::string& context, Step step) const;

    std::string file;
    std::vector<std::pair<Component*, const Blueprint::Part*>> parts;
};

}  // namespace engine

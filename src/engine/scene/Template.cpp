/*
 * Turns a resource path into a node tree by loading its blueprint and passing it to a fresh
 * `TemplateBuilder`. An empty path stands for a template that could not be loaded, and building
 * from it gives null.
 */
#include "engine/scene/Template.h"

#include "engine/io/Resources.h"
#include "engine/scene/TemplateBuilder.h"

namespace engine {
namespace {

Ref<Node> Build(const std::string& path, Ref<Node> parent, bool switchedOff) {
    const Blueprint* blueprint = path.empty() ? nullptr : Blueprint::Load(path);
    if (!blueprint) return nullptr;
    const Ref<Node> root = TemplateBuilder(path).Build(*blueprint);
    // Must come before `SetParent`, which wakes the tree and would run its creation steps.
    if (switchedOff) TemplateBuilder::SwitchOff(*root);
    root->SetParent(parent);
    return root;
}

}  // namespace

Template Template::Load(std::string path) {
    Template loaded;
    if (Blueprint::Load(path)) {
        loaded.path = std::move(path);
    } else {
        Log::Missing("template", path);
    }
    return loaded;
}

bool Template::Exists(const std::string& path) {
    return Resources::Exists(path, "json");
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    return Build(path, parent, false);
}

Ref<Node> Template::InstantiateInactive(Ref<Node> parent) const {
    return Build(path, parent, true);
}

}  // namespace engine

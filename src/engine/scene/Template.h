#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A node tree described by a JSON resource (docs/templates.md). A mistake in the file is logged as an exception that
/// names the file and the node; the rest of the tree is still built.
class Template {
public:
    Template() = default;

    /// An empty template, noted as missing, when there is no such resource.
    static Template Load(std::string path);
    static bool Exists(const std::string& path);

    explicit operator bool() const { return !path.empty(); }
    const std::string& Path() const { return path; }

    /// Builds the tree as the last child of `parent`, with the template's local placement, and activates it.
    /// Null for an empty or unreadable template.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;
    /// The same, but the root is switched off, so no creation step has run yet.
    Ref<Node> InstantiateInactive(Ref<Node> parent = nullptr) const;

private:
    std::string path;
};

/// Loads and instantiates in one go; null when the template is missing.
inline Ref<Node> Instantiate(std::string path, Ref<Node> parent = nullptr) {
    return Template::Load(std::move(path)).Instantiate(parent);
}

}  // namespace engine

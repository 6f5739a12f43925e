/*
 * Maintains the scene tree: lookup by path, creation, cloning, activation, destruction and
 * component search. A node is owned by its parent's child list, or by the scene graph's roots when
 * it has no parent; the raw parent pointer leads back up. Creating, cloning and re-parenting put
 * the structure in place first and then refresh activity, which settles the flags of the subtree
 * before its components react. Destroy only marks and queues a node, while DestroyNow switches the
 * subtree off, finishes its components, expires it and hands it to the graveyard. Callbacks may
 * change the tree, so they run over lists of Refs.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

using Nodes = std::vector<std::unique_ptr<Node>>;

Node* Descend(Node& from, std::string_view path, Inactive inactive);

/// Tries every namesake; one that is doomed counts only when no other leads anywhere.
Node* DescendAmong(const Nodes& nodes, std::string_view path, Inactive inactive) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* fallback = nullptr;
    for (const auto& node : nodes) {
        if (node->Name() != name || (inactive == Inactive::Skip && !node->ActiveInHierarchy())) continue;
        Node* found = slash == path.npos ? node.get() : Descend(*node, path.substr(slash + 1), inactive);
        if (found && !found->IsDoomed()) return found;
        if (!fallback) fallback = found;
    }
    return fallback;
}

// Takes one path segment per call: "../x" moves to the parent with "x" left over. An empty rest
// ends on the current node, so "a/" finds the same node as "a". Stepping above a root gives null.
Node* Descend(Node& from, std::string_view path, Inactive inactive) {
    const std::string_view name = path.substr(0, path.find('/'));
    if (name != "." && name != "..") return path.empty() ? &from : DescendAmong(from.OwnedChildren(), path, inactive);
    Node* next = name == "." ? &from : from.Parent().Get();
    // The min matters for a final "..": its length plus one is 3, past the 2 characters there are,
    // and substr would throw.
    return next ? Descend(*next, path.substr(std::min(path.size(), name.size() + 1)), inactive) : nullptr;
}

// Tries the whole path against this list and then, if `anywhere`, against the lists below it,
// depth first. A doomed match does not count here, whereas FindChild may return one.
Node* FindActive(const Nodes& nodes, std::string_view path, bool anywhere) {
    Node* found = DescendAmong(nodes, path, Inactive::Skip);
    if (found && !found->IsDoomed()) return found;
    if (!anywhere) return nullptr;
    for (const auto& node : nodes) {
        // Nothing below a node that is switched off is active, so the subtree can be skipped.
        if (!node->ActiveSelf()) continue;
        if (Node* below = FindActive(node->OwnedChildren(), path, true)) return below;
    }
    return nullptr;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

// The node starts inactive in the hierarchy even under an active parent; the caller must refresh
// activity once it is complete. The parent is set first because Siblings picks the owning list by
// it.
Node& Node::CreateDormant(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    node->parent = parent;
    Nodes& siblings = node->Siblings();
    return *siblings.emplace_back(std::move(node));
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = CreateDormant(std::move(name), parent.Get());
    node.RefreshActivity();
    return &node;
}

Ref<Node> Node::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    return FindActive(SceneGraph::Get().roots, path.substr(fromRoot ? 1 : 0), !fromRoot);
}

// Copies the structure and the node's own values; components are only created, and Clone fills
// them. Keeping the source order of children and components is what lets Clone pair them by index.
Node& Node::CopyTree(Node* copyParent, Remap& remap) const {
    Node& copy = CreateDormant(name, copyParent);
    remap.Add(*this, copy);
    copy.activeSelf = activeSelf;
    copy.SetAnchors(anchorMin, anchorMax);
    copy.pivot = pivot;
    copy.anchoredPosition = anchoredPosition;
    copy.sizeDelta = sizeDelta;
    copy.depth = depth;
    copy.SetLocalScale(scale);
    copy.SetLocalRotation(rotation);
    for (const auto& component : components) remap.Add(*component, copy.Attach(component->GetType()));
    for (const auto& child : children) child->CopyTree(&copy, remap);
    return copy;
}

Ref<Node> Node::Clone(Ref<Node> copyParent) const {
    Remap remap;
    // Built as a root, so that cloning into this same subtree does not grow the lists being
    // copied. The remap is complete before any fields are copied, so references to later nodes and
    // components can be mapped too.
    const Ref<Node> copy = &CopyTree(nullptr, remap);
    std::vector<Ref<Component>> sources, copies;
    CollectComponents(sources);
    copy->CollectComponents(copies);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        sources[i]->GetType().Copy(static_cast<Object*>(sources[i].Get()), static_cast<Object*>(copies[i].Get()),
                                   remap);
        Log::Guard([&] { copies[i]->OnCloned(*sources[i]); });
    }
    // A pass of its own, so that each OnBound finds the fields of the whole copy filled. Only
    // SetParent, after it, activates the copy.
    for (const Ref<Component>& component : copies) Log::Guard([&] { component->OnBound(); });
    copy->SetParent(copyParent);
    return copy;
}

void Node::Destroy() {
    // The exchange keeps a node that is destroyed twice from being queued twice.
    if (!std::exchange(doomed, true)) SceneGraph::Get().doomedNodes.emplace_back(this);
}

void Node::DestroyNow() {
    // Callbacks further down may call this again for the same node, which then does nothing. The
    // flag also makes SpreadActivity treat the node as inactive, whatever its activeSelf says.
    if (std::exchange(dying, true)) return;
    doomed = true;
    RefreshActivity();
    std::vector<Ref<Component>> all;
    CollectComponents(all);
    for (const Ref<Component>& component : all) {
        // An earlier step may have destroyed this component or moved it out of the subtree; one
        // that was moved out lives on.
        if (component && component->node->IsUnder(*this)) component->Finish();
    }
    // One of those steps may have destroyed an ancestor, and this node with it.
    if (!GetHandle().IsAlive()) return;
    ExpireSubtree();
    // Ownership moves to the graveyard instead of ending here, so a method of this subtree that is
    // still on the call stack does not return into a deleted object.
    SceneGraph::Get().graveyard.push_back(Detach());
}

void Node::ExpireSubtree() {
    for (const auto& child : children) child->ExpireSubtree();
    for (const auto& component : components) component->finished = true, component->Expire();
    // Also set on descendants, so that a later DestroyNow on one of them returns at once.
    dying = true;
    Expire();
}

void Node::DestroyChildren() {
    // Destroy leaves the child list as it is, so walking the live one works.
    for (const auto& child : children) child->Destroy();
}

bool Node::IsDoomed() const {
    // Destroy marks just the top of a subtree; descendants find out by asking upwards.
    return doomed || (parent && parent->IsDoomed());
}

void Node::KeepAcrossScenes() {
    Root()->kept = true;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

// The flags of the whole subtree change first, so that every callback sees a consistent scene.
void Node::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    RefreshAll(affected);
}

void Node::RefreshAll(const std::vector<Ref<Component>>& affected) {
    for (const Ref<Component>& component : affected) {
        // Null when the Refresh of an earlier component has destroyed this one.
        if (component) component->Refresh();
    }
}

// Expects the parent's flag to be up to date. If this node's state does not change, neither does
// that of its descendants, so the walk stops: switching off the parent of a child that is already
// off leaves the child's subtree untouched. Children are visited before the node's own components,
// which puts descendants first in `affected`.
void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && !dying && (!parent || parent->activeInHierarchy);
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    if (active) ++activationCount;
    for (const auto& child : children) child->SpreadActivity(affected);
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        affected.emplace_back(component.get());
    }
}

void Node::CollectComponents(std::vector<Ref<Component>>& all) const {
    for (const auto& child : children) child->CollectComponents(all);
    for (const auto& component : components) all.emplace_back(component.get());
}

Ref<Node> Node::Root() {
    return parent ? parent->Root() : this;
}

Nodes& Node::Siblings() const {
    return parent ? parent->children : SceneGraph::Get().roots;
}

// The caller gets ownership and must store the node again or dispose of it. The index is looked up
// before the move, which empties the slot that the search compares.
std::unique_ptr<Node> Node::Detach() {
    Nodes& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

void Node::MoveUnder(Node* newParent) {
    // Checked before anything changes: a node placed under itself would own itself and be cut off
    // from the roots. Activity is left to the caller to refresh.
    if (newParent && newParent->IsUnder(*this)) throw std::logic_error("\"" + Path() + "\" cannot go under itself");
    std::unique_ptr<Node> self = Detach();
    parent = newParent;
    Siblings().push_back(std::move(self));
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Format("\"{0}\" has no child {1}", Path(), index));
    return children[index].get();
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

Ref<Node> Node::FindChild(std::string_view path) const {
    return Descend(const_cast<Node&>(*this), path, Inactive::Include);
}

Ref<Node> Node::At(std::string_view path) const {
    const Ref<Node> found = FindChild(path);
    if (!found) throw std::runtime_error(Format("\"{0}\" has no \"{1}\"", Path(), path));
    return found;
}

int Node::SiblingIndex() const {
    const Nodes& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// Shifts the nodes in between by one place. With A B C D, moving A to 2 rotates the first three
// into B C A D; moving D to 1 gives A D B C. The list holds at least this node, so the upper bound
// is not below 0.
void Node::SetSiblingIndex(int index) {
    Nodes& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// Runs neither OnBound nor Refresh; the caller does so once the component is ready for them. The
// node and type are set only after construction, so a component's constructor cannot use them.
Component& Node::Attach(const TypeInfo& type) {
    Component& component = *components.emplace_back(static_cast<Component*>(type.create()));
    component.typeInfo = &type;
    component.node = this;
    return component;
}

Ref<Component> Node::Add(const std::type_info& type) {
    const Ref<Component> component = &Attach(TypeInfo::Of(type));
    component->OnBound();
    component->Refresh();
    return component;
}

// Stops at the first match that returns true. Collector returns false each time, which turns the
// same search into a walk over everything.
bool Node::FirstOwn(const Match& match, Inactive) const {
    return std::ranges::any_of(components, [&](const auto& component) { return match(*component); });
}

bool Node::FirstInParents(const Match& match, Inactive inactive) const {
    return FirstOwn(match, inactive) || (parent && parent->FirstInParents(match, inactive));
}

bool Node::FirstInChildren(const Match& match, Inactive inactive) const {
    // Only children are tested for being switched off; the node where the search starts is
    // included regardless.
    return FirstOwn(match, inactive) || std::ranges::any_of(children, [&](const auto& child) {
               return (child->activeSelf || inactive == Inactive::Include) && child->FirstInChildren(match, inactive);
           });
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Format("\"{0}\" has no component {1}", Path(), TypeInfo::NameOf(type)));
}

bool Node::SendMessage(std::string_view method, std::string_view argument, Receiver receiver) {
    bool received = false;
    // Works on a snapshot, since a handler may add or destroy components. The loop does not stop
    // at the first receiver.
    for (const Ref<Component>& component : GetAll<Component>()) {
        if (component && component->CallHandler(method, argument)) received = true;
    }
    if (!received && receiver == Receiver::Required)
        Log::Error(Format("\"{0}\" has no receiver for {1}", Path(), method));
    return received;
}

}  // namespace engine

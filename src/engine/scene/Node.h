#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Remap;
struct TypeInfo;

/// Whether re-parenting keeps a node's own values or the place where it is seen.
enum class Keep { Local, World };
enum class Space { Self, World };
enum class Inactive { Skip, Include };
enum class Receiver { Optional, Required };

/// An object of the scene: a named, anchored rectangle with children and components.
///
/// Local values are in canvas units. World positions are in world units (100 canvas units), measured from the centre
/// of the canvas. A root's parent rectangle is the canvas.
class Node final : public Object {
public:
    ~Node() override;

    /// An empty, active node of size 0.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    /// The active node at a scene path: "/Root/Child" starts at a root, "Name/Child" anywhere.
    static Ref<Node> Find(std::string_view path);
    /// A copy of this subtree with its declared fields, inner references remapped. It keeps the name.
    Ref<Node> Clone(Ref<Node> parent = nullptr) const;

    /// Destroys the subtree at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Dooms every child; they still count as children until the end of the frame.
    void DestroyChildren();
    /// Whether this node or an ancestor is waiting to be destroyed.
    bool IsDoomed() const;
    /// Lets this node's root survive scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Synchronous: creation and enable steps have run, descendants first, when it returns.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// How often the node has become active in the hierarchy.
    int ActivationCount() const { return activationCount; }

    // Hierarchy

    Ref<Node> Parent() const { return parent; }
    Ref<Node> Root();
    /// Makes this the last child of `newParent`, or a root.
    void SetParent(Ref<Node> newParent, Keep keep = Keep::Local);
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when out of range.
    Ref<Node> Child(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Node>> Children() const;
    /// The node at a relative path, active or not, or null. "." and ".." work as in file paths.
    Ref<Node> FindChild(std::string_view path) const;
    /// Like `FindChild`, but throws, naming both paths, when there is none.
    Ref<Node> At(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The live lists, for passes that call no game code while they walk.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

    // Components

    /// On an active node the creation step has run when this returns. `T` must be registered.
    template <class T>
    Ref<T> Add() {
        return Add(typeid(T)).template As<T>();
    }
    /// The first component that is a `T`, or null.
    template <class T>
    Ref<T> Get() const {
        return Find<T>(&Node::FirstOwn, Inactive::Include);
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// The `T` on the node at a relative path; throws when the node or the component is missing.
    template <class T>
    Ref<T> At(std::string_view path) const {
        const Ref<Node> holder = At(path);
        const Ref<T> found = holder->Get<T>();
        if (!found) holder->ThrowMissing(typeid(T));
        return found;
    }
    /// Searches this node, then its ancestors, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        return Find<T>(&Node::FirstInParents, Inactive::Include);
    }
    /// Searches this node, then depth first the descendants; `Skip` leaves out those that are switched off.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Find<T>(&Node::FirstInChildren, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        FirstOwn(Collector(found), Inactive::Include);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        FirstInChildren(Collector(found), inactive);
        return found;
    }

    /// Calls the declared handler `method` on every component here that has one, and says whether any did.
    /// With a required receiver, finding none is logged as an error.
    bool SendMessage(std::string_view method, std::string_view argument = {}, Receiver receiver = Receiver::Required);

    // Rectangle

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    Vec2 Pivot() const { return pivot; }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { anchoredPosition = value; }
    /// The size beyond the span of the anchors; the size itself where they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Sets the distances of the lower left and upper right corners from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent.
    void Stretch();
    /// The rectangle in the node's own frame, whose origin is the pivot.
    Rect LocalRect() const;

    // Placement

    /// The pivot's offset from the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3::All(uniform)); }
    /// The product of the local scales from the root down.
    Vec3 WorldScale() const;
    /// Euler angles in degrees, applied about z, then x, then y. Positive z turns anticlockwise.
    Vec3 LocalRotation() const { return rotation; }
    void SetLocalRotation(Vec3 degrees);
    Vec3 Rotation() const;
    void SetRotation(Vec3 worldDegrees);
    void Rotate(Vec3 degrees, Space space = Space::Self);
    void RotateAbout(Vec3 axis, float degrees, Space space = Space::Self);
    /// Turns the node's z axis towards a world position.
    void LookAt(Vec3 world, Vec3 up = {0.0f, 1.0f, 0.0f});
    /// A direction of the node's own frame, in the world.
    Vec3 TransformDirection(Vec3 direction) const;
    /// Local position 0, no rotation, scale 1.
    void ResetPlacement();

    Affine LocalToParent() const;
    /// To canvas units from the centre of the canvas.
    Affine LocalToCanvas() const;
    Vec3 LocalToWorld(Vec3 local) const;
    /// The origin, when this node is scaled to nothing.
    Vec3 WorldToLocal(Vec3 world) const;

    // Tweens, all with this node as their target

    Tween TweenPosition(Vec3 world, float duration);
    Tween TweenPositionX(float world, float duration);
    Tween TweenPositionY(float world, float duration);
    Tween TweenLocalPosition(Vec3 to, float duration);
    Tween TweenLocalPositionX(float to, float duration);
    Tween TweenLocalPositionY(float to, float duration);
    Tween TweenAnchoredPosition(Vec2 to, float duration);
    Tween TweenAnchoredPositionX(float to, float duration);
    Tween TweenAnchoredPositionY(float to, float duration);
    Tween TweenScale(Vec3 to, float duration);
    Tween TweenScale(float to, float duration) { return TweenScale(Vec3::All(to), duration); }
    /// Local Euler angles, taken as they are: from 0 to 360 is a full turn.
    Tween TweenRotation(Vec3 degrees, float duration);
    Tween TweenRotationZ(float degrees, float duration);
    /// The shake dies away and ends where it began. `vibrato` is swings a second; `randomness` (0 to 180) makes the
    /// swings uneven.
    Tween ShakeRotation(float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f);
    /// Kills the tweens of this node (not those of its components) and counts them.
    int KillTweens(bool complete = false) { return Tween::KillAll(this, complete); }

private:
    friend class Component;
    friend class SceneGraph;
    friend class TemplateBuilder;

    using Match = std::function<bool(Component&)>;
    using Search = bool (Node::*)(const Match&, Inactive) const;

    explicit Node(std::string name);

    template <class T>
    Ref<T> Find(Search search, Inactive inactive) const {
        T* found = nullptr;
        (this->*search)([&found](auto& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; },
                        inactive);
        return found;
    }
    template <class T>
    static Match Collector(std::vector<Ref<T>>& found) {
        return [&found](auto& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
            return false;
        };
    }
    bool FirstOwn(const Match& match, Inactive) const;
    bool FirstInParents(const Match& match, Inactive) const;
    bool FirstInChildren(const Match& match, Inactive inactive) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Ref<Component> Add(const std::type_info& type);
    Component& Attach(const TypeInfo& type);
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    static Node& CreateDormant(std::string name, Node* parent);
    void MoveUnder(Node* newParent);
    Node& CopyTree(Node* copyParent, Remap& remap) const;
    void RefreshActivity();
    static void RefreshAll(const std::vector<Ref<Component>>& affected);
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void CollectComponents(std::vector<Ref<Component>>& all) const;
    void ExpireSubtree();
    Vec2 ParentSize() const;
    Vec2 AnchorPoint() const;
    void RefreshAxes();

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true, activeInHierarchy = false;
    bool doomed = false, dying = false, kept = false;
    int activationCount = 0;

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition, sizeDelta;
    float depth = 0.0f;
    Vec3 scale = Vec3::One(), rotation;
    Vec2 xAxis{1.0f, 0.0f}, yAxis{0.0f, 1.0f};
};

}  // namespace engine

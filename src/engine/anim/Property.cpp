/*
 * Lets animations read and write parts of a node by name through one table of plain functions. The
 * Property constructor picks the row whose name fits and whose target the node has, then keeps
 * that row and target for later reads and writes. Each value is packed into four colour channels,
 * and ReadValue brings template values into the same form, so callers need not know the real type.
 */
#include "engine/anim/Property.h"

#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Finds the object that a row's getter and setter work on. Their `static_cast` relies on it, so a
// row must use FindOn with the same type it casts to.
template <class T>
Ref<Object> FindOn(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
        return &node;
    } else {
        return node.Get<T>();
    }
}

// A `Vec2` comes through here too, by its conversion to `Vec3`.
Color Channels(Vec3 value) {
    return {value.x, value.y, value.z, 0.0f};
}
Color Channels(float value) {
    return {value, 0.0f, 0.0f, 0.0f};
}

// The inverse of Channels: it takes the channels that `V` uses and ignores the rest, so a plain
// number is read from red alone.
template <class V>
V FromChannels(Color value) {
    if constexpr (std::is_same_v<V, Vec3>) {
        return {value.r, value.g, value.b};
    } else if constexpr (std::is_same_v<V, Vec2>) {
        return {value.r, value.g};
    } else {
        return value.r;
    }
}

/// A value that `T` has a getter and a setter for.
template <class T, class V, V (T::*Get)() const, void (T::*Set)(V)>
constexpr Property::Access Whole(std::string_view name) {
    // The getter and setter are template arguments, not captures. That is why these lambdas
    // convert to plain function pointers and the table can be `constexpr`.
    return {name, FindOn<T>, [](Object& object) { return Channels((static_cast<T&>(object).*Get)()); },
            [](Object& object, Color value) { (static_cast<T&>(object).*Set)(FromChannels<V>(value)); }};
}

/// One axis of a node's vector.
template <class V, V (Node::*Get)() const, void (Node::*Set)(V), float V::*axis>
constexpr Property::Access Axis(std::string_view name) {
    return {name, FindOn<Node>, [](Object& object) { return Channels((static_cast<Node&>(object).*Get)().*axis); },
            [](Object& object, Color value) {
                Node& node = static_cast<Node&>(object);
                // Read again at each write, so that animating "x" leaves a "y" set by another
                // track alone.
                V whole = (node.*Get)();
                whole.*axis = value.r;
                (node.*Set)(whole);
            }};
}

/// Where several rows share a name, the first whose target the node has is taken.
constexpr Property::Access Properties[] = {
    Whole<Node, Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition>("pos"),
    Axis<Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x>("x"),
    Axis<Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y>("y"),
    Axis<Vec3, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::z>("z"),
    Whole<Node, Vec3, &Node::LocalScale, &Node::SetLocalScale>("scale"),
    Axis<Vec3, &Node::LocalScale, &Node::SetLocalScale, &Vec3::x>("scaleX"),
    Axis<Vec3, &Node::LocalScale, &Node::SetLocalScale, &Vec3::y>("scaleY"),
    Axis<Vec3, &Node::LocalRotation, &Node::SetLocalRotation, &Vec3::z>("rotation"),
    Axis<Vec3, &Node::LocalRotation, &Node::SetLocalRotation, &Vec3::x>("rotationX"),
    Axis<Vec3, &Node::LocalRotation, &Node::SetLocalRotation, &Vec3::y>("rotationY"),
    Whole<Node, Vec2, &Node::SizeDelta, &Node::SetSizeDelta>("size"),
    Axis<Vec2, &Node::SizeDelta, &Node::SetSizeDelta, &Vec2::x>("width"),
    Axis<Vec2, &Node::SizeDelta, &Node::SetSizeDelta, &Vec2::y>("height"),
    {"active", FindOn<Node>, [](Object& node) { return Channels(static_cast<Node&>(node).ActiveSelf() ? 1.0f : 0.0f); },
     [](Object& node, Color value) { static_cast<Node&>(node).SetActive(value.r > 0.5f); }, true},
    {"alpha", FindOn<CanvasGroup>, [](Object& group) { return Channels(static_cast<CanvasGroup&>(group).alpha); },
     [](Object& group, Color value) { static_cast<CanvasGroup&>(group).alpha = Clamp01(value.r); }},
    {"alpha", FindOn<Graphic>, [](Object& graphic) { return Channels(static_cast<Graphic&>(graphic).color.a); },
     [](Object& graphic, Color value) { static_cast<Graphic&>(graphic).SetAlpha(Clamp01(value.r)); }},
    {"color", FindOn<Graphic>, [](Object& graphic) { return static_cast<Graphic&>(graphic).color; },
     [](Object& graphic, Color value) { static_cast<Graphic&>(graphic).color = value; }},
    Whole<Image, float, &Image::Fill, &Image::SetFill>("fill"),
};

}  // namespace

// `node` must not be null. The stored row lies in a static table, so its address stays valid, and
// comparing addresses is enough to compare properties.
Property::Property(Ref<Node> node, std::string_view name) {
    for (const Access& row : Properties) {
        if (row.name != name) continue;
        access = &row;
        // A null result moves on to the next row of that name: "alpha" on a node without a
        // CanvasGroup falls through to its Graphic. If no row fits, Fail throws, so a Property
        // with a row but no target never leaves this constructor.
        target = row.find(*node);
        if (target) return;
    }
    Binder::Fail(Format("\"{0}\" has no property \"{1}\" to animate", node->Path(), name));
}

void ReadValue(Property::Value& value, const Json& json, const Binder& binder) {
    if (json.IsBool() || json.IsNumber()) {
        // The number goes into every channel, so 0.5 scales a node evenly, while a single-axis
        // property reads only red. True becomes 1 and false 0, on either side of the 0.5 at which
        // "active" switches.
        value.channels = Color::White() * (json.IsBool() ? static_cast<float>(json.AsBool()) : json.AsFloat());
    } else if (json.Items().size() == 2) {
        // The third channel only matters to a scale, whose depth has no effect.
        value.channels = Channels(binder.Read<Vec2>(json));
    } else {
        // Takes colour text as well as lists of other lengths, such as the three numbers of a
        // scale.
        value.channels = binder.Read<Color>(json);
    }
}

}  // namespace engine

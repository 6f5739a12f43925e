#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class Binder;
class Json;

/// One thing about a node that templates can animate by name ("x", "scale", "alpha", ...; docs/templates.md has the
/// list). Its value travels as the four floats of a colour.
class Property {
public:
    /// A number (for every channel), a list of numbers, a colour text or a bool.
    struct Value {
        Color channels = Color::Clear();
    };

    Property() = default;
    /// Throws for an unknown name, or when the node lacks the widget that the name needs.
    Property(Ref<Node> node, std::string_view name);

    /// False once the node or widget is gone.
    explicit operator bool() const { return static_cast<bool>(target); }
    Color Get() const { return access->get(*target); }
    void Set(Color value) const { access->set(*target, value); }
    /// Whether it jumps from key to key instead of passing through the values between.
    bool IsStepped() const { return access->stepped; }
    bool operator==(const Property&) const = default;

    struct Access {
        std::string_view name;
        Ref<Object> (*find)(Node&);
        Color (*get)(Object&);
        void (*set)(Object&, Color);
        bool stepped = false;
    };

private:
    const Access* access = nullptr;
    Ref<Object> target;
};

void ReadValue(Property::Value& value, const Json& json, const Binder& binder);

}  // namespace engine

#pragma once

#include <concepts>
#include <optional>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {

/// What a field sees while it is read from a template. A reader reports a bad value by calling `Fail`; the message
/// is logged with the file, the node and the field.
class Binder {
public:
    explicit Binder(Ref<Node> node) : node(node) {}

    [[noreturn]] static void Fail(const std::string& message);
    /// A path from the node being bound. If it does not lead straight down from there, its first name is searched
    /// below that node, then below each ancestor in turn, and must be unique where it is found.
    Ref<Node> Resolve(std::string_view path) const;
    /// Reads "Method", "Method(argument)" or "path:Method(argument)", or a list of them.
    std::vector<BoundHandler> ResolveHandlers(const Json& json) const;

    template <class M>
    M Read(const Json& json) const;

    Ref<Node> node;
};

/// Maps the objects of a subtree to those of its copy.
class Remap {
public:
    void Add(const Object& original, Object& copy) { pairs.emplace_back(&original, &copy); }
    /// Null for an object outside the subtree.
    Object* Find(const Object* original) const;

private:
    std::vector<std::pair<const Object*, Object*>> pairs;
};

/// The declared fields and handlers of a component, a state behaviour or a nested record.
/// Objects are passed as `Object*`, records as pointers to themselves.
struct TypeInfo {
    struct Field {
        std::string name;
        std::function<void(void* holder, const Json&, const Binder&)> read;
        std::function<void(const void* from, void* to, const Remap&)> copy;
    };
    struct Handler {
        std::string name;
        std::function<void(Object&, std::string_view argument)> call;
    };

    static const TypeInfo* Find(std::string_view name);
    /// Throws for a type that is not registered.
    static const TypeInfo& Of(const std::type_info& type);
    /// For messages; the compiler's name if the type is not registered.
    static std::string NameOf(const std::type_info& type);
    static bool Register(const std::type_info& type, TypeInfo info);

    /// `json` is an object of fields, or else the value of the main field.
    void Read(void* holder, const Json& json, const Binder& binder) const;
    void ReadField(void* holder, std::string_view field, const Json& json, const Binder& binder) const;
    void Copy(const void* from, void* to, const Remap& remap) const;
    const Handler* FindHandler(std::string_view handler) const;

    std::string name;
    Object* (*create)() = nullptr;
    std::vector<Field> fields;
    std::vector<Handler> handlers;
    std::string mainField;
    bool isComponent = false, hasFrame = false, hasAnimate = false, hasLateFrame = false;
};

// A field's type says how it is read, by an overload of `ReadValue` that argument-dependent look-up finds. Other
// headers add their own, for sprites for instance. A type that holds references also overloads `CopyValue`.

void ReadValue(bool& value, const Json& json, const Binder&);
void ReadValue(int& value, const Json& json, const Binder&);
void ReadValue(float& value, const Json& json, const Binder&);
void ReadValue(std::string& value, const Json& json, const Binder&);
/// [x, y], or one number for both.
void ReadValue(Vec2& value, const Json& json, const Binder&);
/// [x, y, z], [x, y] with z left as it is, or one number for all.
void ReadValue(Vec3& value, const Json& json, const Binder&);
/// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
void ReadValue(Color& value, const Json& json, const Binder&);
/// [x, y, width, height].
void ReadValue(Rect& value, const Json& json, const Binder&);
/// [[time, value], ...].
void ReadValue(Curve& value, const Json& json, const Binder&);
void ReadValue(Template& value, const Json& json, const Binder&);
void ReadValue(Json& value, const Json& json, const Binder&);

/// The number in `json`, or the position of its text among the blank-separated `names`.
int ReadEnum(const Json& json, std::string_view names);
/// The items of a list; fails for anything else.
const std::vector<Json>& ReadList(const Json& json);

/// An enumeration is read from its number, or from its name if it has a `const char* EnumNames(E)` beside it that
/// lists the names from 0 up, separated by blanks.
template <class E>
requires std::is_enum_v<E>
void ReadValue(E& value, const Json& json, const Binder&) {
    if constexpr (requires { EnumNames(value); }) {
        value = static_cast<E>(ReadEnum(json, EnumNames(value)));
    } else {
        value = static_cast<E>(ReadEnum(json, {}));
    }
}

template <class T>
void ReadValue(Ref<T>& value, const Json& json, const Binder& binder) {
    if (json.IsNull()) {
        value = nullptr;
        return;
    }
    const Ref<Node> node = binder.Resolve(binder.Read<std::string>(json));
    if constexpr (std::is_same_v<T, Node>) {
        value = node;
    } else {
        value = node->At<T>(".");
    }
}

template <class... Args>
void ReadValue(Event<Args...>& value, const Json& json, const Binder& binder) {
    value.bound = binder.ResolveHandlers(json);
}

template <class T>
void ReadValue(std::vector<T>& value, const Json& json, const Binder& binder) {
    value.clear();
    for (const Json& item : ReadList(json)) value.push_back(binder.Read<T>(item));
}

template <class T>
void ReadValue(std::optional<T>& value, const Json& json, const Binder& binder) {
    value = json.IsNull() ? std::nullopt : std::optional<T>(binder.Read<T>(json));
}

/// A plain struct with a `Describe` of its own.
template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires(Type<T> & type) {
    T::Describe(type);
};

template <class T>
TypeInfo DescribeType();

template <Record T>
const TypeInfo& RecordType() {
    static const TypeInfo info = DescribeType<T>();
    return info;
}

template <Record T>
void ReadValue(T& value, const Json& json, const Binder& binder) {
    RecordType<T>().Read(&value, json, binder);
}

template <class M>
M Binder::Read(const Json& json) const {
    M value{};
    ReadValue(value, json, *this);
    return value;
}

template <class T>
void CopyValue(const T& from, T& to, const Remap& remap) {
    if constexpr (Record<T>) {
        RecordType<T>().Copy(&from, &to, remap);
    } else {
        to = from;
    }
}

template <class T>
void CopyValue(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
    Object* copy = remap.Find(from.Get());
    to = copy ? Ref<T>(static_cast<T*>(copy)) : from;
}

template <class... Args>
void CopyValue(const Event<Args...>& from, Event<Args...>& to, const Remap& remap) {
    to.bound = from.bound;
    for (BoundHandler& handler : to.bound) CopyValue(handler.target, handler.target, remap);
}

template <class T>
void CopyValue(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
    to = from;
    if constexpr (std::is_class_v<T>) {
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
    }
}

// A handler's parameter, from the text it was called with. These throw when the text does not fit.
void ReadArgument(std::string& value, std::string_view text);
void ReadArgument(std::string_view& value, std::string_view text);
void ReadArgument(int& value, std::string_view text);
void ReadArgument(float& value, std::string_view text);
void ReadArgument(bool& value, std::string_view text);

/// Where a class declares, once, what templates may set and call:
///
///     void Chest::Describe(engine::Type<Chest>& type) {
///         type.Base<Popup>().Field("lid", &Chest::lid).Handler("OnOpenClick", &Chest::OnOpenClick);
///     }
///     ENGINE_REGISTER(Chest);
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over the declarations of a base class. Those of `Component` itself need not be asked for.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<Object, B> && std::is_base_of_v<B, T>);
        Include(&B::Describe);
        return *this;
    }

    template <class M, class C>
    Type& Field(std::string name, M C::*member) {
        info.fields.push_back({std::move(name),
                               [member](void* holder, const Json& json, const Binder& binder) {
                                   ReadValue(From(holder).*member, json, binder);
                               },
                               [member](const void* from, void* to, const Remap& remap) {
                                   CopyValue(From(const_cast<void*>(from)).*member, From(to).*member, remap);
                               }});
        return *this;
    }

    /// A field that a template can also set by shorthand: `"Image": "coin"` for `"Image": {"sprite": "coin"}`.
    template <class M, class C>
    Type& MainField(std::string name, M C::*member) {
        info.mainField = name;
        return Field(std::move(name), member);
    }

    /// Makes a field or setting that is declared elsewhere the main one.
    Type& Main(std::string name) {
        info.mainField = std::move(name);
        return *this;
    }

    /// A template key that is no member of its own; `read` sets whatever it stands for. Copies skip it.
    Type& Setting(std::string name, void (*read)(T&, const Json&, const Binder&)) {
        info.fields.push_back(
            {std::move(name),
             [read](void* holder, const Json& json, const Binder& binder) { read(From(holder), json, binder); },
             nullptr});
        return *this;
    }

    /// A method that events, messages and animation events can call by name. It takes nothing, or one text, int,
    /// float or bool.
    template <class R, class C>
    Type& Handler(std::string name, R (C::*method)()) {
        info.handlers.push_back(
            {std::move(name), [method](Object& object, std::string_view) { (static_cast<T&>(object).*method)(); }});
        return *this;
    }
    template <class R, class C, class A>
    Type& Handler(std::string name, R (C::*method)(A)) {
        info.handlers.push_back({std::move(name), [method](Object& object, std::string_view text) {
                                     std::remove_cvref_t<A> argument{};
                                     ReadArgument(argument, text);
                                     (static_cast<T&>(object).*method)(argument);
                                 }});
        return *this;
    }

    /// `describe` may be inherited, and then belongs to a base class.
    template <class Described>
    void Include(void (*describe)(Type<Described>&)) {
        Type<Described> type(info);
        describe(type);
    }

private:
    static T& From(void* holder) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T&>(*static_cast<Object*>(holder));
        } else {
            return *static_cast<T*>(holder);
        }
    }

    TypeInfo& info;
};

template <class T>
TypeInfo DescribeType() {
    TypeInfo info;
    Type<T> type(info);
    if constexpr (std::is_base_of_v<Component, T>) {
        // Only components that override a step are visited for it. An override has another type, or is private.
        using Step = void (Component::*)();
        info.isComponent = true;
        info.hasFrame = !requires {
            requires std::same_as<decltype(&T::OnFrame), Step>;
        };
        info.hasAnimate = !requires {
            requires std::same_as<decltype(&T::OnAnimate), Step>;
        };
        info.hasLateFrame = !requires {
            requires std::same_as<decltype(&T::OnLateFrame), Step>;
        };
        type.Include(&Component::Describe);
    }
    type.Include(&T::Describe);
    return info;
}

template <class T>
bool RegisterType(const char* name) {
    TypeInfo info = DescribeType<T>();
    info.name = name;
    info.create = []() -> Object* { return new T(); };
    return TypeInfo::Register(typeid(T), std::move(info));
}

}  // namespace engine

/// Makes a component or state behaviour known under its class name. Write it once, in the class's source file and
/// namespace.
#define ENGINE_REGISTER(Class) \
    [[maybe_unused]] static const bool registered##Class = ::engine::RegisterType<Class>(#Class)

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/content.h"
#include "engine/scene/game_object.h"

namespace engine {

/// How a value is written in a key, and how two of them are mixed.
enum class PropertyKind { Switch, Number, Pair, Triple, Angles, Color };

/// Something about an object that a clip can key by name. Values of every kind travel as four numbers.
struct AnimatedProperty {
    std::string Name;
    PropertyKind Kind;
    Component* (*Find)(const GameObject& object);
    std::function<Vector4(Component&)> Get;
    std::function<void(Component&, Vector4)> Set;

    /// `get` and `set` are member functions of `Target`, or take it first. One name may be registered for several
    /// types with the same kind of value; an object then uses the first of them that it has.
    template <class Target, class Getter, class Setter>
    static bool Register(std::string_view name, Getter get, Setter set);

    /// In the order registered; empty when there is none.
    static std::vector<const AnimatedProperty*> Named(std::string_view name);
    static bool Add(AnimatedProperty property);
};

Vector4 LoadPropertyValue(const Content& from, PropertyKind kind);

namespace detail {

template <class Value>
struct PropertyValue {
    static constexpr PropertyKind Kind = Value::length() == 2 ? PropertyKind::Pair : PropertyKind::Triple;
    static Vector4 Pack(Value value) { return {value.x, value.y, value[Value::length() - 1], 0}; }
    static Value Unpack(Vector4 packed) { return Value(packed); }
};

template <>
struct PropertyValue<bool> {
    static constexpr PropertyKind Kind = PropertyKind::Switch;
    static Vector4 Pack(bool value) { return Vector4(value ? 1 : 0); }
    static bool Unpack(Vector4 packed) { return packed.x != 0; }
};

template <>
struct PropertyValue<float> {
    static constexpr PropertyKind Kind = PropertyKind::Number;
    static Vector4 Pack(float value) { return Vector4(value); }
    static float Unpack(Vector4 packed) { return packed.x; }
};

template <>
struct PropertyValue<Quaternion> {
    static constexpr PropertyKind Kind = PropertyKind::Angles;
    static Vector4 Pack(Quaternion value) { return {EulerAngles(value), 0}; }
    static Quaternion Unpack(Vector4 packed) { return Euler(packed); }
};

template <>
struct PropertyValue<Color> {
    static constexpr PropertyKind Kind = PropertyKind::Color;
    static Vector4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
    static Color Unpack(Vector4 packed) { return {packed.x, packed.y, packed.z, packed.w}; }
};

}  // namespace detail

template <class Target, class Getter, class Setter>
bool AnimatedProperty::Register(std::string_view name, Getter get, Setter set) {
    using Value = detail::PropertyValue<std::decay_t<std::invoke_result_t<Getter, Target&>>>;
    return Add({
        .Name = std::string(name),
        .Kind = Value::Kind,
        .Find = [](const GameObject& object) -> Component* { return object.GetComponent<Target>(); },
        .Get = [get](Component& target) { return Value::Pack(std::invoke(get, static_cast<Target&>(target))); },
        .Set = [set](Component& target,
                     Vector4 value) { std::invoke(set, static_cast<Target&>(target), Value::Unpack(value)); },
    });
}

}  // namespace engine

/*
 * Keeps the list of properties that animation clips can key by name, and reads their values from
 * content. Types add their properties while the program's statics are initialised; a clip looks
 * them up by name when it loads and again needs the kind to read its keys.
 */
#include "engine/animation/animated_property.h"

#include <deque>

namespace engine {
namespace {

// A static inside a function is made on first use, so other files can register during their own
// static initialisation, in whatever order that happens. Named hands out pointers to the elements,
// which a deque keeps valid when more are added.
std::deque<AnimatedProperty>& Registry() {
    static std::deque<AnimatedProperty> properties;
    return properties;
}

template <class Value>
Vector4 LoadAs(const Content& from) {
    return detail::PropertyValue<Value>::Pack(from.As<Value>());
}

// The array exists for its initialisers, which do the registering.
[[maybe_unused]] const bool areBuiltInsRegistered[] = {
    AnimatedProperty::Register<Transform>("position", &Transform::LocalPosition, &Transform::SetLocalPosition),
    AnimatedProperty::Register<Transform>("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation),
    AnimatedProperty::Register<Transform>("scale", &Transform::LocalScale, &Transform::SetLocalScale),
    AnimatedProperty::Register<Transform>(
        "active", [](Transform& transform) { return transform.Object().IsActiveSelf(); },
        [](Transform& transform, bool isActive) { transform.Object().SetActive(isActive); }),
};

}  // namespace

std::vector<const AnimatedProperty*> AnimatedProperty::Named(std::string_view name) {
    std::vector<const AnimatedProperty*> found;
    for (const AnimatedProperty& property : Registry()) {
        if (property.Name == name) found.push_back(&property);
    }
    return found;
}

bool AnimatedProperty::Add(AnimatedProperty property) {
    Registry().push_back(std::move(property));
    // The result is there so that a registration can initialise a static variable.
    return true;
}

// Every kind is packed into four numbers: a switch that is on gives 1 in all of them, and the pair
// (3, 4) gives (3, 4, 4, 0).
Vector4 LoadPropertyValue(const Content& from, PropertyKind kind) {
    if (kind == PropertyKind::Switch) return LoadAs<bool>(from);
    if (kind == PropertyKind::Number) return LoadAs<float>(from);
    if (kind == PropertyKind::Pair) return LoadAs<Vector2>(from);
    if (kind == PropertyKind::Color) return LoadAs<Color>(from);
    // Angles stay as written, so that a clip can make whole turns.
    return LoadAs<Vector3>(from);
}

}  // namespace engine

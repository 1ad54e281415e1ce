#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"

/// Lets content use a component type under its own name. Written once, in the type's source file.
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool is##Type##Registered = ::engine::ComponentType::Register<Type>(#Type)

namespace engine {

/// How to make and read one kind of component.
struct ComponentType {
    std::unique_ptr<Component> (*Create)();
    void (*Load)(const Content& fields, Component& component);
    /// A kind of Transform takes the place of its object's plain one.
    bool IsTransform;

    template <std::derived_from<Component> T>
    static bool Register(std::string_view name);
    static const ComponentType* Find(std::string_view name);

private:
    static bool Add(std::string_view name, ComponentType type);
};

GameObject& FollowObjectPath(const Content& path);

/// A reference to an object, or to its component of that type, by path. The first name in a path is looked for
/// below the referring object, then below its parent, and so on outward; "." is the object itself, ".." its parent.
template <class T>
void Load(const Content& from, Ref<T>& reference) {
    if (from.IsNull()) {
        reference = nullptr;
    } else if constexpr (std::same_as<T, GameObject>) {
        reference = FollowObjectPath(from);
    } else {
        reference = FollowObjectPath(from).GetComponent<T>();
        if (!reference) from.FailExpecting(fmt::format("the path of an object with a {}", TypeName<T>()));
    }
}

template <class T>
void LoadComponent(const Content& fields, Component& component) {
    Load(fields, static_cast<T&>(component));
}

template <std::derived_from<Component> T>
bool ComponentType::Register(std::string_view name) {
    const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    return Add(name, {create, LoadComponent<T>, std::derived_from<T, Transform>});
}

}  // namespace engine

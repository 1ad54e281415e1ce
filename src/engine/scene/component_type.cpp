/*
 * Keeps the table from component names to the functions that make and read them; registration
 * fills it and Find looks names up.
 */
#include "engine/scene/component_type.h"

#include "engine/scene/object_builder.h"

namespace engine {
namespace {

std::map<std::string_view, ComponentType>& RegisteredTypes() {
    // Built on first use, so static registrations in other source files may come in any order. The
    // keys are views, so each name must outlive the table, as the macro's string literals do.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

bool ComponentType::Add(std::string_view name, ComponentType type) {
    if (!RegisteredTypes().emplace(name, type).second) {
        throw std::logic_error(fmt::format("Two component types are named {}", name));
    }
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : &found->second;
}

GameObject& FollowObjectPath(const Content& path) {
    return ObjectBuilder::Follow(path);
}

}  // namespace engine

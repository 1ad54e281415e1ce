#pragma once

#include "engine/scene/component_type.h"
#include "game/bridge/entity_scene_object.h"

namespace game {

/// Gives the entity of its scene object one component. The factory decides when.
class BaseEcsComponentProvider : public Component {
public:
    /// Once for each object: the time to look up engine references.
    virtual void Prepare(EcsEntitySceneObject& object) = 0;
    /// Every time the object gets an entity. A pooled object is still inactive then.
    virtual void AddComponentToEntity(EcsEntitySceneObject& object) = 0;
};

/// Holds the authored value of component T and copies it onto each new entity, so that an object that is produced
/// again starts afresh. In content it takes the keys of T's own FIELDS.
template <class T>
class EcsComponentProvider : public BaseEcsComponentProvider {
public:
    void Prepare(EcsEntitySceneObject&) override {}
    void AddComponentToEntity(EcsEntitySceneObject& object) override { object.Entity.Set(Component); }

    template <class Visitor>
    void ListFields([[maybe_unused]] Visitor&& visit) {
        if constexpr (HasFields<T>) Component.ListFields(visit);
    }
    void OnLoaded([[maybe_unused]] const Content& source) {
        if constexpr (requires { Component.OnLoaded(source); }) Component.OnLoaded(source);
    }

    T Component{};
};

/// The provider of a component whose one engine reference is the Transform of its own object.
template <class T>
class EcsComponentWithTransformProvider : public EcsComponentProvider<T> {
public:
    void Prepare(EcsEntitySceneObject&) override { this->Component.Transform = this->GetTransform(); }
};

}  // namespace game

#pragma once

#include "engine/physics/collider.h"
#include "game/bridge/entity_scene_object.h"

namespace game {

/// The entity of the object that a collider is on or below; a dead handle when there is none. The object is searched
/// for only once, because a crowd asks thousands of times a second.
inline ecs::Entity EntityOf(Collider& collider) {
    if (!collider.Tag) collider.Tag = collider.Object().GetComponentInParent<EcsEntitySceneObject>();
    return collider.Tag ? static_cast<EcsEntitySceneObject&>(*collider.Tag).Entity : ecs::Entity();
}

}  // namespace game

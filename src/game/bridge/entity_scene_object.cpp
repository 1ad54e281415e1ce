/*
 * Registers the component that ties a scene object to its entity.
 */
#include "game/bridge/entity_scene_object.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(EcsEntitySceneObject);

}  // namespace game

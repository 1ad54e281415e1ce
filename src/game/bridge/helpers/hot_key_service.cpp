/*
 * Registers a component that adds no behaviour of its own.
 */
#include "game/bridge/helpers/hot_key_service.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(HotKeyService);

}  // namespace game

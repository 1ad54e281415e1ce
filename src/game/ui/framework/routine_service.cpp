/*
 * Registers RoutineService as a component; it adds no behaviour here.
 */
#include "game/ui/framework/routine_service.h"

#include "engine/scene/component_type.h"

namespace game {

REGISTER_COMPONENT(RoutineService);

}  // namespace game

#pragma once

#include "engine/ecs/fwd.h"
#include "game/game.h"

/// The schedule of a level: which systems run, and in which order.
namespace game::GameplayStateSystems {

void FillUpdateSystems(ecs::SystemList& systems);
void FillFixedUpdateSystems(ecs::SystemList& systems);

}  // namespace game::GameplayStateSystems

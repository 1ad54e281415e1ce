#pragma once

#include "engine/scene/behaviour.h"
#include "game/game.h"

namespace game {

/// Hosts the routines of code that has no object of its own. They are all stopped when a level ends.
class RoutineService final : public Behaviour {};

}  // namespace game

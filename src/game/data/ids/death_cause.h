#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// What ended a mob, which decides when and how well it pays.
NAMED_ENUM(DeathCause, None = 0, Jump = 1, Fall = 2, HitByTentacle = 10, HitByMeteor = 11, SuckedByTornado = 12,
           SuckedByHole = 13);

}  // namespace game

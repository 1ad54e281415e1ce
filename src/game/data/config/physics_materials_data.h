#pragma once

#include "engine/assets/fields.h"
#include "game/game.h"

namespace game {

/// How a surface grips and rebounds.
struct PhysicsMaterialData {
    float Friction = 0;
    float Bounciness = 0;
    FIELDS(Friction, Bounciness)
};

/// The two standard surfaces.
struct PhysicsMaterialsData {
    PhysicsMaterialData NoFriction;
    PhysicsMaterialData StandardFriction;
    FIELDS(NoFriction, StandardFriction)
};

}  // namespace game

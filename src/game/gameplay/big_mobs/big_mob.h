#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/transform.h"
#include "game/game.h"

namespace game {

/// A giant that walks straight to the hole, shoves in whoever is in its way, and leaps after them.
struct BigMob {
    Ref<engine::Transform> Transform;
    Ref<engine::Rigidbody> Rigidbody;
    Vector3 TargetPosition;
};

/// Asks for one big mob to appear.
struct CreateBigMobRequest {};

}  // namespace game

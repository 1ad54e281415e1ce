#pragma once

#include "engine/scene/transform.h"
#include "game/game.h"

namespace game {

/// Carried by one entity for as long as a level takes input.
struct PlayerInput {
    bool IsInteracts = false;
    Vector2 Direction;
};

/// For one frame, on the entity whose collider on the layer TapObject a touch began on.
struct TapEvent {};

/// The trail that follows a finger.
struct SwipeEffect {
    Ref<engine::Transform> Transform;
};

}  // namespace game

#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/game.h"

namespace game {

/// The chest that hovers over the level while its offer runs.
struct FlyChest {
    Ref<engine::Collider> Collider;
    Ref<engine::Animator> Animator;
    Ref<GameObject> VfxCoinSplash;

    FIELDS(VfxCoinSplash)
};

}  // namespace game

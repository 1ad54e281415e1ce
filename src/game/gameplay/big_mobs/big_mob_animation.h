/*
 * Declares the system that turns a big mob's Dying state into an animator state.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/ecs/system.h"
#include "game/gameplay/big_mobs/big_mob.h"

namespace game {

// Holds the blend time between states. A big mob without this component is passed over by the
// system.
struct BigMobAnimation {
    float TransitionDuration = 0;

    FIELDS(TransitionDuration)
};

/// Picks the animator state of each big mob.
class BigMobAnimationSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    int32_t GetAnimationHash(ecs::Entity entity) const;

    const int32_t WalkingHash = NameHash("Walking");
    const int32_t JumpingHash = NameHash("Jumping");
    const int32_t FloatingHash = NameHash("Floating");
    ecs::Filter<With<BigMobAnimation, BigMob>> bigMobs;
};

}  // namespace game

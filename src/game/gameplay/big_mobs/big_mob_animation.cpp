/*
 * Asks on each run for the animator state that fits each big mob, worked out afresh from its Dying
 * component, so no state is remembered here.
 */
#include "game/gameplay/big_mobs/big_mob_animation.h"

#include "game/bridge/provider.h"
#include "game/gameplay/animation/animatable.h"
#include "game/gameplay/dying/dying.h"

namespace game {

using BigMobAnimationProvider = EcsComponentProvider<BigMobAnimation>;
REGISTER_COMPONENT(BigMobAnimationProvider);

void BigMobAnimationSystem::Run() {
    for (auto [entity, animation, bigMob] : bigMobs) {
        entity.Set(ChangeAnimationRequest{.AnimationHash = GetAnimationHash(entity),
                                          .TransitionDuration = animation.TransitionDuration});
    }
}

// No Dying means walking. A death by Fall gives the floating state, and every other cause gives
// the jumping one.
int32_t BigMobAnimationSystem::GetAnimationHash(ecs::Entity entity) const {
    const Dying* dying = entity.TryGet<Dying>();
    if (!dying) return WalkingHash;
    return dying->DeathCause == DeathCause::Fall ? FloatingHash : JumpingHash;
}

}  // namespace game

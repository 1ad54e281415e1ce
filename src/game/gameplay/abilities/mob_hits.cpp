/*
 * Kills mobs that abilities hit, either leaving the body to the caller or replacing it with an
 * effect and marking it for destruction.
 */
#include "game/gameplay/abilities/mob_hits.h"

#include "game/bridge/factory/entity_factory.h"
#include "game/gameplay/dying/dying.h"
#include "game/gameplay/movement/movement.h"

namespace game {

void StrikeMob(ecs::Entity mob, DeathCause cause) {
    StartDying(mob, cause);
    mob.Get<RigidbodyMovement>().Direction = {};
}

void BlowUpMob(ecs::Entity mob, DeathCause cause, EcsEntitySceneObjectFactory& factory) {
    // Several colliders may reach it in one frame.
    if (mob.Has<DestroyRequest>()) return;

    StrikeMob(mob, cause);
    factory.Produce(TemplateId::VfxMobBlow, mob.Get<Mob>().Transform->Position());
    // This mark is what the check at the top looks for, so a second collider produces no second
    // puff.
    mob.Ensure<DestroyRequest>();
}

}  // namespace game

#pragma once

#include "game/bridge/contacts/contact_events.h"
#include "game/data/ids/death_cause.h"
#include "game/gameplay/mobs/mob.h"

namespace game {

class EcsEntitySceneObjectFactory;

/// Whether the contact is that of a `Source`, such as a Meteor, with a mob.
template <class Source>
bool IsMobHitBy(const TriggerEnterEvent& event) {
    return event.SourceEntity.Has<Source>() && event.IncomingEntity.Has<Mob>();
}

/// Kills the mob where it is, even on its way down the hole, and leaves its body to the caller.
void StrikeMob(ecs::Entity mob, DeathCause cause);

/// Kills the mob and leaves a puff in its place.
void BlowUpMob(ecs::Entity mob, DeathCause cause, EcsEntitySceneObjectFactory& factory);

}  // namespace game

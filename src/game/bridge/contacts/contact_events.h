#pragma once

#include "engine/ecs/system.h"
#include "game/game.h"

namespace game {

/// One contact in one physics step, on an entity of its own. It lasts until the update list has passed DestroySystem,
/// and either entity may have gone by the time it is read.
struct ContactEvent {
    /// That of the object which carries the view.
    ecs::Entity SourceEntity;
    ecs::Entity IncomingEntity;
};

struct TriggerEnterEvent : ContactEvent {};
struct TriggerStayEvent : ContactEvent {};
struct TriggerExitEvent : ContactEvent {};
struct CollisionEnterEvent : ContactEvent {};
struct CollisionStayEvent : ContactEvent {};
struct CollisionExitEvent : ContactEvent {};

/// Adds the clean-up point of all six.
inline void OneFramePhysicsEvents(ecs::SystemList& systems) {
    systems.OneFrame<TriggerEnterEvent, TriggerStayEvent, TriggerExitEvent, CollisionEnterEvent, CollisionStayEvent,
                     CollisionExitEvent>();
}

}  // namespace game

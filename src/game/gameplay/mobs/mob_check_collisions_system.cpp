/*
 * Probes a small sphere ahead of each pusher and stores the mobs found there for others to read.
 * The dying are handled second, because the first pass fills their lists too.
 */
#include "game/gameplay/mobs/mob_check_collisions_system.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/bridge/contacts/collider_entity.h"

namespace game {
namespace {

// A mob whose own trigger reached this far would stand in its own way for good.
constexpr float ProbeDistance = 0.8f;
constexpr float ProbeHeight = 1;
constexpr float ProbeRadius = 0.2f;

}  // namespace

void MobCheckCollisionsSystem::Run() {
    ProcessMobsPushers();
    ProcessDyingMobsPushers();
}

void MobCheckCollisionsSystem::ProcessMobsPushers() {
    for (auto [entity, pusher] : pushers) {
        // The sphere covers 0.6 to 1.0 ahead of the body, at a height of 1.
        const Vector3 probe =
            pusher.Rigidbody->Position() + axis::Up * ProbeHeight + pusher.Transform->Forward() * ProbeDistance;
        const auto found = Physics::OverlapSphere(probe, ProbeRadius, colliders, mobsTriggerMask);

        // Set from all that was found, so a dying mob ahead still raises the flag though the list
        // leaves it out.
        pusher.IsMobRunsIntoAnotherMob = !found.empty();
        pusher.MobsInFrontEntities.clear();
        for (Collider* collider : found) {
            const ecs::Entity other = EntityOf(*collider);
            if (other.Has<Mob>() && !other.Has<Dying>()) pusher.MobsInFrontEntities.push_back(other);
        }
    }
}

void MobCheckCollisionsSystem::ProcessDyingMobsPushers() {
    for (auto [entity, pusher, dying] : dyingPushers) pusher.MobsInFrontEntities.clear();
}

}  // namespace game

/*
 * Drives a tornado from its request to the finish line, and the mobs that it catches from first
 * touch to destruction. A contact takes the mob out of collisions, strikes it and tags it with its
 * tornado; from then on its position is set here by hand. The turn is taken when a tornado is made
 * and held until Finish. In each run caught mobs move before the tornado does, so they follow the
 * place it had at the start of the run.
 */
#include "game/gameplay/tornado/tornado_systems.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/data/config/abilities_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/abilities/mob_hits.h"
#include "game/gameplay/dying/fallable.h"

namespace game {
namespace {

constexpr Vector3 CoreOffset{0, 1.9f, 0};
constexpr float CoreRadius = 0.5f;

/// In degrees a second. Heavier mobs circle a little faster.
float CirclingSpeed(const Tornado& tornado, const Mob& mob) {
    // With a RotationSpeed of 100, a mass of 50 gives 60 + 0.4 degrees a second, and a mass of 100
    // gives 60 + 0.8.
    return tornado.RotationSpeed * 0.6f + mob.Rigidbody->Mass() / 50 * 0.4f;
}

}  // namespace

void ApplyTornadoUpgradesSystem::Apply() {
    ApplyTornadoCount();
    ApplyTornadoRadius();
    UpdateAbility(runtimeData->TornadoCount > 0, runtimeData->ValueOf(Upgrades().TornadoSpawnCooldown));
}

void ApplyTornadoUpgradesSystem::ApplyTornadoCount() {
    runtimeData->TornadoCount = runtimeData->ValueOf(Upgrades().TornadoCount);
}

void ApplyTornadoUpgradesSystem::ApplyTornadoRadius() {
    runtimeData->TornadoRadius = runtimeData->ValueOf(Upgrades().TornadoRadius);
}

void TornadoFlowSystem::Run() {
    ProcessTornadoSpawn();
    ProcessMobsSuckingByTornado();
    ProcessTriggerEnterEvents();
    ProcessCreateTornadoRequests();
    ProcessTornado();
}

void TornadoFlowSystem::ProcessTornadoSpawn() {
    if (TryFireInTurn()) world->Post<CreateTornadoRequest>();
}

void TornadoFlowSystem::ProcessMobsSuckingByTornado() {
    for (auto [entity, mob, sucking] : caught) {
        // The tag must not outlive its tornado, because this reads straight through it. Finish
        // removes the tags for that reason.
        const Tornado& tornado = sucking.TornadoEntity.Get<Tornado>();
        const Vector3 foot = tornado.Transform->Position();
        const Vector3 core = foot + CoreOffset;
        Transform& body = *mob.Transform;

        // Taken before the turn below, so the pull still points along the line from the mob's old
        // place.
        const Vector3 inward = Normalized(core - body.Position());
        body.RotateAround(foot, axis::Up, CirclingSpeed(tornado, mob) * Time::Delta());
        body.SetPosition(body.Position() + inward * tornado.SuckingSpeed * Time::Delta());
        // A step rarely lands exactly on the core, so coming within the radius counts as arrival.
        // At a SuckingSpeed of 10 and a frame of 0.02 seconds a step is 0.2.
        if (glm::distance(body.Position(), core) <= CoreRadius) entity.Ensure<DestroyRequest>();
    }
}

void TornadoFlowSystem::ProcessTriggerEnterEvents() {
    for (auto [entity, event] : contacts) {
        if (IsMobHitBy<Tornado>(event)) Catch(event.IncomingEntity, event.SourceEntity);
    }
}

void TornadoFlowSystem::Catch(ecs::Entity mob, ecs::Entity tornado) {
    Rigidbody& body = *mob.Get<Mob>().Rigidbody;
    // The body leaves collisions and physics before the tag hands its movement to
    // ProcessMobsSuckingByTornado.
    body.SetDetectCollisions(false);
    ReleaseFromPhysics(body);
    StrikeMob(mob, DeathCause::SuckedByTornado);
    mob.Set(SuckingByTornado{tornado});
}

void TornadoFlowSystem::ProcessCreateTornadoRequests() {
    for (const ecs::Entity request : createRequests.Entities()) {
        // ProcessTornado gives it its radius and its place on the path within this frame.
        factory->Produce(TemplateId::Tornado, staticData->Abilities().Tornado.StartPosition);
        request.Destroy();
        TakeTurn();
    }
}

void TornadoFlowSystem::ProcessTornado() {
    const TornadoData& path = staticData->Abilities().Tornado;
    for (auto [entity, tornado] : tornadoes) {
        tornado.CapsuleCollider->SetRadius(runtimeData->TornadoRadius);
        // The place is worked out afresh from MovementTime, not added up. With a LinearVelocity.x
        // of 2, a Radii.x of 3 and no AngularVelocity, a MovementTime of 5 puts it 13 beyond the
        // start in x.
        tornado.Transform->SetPosition(path.StartPosition + tornado.PathOffset());
        tornado.MovementTime += tornado.TimeScale * Time::Delta();
        if (tornado.Transform->Position().x >= path.FinishX) Finish(entity);
    }
}

void TornadoFlowSystem::Finish(ecs::Entity tornado) {
    // Mobs that have not reached the core go with the tornado, and lose their tags before it does.
    for (const ecs::Entity mob : caught.Entities()) {
        mob.Remove<SuckingByTornado>();
        mob.Ensure<DestroyRequest>();
    }
    EndTurn();
    tornado.Ensure<DestroyRequest>();
}

}  // namespace game

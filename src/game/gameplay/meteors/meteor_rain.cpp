/*
 * Turns upgrade levels into the number, length and rate of meteor rains, then runs the rains from
 * those values in RuntimeData. A rain starts from a request, which the system posts itself when
 * its turn comes up, and drops meteors until its duration is over. Meteors are handled apart from
 * the rain: each one goes when it is low enough, and kills the mobs whose contacts are reported
 * meanwhile.
 */
#include "game/gameplay/meteors/meteor_rain.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/provider.h"
#include "game/data/config/abilities_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/abilities/mob_hits.h"
#include "game/gameplay/movement/movement.h"

namespace game {
namespace {

// A meteor at or below this world height counts as landed; no contact with the ground is needed.
constexpr float ImpactHeight = 0.3f;
/// The part of the hole's radius within which no meteor is aimed.
constexpr float SparedHoleFraction = 0.85f;

}  // namespace

using MeteorProvider = EcsComponentWithTransformProvider<Meteor>;
REGISTER_COMPONENT(MeteorProvider);

void ApplyMeteorRainUpgradesSystem::Apply() {
    ApplyMeteorRainsCount();
    ApplyMeteorRainDuration();
    ApplyMeteorRainRate();
    const int count = runtimeData->MeteorRainsCount;
    // The rains share one cooldown: a default of 30 with 3 rains gives one every 10. The lower
    // bound of 1 avoids dividing by zero when the ability is off.
    UpdateAbility(count > 0, Upgrades().MeteorRainDefaultSpawnCooldown / static_cast<float>(std::max(count, 1)));
}

void ApplyMeteorRainUpgradesSystem::ApplyMeteorRainsCount() {
    runtimeData->MeteorRainsCount = runtimeData->ValueOf(Upgrades().MeteorRainsCount);
}

void ApplyMeteorRainUpgradesSystem::ApplyMeteorRainDuration() {
    runtimeData->MeteorRainDuration = runtimeData->ValueOf(Upgrades().MeteorRainsDuration);
}

void ApplyMeteorRainUpgradesSystem::ApplyMeteorRainRate() {
    runtimeData->MeteorRainRate = runtimeData->ValueOf(Upgrades().MeteorRainsRate);
}

void MeteorRainsFlowSystem::Run() {
    ProcessMeteorRainSpawn();
    ProcessImpacts();
    ProcessMeteorRain();
    ProcessTriggerEnterEvents();
    // Comes last, so a rain started here begins to count its time on the next run.
    ProcessCreateRequests();
}

void MeteorRainsFlowSystem::ProcessMeteorRainSpawn() {
    if (TryFireInTurn()) world->Post<CreateMeteorRainRequest>();
}

void MeteorRainsFlowSystem::ProcessImpacts() {
    for (auto [entity, meteor] : meteors) {
        const Vector3 position = meteor.Transform->Position();
        if (position.y > ImpactHeight) continue;

        entity.Ensure<DestroyRequest>();
        factory->Produce(TemplateId::VfxMeteorBlow, position);
    }
}

void MeteorRainsFlowSystem::ProcessMeteorRain() {
    if (!isMeteorRainInProgress) return;

    currentDuration += Time::Delta();
    timeFromMeteorLastSpawn += Time::Delta();
    const float interval = 1 / runtimeData->MeteorRainRate;
    // Checked before spawning, so no meteor is dropped on the run that ends the rain.
    if (currentDuration >= runtimeData->MeteorRainDuration) {
        SetRaining(false);
        EndTurn();
    } else if (timeFromMeteorLastSpawn >= interval) {
        SpawnMeteor();
        // Subtracting keeps the remainder, which holds the average rate: at a rate of 4 the
        // interval is 0.25, and a spawn at 0.27 carries 0.02 over.
        timeFromMeteorLastSpawn -= interval;
    }
}

void MeteorRainsFlowSystem::SpawnMeteor() {
    const MeteorRainData& rain = staticData->Abilities().MeteorRain;
    // With a base of 5, a factor of 0.1 and 50 mobs, the reach is 10.
    const float reach = rain.SpawnBaseRadius + rain.SpawnRadiusMobsFactor * static_cast<float>(runtimeData->MobsCount);
    // Only the direction is used; the distance is drawn separately so that it can start outside
    // the spared part of the hole.
    const Vector2 side = Normalized(Random::InsideUnitCircle());
    const float radius = Random::Range(SparedHoleFraction * runtimeData->HoleSize, reach);

    const Vector3 position = rain.SpawnCenterPosition + Vector3(side.x, 0, side.y) * radius;
    const ecs::Entity meteor = factory->Produce(TemplateId::Meteor, position).Entity;
    meteor.Get<TransformMovement>().Direction = Normalized(rain.MovementDirection);
}

void MeteorRainsFlowSystem::ProcessTriggerEnterEvents() {
    for (auto [entity, event] : contacts) {
        if (IsMobHitBy<Meteor>(event)) BlowUpMob(event.IncomingEntity, DeathCause::HitByMeteor, *factory);
    }
}

void MeteorRainsFlowSystem::ProcessCreateRequests() {
    for (const ecs::Entity request : createRequests.Entities()) {
        // A request that arrives during a rain restarts it, as both timers go back to 0.
        SetRaining(true);
        TakeTurn();
        request.Destroy();
    }
}

void MeteorRainsFlowSystem::SetRaining(bool isRaining) {
    isMeteorRainInProgress = isRaining;
    currentDuration = 0;
    timeFromMeteorLastSpawn = 0;
}

}  // namespace game

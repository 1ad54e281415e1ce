/*
 * Brings in big mobs when their ability fires and steers them to the main hole. Each firing adds a
 * batch to a queue, which releases one creation request at a time with a short random pause
 * between them. A created mob keeps the hole position read at its spawn as its target, walks there
 * while pushing others, and is told to jump near the rim. A second system copies the upgrade
 * values into the runtime data, where the queue reads the batch size, and into the walkers.
 */
#include "game/gameplay/big_mobs/big_mob_systems.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/data/config/mobs_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/abilities/ability.h"
#include "game/gameplay/dying/fallable.h"
#include "game/gameplay/hole/spawn_ring.h"
#include "game/gameplay/movement/movement.h"

namespace game {
namespace {

// Added to the hole's radius: with a radius of 2, the leap begins 2.55 from the target.
constexpr float JumpDistanceFromEdge = 0.55f;
constexpr float BigMobTurnSpeed = 360;

}  // namespace

void ApplyBigMobsUpgradesSystem::Init() {
    Apply();
    RememberWatchedLevel();
}

// The count has to be written before UpdateAbility, whose first argument is read from it.
void ApplyBigMobsUpgradesSystem::Apply() {
    ApplyBigMobsCount();
    ApplyBigMobSpeed();
    UpdateAbility(runtimeData->BigMobsCount > 0, Upgrades().BigMobSpawnCooldown);
}

void ApplyBigMobsUpgradesSystem::ApplyBigMobsCount() {
    runtimeData->BigMobsCount = runtimeData->ValueOf(Upgrades().BigMobsCount);
}

void ApplyBigMobsUpgradesSystem::ApplyBigMobSpeed() {
    const SpeedUpgradeValue& speed = runtimeData->ValueOf(Upgrades().BigMobSpeed);
    for (auto [entity, bigMob, movable] : bigMobs) {
        movable.BaseSpeed = speed.Speed;
        movable.Acceleration = speed.Acceleration;
    }
}

void BigMobFlowSystem::Run() {
    ProcessBigMobsSpawn();
    ProcessCreateBigMobRequests();
    ProcessBigMobs();
}

void BigMobFlowSystem::ProcessBigMobsSpawn() {
    // Adds to what is still waiting, so a firing in the middle of a batch lengthens the queue
    // instead of replacing it.
    if (TryFire()) queuedMobsCreationCount += runtimeData->BigMobsCount;

    // Runs down even while the queue is empty and stops at 0, so idle time is not saved up for a
    // burst. At most one request is posted per run.
    queuedMobsCreationCooldown = std::max(0.0f, queuedMobsCreationCooldown - Time::Delta());
    if (queuedMobsCreationCount <= 0 || queuedMobsCreationCooldown > NoTimeLeft) return;

    world->Post<CreateBigMobRequest>();
    --queuedMobsCreationCount;
    const UpgradesData& upgrades = staticData->Upgrades();
    queuedMobsCreationCooldown =
        Random::Range(upgrades.BigMobSpawnShortCooldownFrom, upgrades.BigMobSpawnShortCooldownTo);
}

void BigMobFlowSystem::ProcessCreateBigMobRequests() {
    for (const ecs::Entity request : createRequests.Entities()) {
        CreateBigMob();
        request.Destroy();
    }
}

void BigMobFlowSystem::CreateBigMob() {
    const Vector3 position = PointOnCircle(Random::Range(0.0f, 360.0f), staticData->Mobs().BigMobsSpawnOnTopDistance);
    const Vector3 target = runtimeData->MainHoleEntity.Get<Hole>().Transform->Position();

    factory->Produce(TemplateId::VfxBigMobSpawn, position);
    const ecs::Entity entity = factory->Produce(TemplateId::BigMob, position, Euler({0, 180, 0})).Entity;
    // Gives the mob a direction from the moment it appears; ProcessBigMobs works it out again as
    // it walks.
    entity.Get<TransformMovement>().Direction = Normalized(target - position);
    entity.Get<BigMob>().TargetPosition = target;
}

void BigMobFlowSystem::ProcessBigMobs() {
    const float jumpDistance = runtimeData->MainHoleEntity.Get<Hole>().Radius + JumpDistanceFromEdge;
    for (auto [entity, bigMob, pusher] : walking) {
        Vector3& direction = entity.Get<TransformMovement>().Direction;
        const Vector3 way = bigMob.TargetPosition - bigMob.Transform->Position();
        if (glm::length(way) <= jumpDistance) {
            // Clearing the direction ends the walk, so that the jump alone carries the mob from
            // here.
            direction = {};
            entity.Set(StartFall{FallType::Jump});
        } else {
            direction = Normalized(way);
            TurnTowards(bigMob, direction);
        }
        // Also done on the run in which the mob starts its jump.
        PushMobsInFront(pusher);
    }
}

void BigMobFlowSystem::TurnTowards(const BigMob& bigMob, Vector3 direction) {
    const Vector3 heading{direction.x, 0, direction.z};
    // Height is dropped to keep the mob upright. If nothing is left, there is no way to face and
    // the rotation stays as it is.
    if (heading == Vector3()) return;
    // Limits the turn by time: a frame of 0.02 seconds allows at most 7.2 degrees.
    bigMob.Transform->SetRotation(
        RotateTowards(bigMob.Rigidbody->Rotation(), LookRotation(heading), BigMobTurnSpeed * Time::Delta()));
}

}  // namespace game

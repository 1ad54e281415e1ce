/*
 * Moves the crowd through its states in each run: mobs walk to the hole, wait at its rim, and are
 * sent into it by a timer, by push requests or by coming within its radius. Both the timer and the
 * requests go through TryDropMobNearHole, which picks from the mobs that ProcessMobs has marked
 * with NearHole. A drop only sets StartFall. Steering writes Direction and AdditionalSpeed into
 * RigidbodyMovement, which the movement system then turns into motion.
 */
#include "game/gameplay/mobs/mob_flow_system.h"

#include "engine/base/time.h"
#include "game/data/config/abilities_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/hole/hole.h"
#include "game/gameplay/input/highlightable.h"
#include "game/save/save_data.h"

namespace game {
namespace {

/// In degrees a second.
constexpr float TurnSpeed = 360;

/// A push lasts as long as the flash of a touch.
void UpdatePushingTime(ecs::Entity entity, Mob& mob) {
    // The clock is zero outside Pushing, so each push is timed from its own start. With a
    // TouchColoringDuration of 0.25 and runs of 0.125 seconds, the second run ends it.
    mob.PushingStateTime = mob.State == MobState::Pushing ? mob.PushingStateTime + Time::Delta() : 0;
    if (mob.State == MobState::Pushing && mob.PushingStateTime >= entity.Get<Highlightable>().TouchColoringDuration) {
        mob.State = MobState::Normal;
    }
}

void Stop(RigidbodyMovement& movement) {
    // Both have to go: with only Direction cleared the body would coast on, and with only the
    // velocity cleared it would be driven again.
    movement.Direction = {};
    movement.Rigidbody->SetVelocity({});
}

void Steer(RigidbodyMovement& movement, Vector3 way) {
    movement.Direction = Normalized(way);
    // A mob already at its goal has no way to face, so it keeps its rotation.
    if (movement.Direction == Vector3()) return;
    Rigidbody& body = *movement.Rigidbody;
    // The facing trails Direction, which changes at once: a run of 0.02 seconds turns the body by
    // 7.2 degrees at most, and a half turn takes half a second.
    body.MoveRotation(RotateTowards(body.Rotation(), LookRotation(movement.Direction), Time::Delta() * TurnSpeed));
}

}  // namespace

void MobFlowSystem::Init() {
    // A full timer makes the first drop come in the first run that passes the checks in
    // ProcessMobsStartFalling, without a wait.
    mobFallTimer = runtimeData->MobFallCooldown;
    const int count = PrepareFirstCrowd();
    for (int i = 0; i < count; ++i) CreateMob(true);
}

void MobFlowSystem::Run() {
    ProcessMobsSpawn();
    ProcessMobsStartFalling();
    ProcessPushMobRequests();
    ProcessMobs();
    ProcessDyingMobs();
    // Comes last, so a mob made here is first steered in the next run. Until then it keeps the
    // Direction that CreateMob gave it.
    ProcessCreateMobRequests();
}

void MobFlowSystem::ProcessMobsStartFalling() {
    if (!IsMainGameplay() || !IsPushMobsQuestCompleted()) return;
    mobFallTimer += Time::Delta();
    // A long frame makes up for every period it covered: at a cooldown of 0.5, a timer of 1.25
    // gives two rounds and keeps 0.25. The cooldown must be above zero, since only subtracting it
    // ends the loop.
    while (mobFallTimer >= runtimeData->MobFallCooldown) {
        // A fractional count rounds up, so 2.5 gives three tries.
        for (int i = 0; static_cast<float>(i) < runtimeData->MobFallCount; ++i) TryDropMobNearHole();
        mobFallTimer -= runtimeData->MobFallCooldown;
    }
}

void MobFlowSystem::ProcessPushMobRequests() {
    for (int i = 0; i < pushMobRequests.Count(); ++i) TryDropMobNearHole();
}

void MobFlowSystem::TryDropMobNearHole() {
    for (auto [entity, mob] : mobsNearHoleEntities) {
        // A mob in the middle of a push is passed over, and the next in the queue goes instead.
        // With no Normal mob at the rim, nothing is dropped.
        if (mob.State != MobState::Normal) continue;
        entity.Set(StartFall{FallType::Fall});
        return;
    }
}

void MobFlowSystem::ProcessMobs() {
    const Hole& hole = runtimeData->MainHoleEntity.Get<Hole>();
    const Vector3 center = hole.Transform->Position();
    const float waitingRadius = GetWaitingRadius(hole);
    const float pushingSpeed = staticData->Upgrades().MobsAdditionalSpeed;

    for (auto [entity, mob, pusher, movement] : movingMobs) {
        // Has to precede the choices below, so that a mob whose push has just run out already
        // counts as Normal in this run.
        UpdatePushingTime(entity, mob);
        movement.AdditionalSpeed = mob.State == MobState::Normal ? 0 : pushingSpeed;

        const Vector3 position = mob.Rigidbody->Position();
        const float distance = glm::length(position);
        // Pushing is tested first because it must carry a mob past the waiting radius, where the
        // next branch would stop it.
        if (mob.State == MobState::Pushing) {
            PushMobsInFront(pusher);
            Steer(movement, center - position);
        } else if (distance <= waitingRadius) {
            Stop(movement);
            entity.Ensure<NearHole>();
        } else if (pusher.IsMobRunsIntoAnotherMob) {
            Stop(movement);
        } else {
            Steer(movement, center - position);
        }

        // Holds for every state, so it takes pushed mobs as well as standing ones that a widened
        // hole has reached.
        if (distance <= hole.Radius) entity.Set(StartFall{FallType::Fall});
    }
}

// The queue does not give way to a widening, which is how the hole gets to swallow it.
float MobFlowSystem::GetWaitingRadius(const Hole& hole) const {
    // With a Radius of 3 and an offset of 0.5 mobs wait at 3.5. If a widening by 1 makes the
    // Radius 4, the result is still 3.5, which now lies inside the hole.
    const bool isWidening = runtimeData->AbilityInProgress == AbilityType::HoleWidening;
    return hole.Radius + hole.MobsRadiusOffset - (isWidening ? staticData->Abilities().Hole.RadiusOffset : 0);
}

void MobFlowSystem::ProcessDyingMobs() {
    for (auto [entity, mob, movement, dying] : dyingMobs) {
        // Dead marks a mob as already stopped, so its body is halted once and not held still in
        // later runs.
        if (mob.State == MobState::Dead) continue;
        Stop(movement);
        mob.State = MobState::Dead;
    }
}

bool MobFlowSystem::IsMainGameplay() const {
    return runtimeData->GameplayState == GameplayState::MainGameplay;
}

bool MobFlowSystem::IsPushMobsQuestCompleted() const {
    return saveData->NarrativeProgress.IsCompleted(QuestId::PushMobs);
}

}  // namespace game

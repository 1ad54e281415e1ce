/*
 * Raises a ring of tentacles when the ability's turn comes, and turns what they do into effects
 * and kills. A request entity carries the order for a ring; serving it takes the turn, which a
 * delayed call later gives back. Each tentacle gets a lifetime and a delayed hit animation. Smash
 * events from the animation bring the ground effect, while kills come separately, from trigger
 * contacts.
 */
#include "game/gameplay/tentacles/tentacles.h"

#include "engine/tween/tween.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/lifecycle/lifetime.h"
#include "game/bridge/provider.h"
#include "game/data/config/abilities_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/abilities/mob_hits.h"
#include "game/gameplay/animation/animatable.h"
#include "game/gameplay/hole/spawn_ring.h"

namespace game {
namespace {

/// The part of the tentacles' lifetime for which the other timed abilities wait.
constexpr float TurnFraction = 0.65f;
constexpr float SecondsBetweenHits = 0.5f;

}  // namespace

using TentacleProvider = EcsComponentWithTransformProvider<Tentacle>;
REGISTER_COMPONENT(TentacleProvider);

void ApplyTentaclesUpgradesSystem::Apply() {
    // The count goes first, because the next line opens the ability by it.
    ApplyTentaclesCount();
    UpdateAbility(runtimeData->TentaclesCount > 0, runtimeData->ValueOf(Upgrades().TentaclesSpawnCooldown));
}

void ApplyTentaclesUpgradesSystem::ApplyTentaclesCount() {
    runtimeData->TentaclesCount = runtimeData->ValueOf(Upgrades().TentaclesCount);
}

void TentaclesFlowSystem::Run() {
    ProcessTentaclesSpawn();
    ProcessAnimationEvents();
    ProcessTriggerEnterEvents();
    ProcessCreateTentacleRequests();
}

void TentaclesFlowSystem::ProcessTentaclesSpawn() {
    if (TryFireInTurn()) world->Post<CreateTentaclesRequest>();
}

void TentaclesFlowSystem::ProcessAnimationEvents() {
    for (auto [entity, event] : animationEvents) {
        const Tentacle* tentacle = event.SourceEntity.TryGet<Tentacle>();
        // Other sources and other event names come through the same filter, so both are tested.
        if (!tentacle || event.EventName != "Smash") continue;

        const Vector3 root = tentacle->Transform->Position();
        const Quaternion rotation = tentacle->Transform->LocalRotation();
        // The offset turns with the tentacle, but the root's height is dropped below, so the
        // effect keeps to its own height wherever the tentacle stands.
        const Vector3 offset = rotation * staticData->Abilities().Tentacle.VfxSmashOffset;
        factory->Produce(TemplateId::VfxTentacleSmash, Vector3(root.x, 0, root.z) + offset, rotation);
    }
}

void TentaclesFlowSystem::ProcessTriggerEnterEvents() {
    for (auto [entity, event] : contacts) {
        if (IsMobHitBy<Tentacle>(event)) BlowUpMob(event.IncomingEntity, DeathCause::HitByTentacle, *factory);
    }
}

void TentaclesFlowSystem::ProcessCreateTentacleRequests() {
    if (createRequests.IsEmpty()) return;

    // One turn covers the whole batch of requests, so a single EndTurn gives it back.
    TakeTurn();
    // The world owns the call, so that it cannot end the turn of an ability in the next level.
    const float turn = staticData->Abilities().Tentacle.Lifetime * TurnFraction;
    // A Lifetime of 10 ends the turn after 6.5 seconds.
    DelayedCall(*world, turn, std::bind_front(&TentaclesFlowSystem::EndTurn, this), TweenClock::Unscaled);

    for (const ecs::Entity request : createRequests.Entities()) {
        RaiseRing();
        request.Destroy();
    }
}

void TentaclesFlowSystem::RaiseRing() {
    const int count = runtimeData->TentaclesCount;
    float angle = staticData->Abilities().Tentacle.StartAngle;
    for (int i = 0; i < count; ++i) {
        RaiseTentacle(angle, static_cast<float>(i) * SecondsBetweenHits);
        // Four tentacles stand 90 degrees apart and strike after 0, 0.5, 1 and 1.5 seconds. A
        // count of zero never gets to this division.
        angle += 360 / static_cast<float>(count);
    }
}

void TentaclesFlowSystem::RaiseTentacle(float angle, float hitDelay) {
    const TentacleData& data = staticData->Abilities().Tentacle;
    const Vector3 position = spawnPosition + PointOnCircle(angle + 90, runtimeData->HoleSize - data.OffsetFromHoleEdge);
    const ecs::Entity entity = factory->Produce(TemplateId::Tentacle, position, Euler({0, 360 - angle, 0})).Entity;
    entity.Get<Lifetime>().TotalTime = data.Lifetime;

    // The call copies the entity and the hash, so it reads nothing from the system when it runs.
    const auto hit = [entity, hash = HitAnimationHash] { entity.Set(ChangeAnimationRequest{.AnimationHash = hash}); };
    DelayedCall(entity, hitDelay, hit, TweenClock::Unscaled);
}

}  // namespace game

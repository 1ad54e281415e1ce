#pragma once

#include "engine/scene/transform.h"
#include "game/bridge/contacts/contact_events.h"
#include "game/gameplay/abilities/ability_flow_system.h"
#include "game/gameplay/abilities/ability_upgrades_system.h"
#include "game/gameplay/animation/animation_events.h"

namespace game {

/// Reaches out of the hole and kills every mob that it touches. Its animator moves it, and its Lifetime ends it.
struct Tentacle {
    Ref<engine::Transform> Transform;
};

/// Asks for one ring of tentacles.
struct CreateTentaclesRequest {};

/// Says how many tentacles rise, and how often.
class ApplyTentaclesUpgradesSystem final : public AbilityUpgradesSystem {
public:
    ApplyTentaclesUpgradesSystem()
        : AbilityUpgradesSystem(AbilityType::Tentacle, UpgradeType::TentaclesSpawnCooldown) {}

private:
    void Apply() override;
    void ApplyTentaclesCount();
};

/// Raises a ring of tentacles inside the rim, facing outward, and lets them strike one after another.
class TentaclesFlowSystem final : public AbilityFlowSystem {
public:
    TentaclesFlowSystem() : AbilityFlowSystem(AbilityType::Tentacle) {}

    void Run() override;

private:
    void ProcessTentaclesSpawn();
    void ProcessAnimationEvents();
    void ProcessTriggerEnterEvents();
    void ProcessCreateTentacleRequests();
    void RaiseRing();
    void RaiseTentacle(float angle, float hitDelay);

    const int32_t HitAnimationHash = NameHash("Hit");
    const Vector3 spawnPosition{0, 0, 0};
    ecs::Filter<With<AnimationEvent>> animationEvents;
    ecs::Filter<With<TriggerEnterEvent>> contacts;
    ecs::Filter<With<CreateTentaclesRequest>> createRequests;
};

}  // namespace game

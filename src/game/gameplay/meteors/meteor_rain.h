#pragma once

#include "engine/scene/transform.h"
#include "game/bridge/contacts/contact_events.h"
#include "game/gameplay/abilities/ability_flow_system.h"
#include "game/gameplay/abilities/ability_upgrades_system.h"

namespace game {

/// Kills every mob that it touches on its way to the ground.
struct Meteor {
    Ref<engine::Transform> Transform;
};

/// Asks for a rain to start.
struct CreateMeteorRainRequest {};

/// Says how often it rains meteors, for how long and how hard.
class ApplyMeteorRainUpgradesSystem final : public AbilityUpgradesSystem {
public:
    ApplyMeteorRainUpgradesSystem() : AbilityUpgradesSystem(AbilityType::MeteorRain, UpgradeType::MeteorRainsCount) {}

private:
    void Apply() override;
    void ApplyMeteorRainsCount();
    void ApplyMeteorRainDuration();
    void ApplyMeteorRainRate();
};

/// Drops meteors for a while, on an area that grows with the crowd. Those in the air when the rain ends fall on.
class MeteorRainsFlowSystem final : public AbilityFlowSystem {
public:
    MeteorRainsFlowSystem() : AbilityFlowSystem(AbilityType::MeteorRain) {}

    void Run() override;

private:
    void ProcessMeteorRainSpawn();
    void ProcessImpacts();
    void ProcessMeteorRain();
    void ProcessTriggerEnterEvents();
    void ProcessCreateRequests();
    void SpawnMeteor();
    void SetRaining(bool isRaining);

    ecs::Filter<With<Meteor>> meteors;
    ecs::Filter<With<TriggerEnterEvent>> contacts;
    ecs::Filter<With<CreateMeteorRainRequest>> createRequests;
    float currentDuration = 0;
    float timeFromMeteorLastSpawn = 0;
    bool isMeteorRainInProgress = false;
};

}  // namespace game

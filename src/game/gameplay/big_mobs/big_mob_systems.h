#pragma once

#include "game/gameplay/abilities/ability_flow_system.h"
#include "game/gameplay/abilities/ability_upgrades_system.h"
#include "game/gameplay/big_mobs/big_mob.h"
#include "game/gameplay/dying/dying.h"
#include "game/gameplay/mobs/mob.h"
#include "game/gameplay/movement/movable.h"

namespace game {

/// Says how many big mobs come at a time, and how fast they walk.
class ApplyBigMobsUpgradesSystem final : public AbilityUpgradesSystem {
public:
    ApplyBigMobsUpgradesSystem() : AbilityUpgradesSystem(AbilityType::BigMob, UpgradeType::BigMobsCount) {}

    void Init() override;

private:
    void Apply() override;
    void ApplyBigMobsCount();
    void ApplyBigMobSpeed();

    ecs::Filter<With<BigMob, Movable>> bigMobs;
};

/// Lets big mobs in one after another, whatever other ability is running, and walks them to the rim.
class BigMobFlowSystem final : public AbilityFlowSystem {
public:
    BigMobFlowSystem() : AbilityFlowSystem(AbilityType::BigMob) {}

    void Run() override;

private:
    void ProcessBigMobsSpawn();
    void ProcessCreateBigMobRequests();
    void ProcessBigMobs();
    void CreateBigMob();
    static void TurnTowards(const BigMob& bigMob, Vector3 direction);

    ecs::Filter<With<BigMob, MobsPusher>, Without<Dying>> walking;
    ecs::Filter<With<CreateBigMobRequest>> createRequests;
    int queuedMobsCreationCount = 0;
    float queuedMobsCreationCooldown = 0;
};

}  // namespace game

/*
 * Looks up the current value of each mob upgrade and puts it to use: crowd size, spawn pace and
 * fall pace go to RuntimeData, while speed is written straight onto the mobs. The four steps do
 * not depend on one another.
 */
#include "game/gameplay/mobs/apply_mobs_upgrades_system.h"

#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/economy/equipment/equipment_service.h"

namespace game {

void ApplyMobsUpgradesSystem::Run() {
    ApplyMobsCount();
    ApplyMobSpeed();
    ApplyMobSpawnCooldown();
    ApplyMobFallCooldown();
}

void ApplyMobsUpgradesSystem::ApplyMobsCount() {
    runtimeData->MobsCount = runtimeData->ValueOf(staticData->Upgrades().MobsCount).Count;
}

void ApplyMobsUpgradesSystem::ApplyMobSpeed() {
    const SpeedUpgradeValue& speed = runtimeData->ValueOf(staticData->Upgrades().MobSpeed);
    // Reaches only mobs that exist at this moment; one created later gets these values on the next
    // run.
    for (auto [entity, mob, movable] : mobs) {
        movable.BaseSpeed = speed.Speed;
        movable.Acceleration = speed.Acceleration;
    }
}

void ApplyMobsUpgradesSystem::ApplyMobSpawnCooldown() {
    const float cooldown = runtimeData->ValueOf(staticData->Upgrades().MobSpawnCooldown);
    const float savedFraction =
        equipmentService->AppliedEquipmentCharacteristics.at(EquipmentCharacteristicType::MobsSpawn);
    // The equipment's share is a fraction of the cooldown: 2 with a share of 0.25 becomes 1.5.
    runtimeData->MobSpawnCooldown = cooldown - cooldown * savedFraction;
}

void ApplyMobsUpgradesSystem::ApplyMobFallCooldown() {
    const MobFallCooldownUpgradeValue& falls = runtimeData->ValueOf(staticData->Upgrades().MobFallCooldown);
    runtimeData->MobFallCooldown = falls.Cooldown;
    runtimeData->MobFallCount = static_cast<float>(falls.Count);
}

}  // namespace game

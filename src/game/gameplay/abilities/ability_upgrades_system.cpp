/*
 * Refreshes an ability's record from the upgrade levels in each run, then compares the watched
 * level with the remembered one and posts a single reset per change.
 */
#include "game/gameplay/abilities/ability_upgrades_system.h"

#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/abilities/ability.h"

namespace game {

void AbilityUpgradesSystem::Run() {
    // Comes before the request, so that the record already holds the new cooldown when the reset
    // is posted.
    Apply();
    if (LevelOf(watchedUpgrade) == rememberedLevel) return;

    world->Post(ResetCooldownRequest{.AbilityType = abilityType, .IsFullReset = !HasEverFired(*saveData, abilityType)});
    RememberWatchedLevel();
}

void AbilityUpgradesSystem::UpdateAbility(bool isOpened, float cooldown) {
    Ability& ability = AbilityOf(*runtimeData, abilityType);
    ability.Cooldown = isOpened ? cooldown : 0;
    ability.IsOpened = isOpened;
}

const UpgradesData& AbilityUpgradesSystem::Upgrades() const {
    return staticData->Upgrades();
}

int AbilityUpgradesSystem::LevelOf(UpgradeType type) const {
    return runtimeData->UpgradeLevels.at(type);
}

}  // namespace game

/*
 * Decides whether an ability may start, and shares one turn among the timed abilities through
 * RuntimeData::AbilityInProgress. Firing does not take the turn: that needs TakeTurn, and EndTurn
 * to free it.
 */
#include "game/gameplay/abilities/ability_flow_system.h"

#include "game/data/runtime_data.h"
#include "game/gameplay/abilities/ability.h"
#include "game/save/save_data.h"

namespace game {

bool AbilityFlowSystem::TryFire() {
    if (!AbilityOf(*runtimeData, abilityType).IsReady) return false;

    world->Post(RestartCooldownRequest{abilityType});
    if (!HasEverFired(*saveData, abilityType)) saveData->AppliedEverAbilities.push_back(abilityType);
    return true;
}

bool AbilityFlowSystem::TryFireInTurn() {
    // The turn is checked first because TryFire has side effects, and would restart the cooldown
    // of an ability that has to wait.
    return runtimeData->AbilityInProgress == AbilityType::None && TryFire();
}

void AbilityFlowSystem::TakeTurn() {
    runtimeData->AbilityInProgress = abilityType;
}

void AbilityFlowSystem::EndTurn() {
    runtimeData->AbilityInProgress = AbilityType::None;
}

}  // namespace game

/*
 * Looks up an ability's live record through the level's owner entity, and searches the save for
 * whether that ability has ever been fired.
 */
#include "game/gameplay/abilities/ability.h"

#include "engine/ecs/world.h"
#include "game/bridge/helpers/collections.h"
#include "game/data/runtime_data.h"
#include "game/save/save_data.h"

namespace game {

Ability& AbilityOf(const RuntimeData& runtimeData, AbilityType type) {
    return runtimeData.MainAbilitiesOwnerEntity.Get<AbilitiesOwner>().Abilities.at(type);
}

bool HasEverFired(const SaveData& saveData, AbilityType type) {
    return Contains(saveData.AppliedEverAbilities, type);
}

}  // namespace game

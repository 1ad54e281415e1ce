#include "game/gameplay/abilities/ability.h"

#include <algorithm>

#include "engine/ecs/world.h"
#include "game/data/runtime_data.h"
#include "game/save/save_data.h"

namespace game {

Ability& AbilityOf(const RuntimeData& runtimeData, AbilityType type) {
    return runtimeData.MainAbilitiesOwnerEntity.Get<AbilitiesOwner>().Abilities.at(type);
}

bool HasEverFired(const SaveData& saveData, AbilityType type) {
    return std::ranges::count(saveData.AppliedEverAbilities, type) > 0;
}

}  // namespace game

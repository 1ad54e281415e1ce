#pragma once

#include <map>

#include "game/data/fwd.h"
#include "game/data/ids/ability_type.h"
#include "game/game.h"

namespace game {

/// A cooldown this short has run out.
inline constexpr float NoTimeLeft = 0.0001f;

/// Where one ability stands in its cycle. Times are in seconds.
struct Ability {
    /// 0 while the ability is closed.
    float Cooldown = 0;
    float CurrentCooldown = 0;
    /// It has been bought.
    bool IsOpened = false;
    bool IsReady = false;
};

/// On RuntimeData::MainAbilitiesOwnerEntity: a record for every ability, which lasts for one level.
struct AbilitiesOwner {
    std::map<AbilityType, Ability> Abilities;
};

/// Sent by an ability that has fired.
struct RestartCooldownRequest {
    game::AbilityType AbilityType = game::AbilityType::None;
};

/// Sent when an upgrade has changed an ability's cooldown.
struct ResetCooldownRequest {
    game::AbilityType AbilityType = game::AbilityType::None;
    /// Leaves no time at all, rather than at most the new cooldown.
    bool IsFullReset = false;
};

/// Throws outside a level.
Ability& AbilityOf(const RuntimeData& runtimeData, AbilityType type);

bool HasEverFired(const SaveData& saveData, AbilityType type);

}  // namespace game

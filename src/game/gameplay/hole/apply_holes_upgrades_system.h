#pragma once

#include "game/gameplay/abilities/ability_upgrades_system.h"

namespace game {

/// Turns the hole's two upgrades into its size and into the cooldown of its widening.
class ApplyHolesUpgradesSystem final : public AbilityUpgradesSystem {
public:
    ApplyHolesUpgradesSystem() : AbilityUpgradesSystem(AbilityType::HoleWidening, UpgradeType::HoleWideningCooldown) {}

private:
    void Apply() override;
    void ApplyHoleSize();
};

}  // namespace game

#include "game/gameplay/hole/apply_holes_upgrades_system.h"

#include "game/data/runtime_data.h"

namespace game {

void ApplyHolesUpgradesSystem::Apply() {
    ApplyHoleSize();
    // It is the size that opens the widening. The other upgrade only shortens the wait.
    UpdateAbility(LevelOf(UpgradeType::HoleSize) > 0, runtimeData->ValueOf(Upgrades().HoleWideningCooldown));
}

void ApplyHolesUpgradesSystem::ApplyHoleSize() {
    runtimeData->HoleSize = runtimeData->ValueOf(Upgrades().HoleSize).HoleSize;
}

}  // namespace game

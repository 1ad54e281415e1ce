#pragma once

#include "engine/ecs/system.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/fwd.h"
#include "game/data/ids/ability_type.h"

namespace game {

/// Turns one ability's upgrade levels into its live values and its record, as the level starts and in every frame.
/// When the upgrade that it watches is bought, it asks for the cooldown to be reset.
class AbilityUpgradesSystem : public ecs::RunSystem {
public:
    void Init() override { Apply(); }
    void Run() final;

protected:
    AbilityUpgradesSystem(AbilityType ability, UpgradeType watched) : abilityType(ability), watchedUpgrade(watched) {}

    /// Writes the live values, and ends with UpdateAbility.
    virtual void Apply() = 0;
    /// The cooldown counts only while the ability is open.
    void UpdateAbility(bool isOpened, float cooldown);
    /// Without this, a level that starts with the watched upgrade bought starts with a reset.
    void RememberWatchedLevel() { rememberedLevel = LevelOf(watchedUpgrade); }

    const UpgradesData& Upgrades() const;
    int LevelOf(UpgradeType type) const;

    ecs::Inject<RuntimeData> runtimeData;

private:
    ecs::Inject<ecs::World> world;
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<SaveData> saveData;
    AbilityType abilityType;
    UpgradeType watchedUpgrade;
    int rememberedLevel = 0;
};

}  // namespace game

/*
 * Declares the pass over the ability records, whose working state is fed by requests rather than
 * by direct calls. AbilityFlowSystem posts a restart when an ability fires, and
 * AbilityUpgradesSystem posts a reset when a watched upgrade changes level. The two filters here
 * pick those requests up.
 */
#pragma once

#include "engine/ecs/system.h"
#include "game/gameplay/abilities/ability.h"

namespace game {

class HudService;

/// Keeps the abilities' records: counts their cooldowns down and says which may fire.
class AbilitiesCooldownSystem final : public ecs::RunSystem {
public:
    void PreInit() override;
    void Init() override;
    void Run() override;

private:
    void ProcessRestartCooldownRequests();
    void ProcessResetCooldownRequests();
    void ProcessCooldown();
    bool IsAbilityReady(AbilityType type, const Ability& ability) const;
    bool RollShortCooldown() const;
    std::map<AbilityType, Ability>& Abilities() const;

    ecs::Inject<ecs::World> world;
    ecs::Inject<HudService> hudService;
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
    ecs::Filter<With<RestartCooldownRequest>> restartRequests;
    ecs::Filter<With<ResetCooldownRequest>> resetRequests;
};

}  // namespace game

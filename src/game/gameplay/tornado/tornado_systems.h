#pragma once

#include "game/bridge/contacts/contact_events.h"
#include "game/gameplay/abilities/ability_flow_system.h"
#include "game/gameplay/abilities/ability_upgrades_system.h"
#include "game/gameplay/mobs/mob.h"
#include "game/gameplay/tornado/tornado.h"

namespace game {

/// Says how often the tornado comes and how far it reaches. The count only opens the ability.
class ApplyTornadoUpgradesSystem final : public AbilityUpgradesSystem {
public:
    ApplyTornadoUpgradesSystem() : AbilityUpgradesSystem(AbilityType::Tornado, UpgradeType::TornadoSpawnCooldown) {}

private:
    void Apply() override;
    void ApplyTornadoCount();
    void ApplyTornadoRadius();
};

/// Sends the tornado across the level, and whirls the mobs that it catches up into its core.
class TornadoFlowSystem final : public AbilityFlowSystem {
public:
    TornadoFlowSystem() : AbilityFlowSystem(AbilityType::Tornado) {}

    void Run() override;

private:
    void ProcessTornadoSpawn();
    void ProcessMobsSuckingByTornado();
    void ProcessTriggerEnterEvents();
    void ProcessCreateTornadoRequests();
    void ProcessTornado();
    static void Catch(ecs::Entity mob, ecs::Entity tornado);
    void Finish(ecs::Entity tornado);

    ecs::Filter<With<Tornado>> tornadoes;
    ecs::Filter<With<Mob, SuckingByTornado>> caught;
    ecs::Filter<With<TriggerEnterEvent>> contacts;
    ecs::Filter<With<CreateTornadoRequest>> createRequests;
};

}  // namespace game

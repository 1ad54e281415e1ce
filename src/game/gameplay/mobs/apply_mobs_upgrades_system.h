#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/gameplay/mobs/mob.h"
#include "game/gameplay/movement/movable.h"

namespace game {

class EquipmentService;

/// Turns the levels of the mob upgrades into the crowd's size, speed and pace.
class ApplyMobsUpgradesSystem final : public ecs::RunSystem {
public:
    void Init() override { Run(); }
    void Run() override;

private:
    void ApplyMobsCount();
    void ApplyMobSpeed();
    void ApplyMobSpawnCooldown();
    void ApplyMobFallCooldown();

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<EquipmentService> equipmentService;
    ecs::Filter<With<Mob, Movable>> mobs;
};

}  // namespace game

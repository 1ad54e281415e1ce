#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/data/ids/ability_type.h"
#include "game/game.h"

namespace game {

class EcsEntitySceneObjectFactory;

/// Plays one ability. All but the big mobs are timed: they take turns, by holding RuntimeData::AbilityInProgress.
class AbilityFlowSystem : public ecs::RunSystem {
protected:
    explicit AbilityFlowSystem(AbilityType ability) : abilityType(ability) {}

    /// True when the ability is to start now, in which case its cooldown restarts and it counts as used.
    bool TryFire();
    /// The same for a timed ability, which stays ready while another has the turn.
    bool TryFireInTurn();
    void TakeTurn();
    void EndTurn();

    ecs::Inject<ecs::World> world;
    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;

private:
    ecs::Inject<SaveData> saveData;
    AbilityType abilityType;
};

}  // namespace game

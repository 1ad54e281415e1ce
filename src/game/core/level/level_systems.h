#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/data/level_requests.h"

namespace game {

class GameController;
class SaveAndLoadProgressSystem;

/// Turns a GoToLevelRequest into a switch of game state that fades, saves and reloads.
class LevelControllerSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    void OnFadeComplete();

    ecs::Inject<SaveData> saveData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<GameController> gameController;
    ecs::Inject<SaveAndLoadProgressSystem> saveAndLoadProgressSystem;
    ecs::Inject<ecs::World> world;
    ecs::Filter<With<GoToLevelRequest>> goToLevelRequestsFilter;
};

/// The one writer of RuntimeData::GameplayState.
class ChangeGameplayStateSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Filter<With<ChangeGameplayStateRequest>> changeGameplayStateEventsFilter;
};

}  // namespace game

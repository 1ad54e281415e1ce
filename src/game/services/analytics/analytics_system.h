#pragma once

#include "engine/ecs/system.h"
#include "game/game.h"

namespace game {

class GameAnalyticsService;
class RuntimeData;
struct SaveData;

/// Reports a level as started at the player's first touch in it, and the first touch of the whole run.
class AnalyticsSystem final : public ecs::System {
public:
    // LATER a RunSystem whose Run calls this for each PlayerInput that IsInteracts
    void OnInteraction();

private:
    ecs::Inject<GameAnalyticsService> analyticsService;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
    bool isFirstTapHappened = false;
};

}  // namespace game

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
    void OnInteraction();

private:
    ecs::Inject<GameAnalyticsService> analyticsService;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
    bool isFirstTapHappened = false;
};

}  // namespace game

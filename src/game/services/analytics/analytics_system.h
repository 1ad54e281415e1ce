#pragma once

#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "game/gameplay/input/player_input.h"

namespace game {

class GameAnalyticsService;
class RuntimeData;
struct SaveData;

/// Reports a level as started once its PlayerInput interacts, and the first such touch of the whole run.
class AnalyticsSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    void ReportFirstTap() const;

    ecs::Inject<GameAnalyticsService> analyticsService;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<const SaveData> saveData;
    ecs::Filter<With<PlayerInput>> inputs;
    bool isFirstTapHappened = false;
};

}  // namespace game

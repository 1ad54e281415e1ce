#pragma once

#include "engine/base/large_number.h"
#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

class ControlPanelHudElement;
class HudService;
class UiService;

/// What the time away has earned, until the player collects it.
struct OfflineReward {
    LargeNumber RewardValue;
    /// The part of the absence that is paid.
    int TotalMinutes = 0;
};

/// Prices the time since the game was closed or paused, and presents the reward as soon as the player is free.
class OfflineRewardSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    void TryCreateOfflineReward();
    OfflineReward PriceOf(int minutesAway) const;
    bool IsPlayerFree() const;

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<const RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
    ecs::Inject<UiService> uiService;
    ecs::Inject<HudService> hudService;
    ecs::Inject<ecs::World> world;
    ecs::Filter<With<OfflineReward>> rewards;
    Ref<ControlPanelHudElement> controlPanel;
};

}  // namespace game

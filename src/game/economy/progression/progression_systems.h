#pragma once

#include "engine/base/large_number.h"
#include "engine/base/signal.h"
#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

/// Gives a new game its first coins and tickets.
class StartCurrencySystem final : public ecs::System {
public:
    void Init() override;

private:
    ecs::Inject<const LevelData> levelData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
};

/// Keeps the flag that says whether the next level can be paid for.
class LevelsMapSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
};

/// Publishes the prestige level and its multiplier, which hold for the whole level, and the progress towards the next.
class PrestigeSystem final : public ecs::System {
public:
    void Init() override;
    void Destroy() override { currencyListener.Disconnect(); }

private:
    void UpdateProgress();

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<const SaveData> saveData;
    LargeNumber nextPrestigeStateCost;
    Connection currencyListener;
};

}  // namespace game
